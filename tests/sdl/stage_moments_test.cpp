// The moments of stage play drawn by the real back end: a plan shown while the finger is down, a
// sword fight, an arrow in flight and the charge it provokes, a fall into the water and a lever
// pulled open. Each moment is reached by swiping on a fixture board, checked in the game's state
// and written as a picture (kept in $STAGE_SHOTS when it is set, so that a person can look at them).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "cast/heroes/Arrow.h"
#include "enemies/Enemy.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/levers/LeverSwitcher.h"

namespace {

class StageMoments : public GameWindowTest {
 protected:
  StageMoments() : GameWindowTest("STAGE_SHOTS", "stage-moments") {}

  // The game scene on the fixture board `fixture` (played as stage 203), past the chapter banner.
  bool start(const std::string& fixture, std::vector<WeaponType> weapons = {WeaponType::Sword}) {
    writeBoard("203", fixture);
    GameScene::Config game;
    game.withSound = false;
    game.testLevel = true;
    game.levelToTest = 203;
    game.weaponsToTest = std::move(weapons);
    if (!openGame(game, [] {})) return false;
    frames(200);
    return GameManager::instance != nullptr && Hero::instance != nullptr;
  }

  // Runs frames until `done` holds, at most `seconds` of game time; true when it holds.
  bool framesUntil(const std::function<bool()>& done, float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      runner->frame();
    }
    return done();
  }

  engine::Vec2 centre() const { return world->screenSize() * 0.5f; }
  engine::Vec2 drag(engine::Vec2 direction) const { return direction * (world->screenSize().x * 0.3f); }
  // Presses in the middle of the play area and drags toward `direction` (y up), holding the finger.
  void hold(engine::Vec2 direction) {
    world->input().injectPointerDown(centre());
    frames(1);
    finger = centre() + drag(direction);
    world->input().injectPointerMove(finger);
    frames(2);
  }
  void release() {
    world->input().injectPointerUp(finger);
    frames(1);
  }
  void swipe(engine::Vec2 direction) {
    hold(direction);
    release();
  }
  // Swipes and waits until the hero stands still again.
  bool swipeAndSettle(engine::Vec2 direction) {
    swipe(direction);
    return framesUntil([] { return Hero::instance && Hero::instance->heroState == HeroState::Idle; });
  }

  // How many pixels differ between two pictures of the same size.
  static int changedPixels(const engine::Image& a, const engine::Image& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const engine::Color p = a.at(x, y), q = b.at(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f) ++changed;
      }
    return changed;
  }

  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (engine::GameObject* go : world->allObjects())
      if (T* c = go->getComponent<T>(); c && go->activeInHierarchy()) out.push_back(c);
    return out;
  }
  Enemy* liveEnemy() const {
    for (Enemy* e : all<Enemy>())
      if (e->isAlive) return e;
    return nullptr;
  }

  static constexpr engine::Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

  engine::Vec2 finger;
};

TEST_F(StageMoments, ThePlanShowsWhileTheFingerIsDownAndTheSwordFightFollows) {
  ASSERT_TRUE(start("walls")) << error;
  ASSERT_TRUE(shoot("walls_start"));
  const engine::Image before = image;
  hold(kUp);
  frames(10);
  ASSERT_TRUE(shoot("plan_up"));
  EXPECT_EQ(Hero::instance->movingDirection, MovingDirection::Up);
  EXPECT_GT(changedPixels(before, image), 200) << "the marker is drawn over the board";
  release();
  ASSERT_TRUE(framesUntil([] { return Hero::instance->heroState == HeroState::Idle; }));
  ASSERT_TRUE(swipeAndSettle(kRight));
  ASSERT_TRUE(swipeAndSettle(kDown));
  const engine::Handle<Enemy> enemy(liveEnemy());
  ASSERT_TRUE(enemy);
  swipe(kRight);
  for (int i = 1; i <= 4; ++i) {  // the step up to the enemy, the swing and the blow
    frames(8);
    ASSERT_TRUE(shoot("sword_" + std::to_string(i)));
  }
  ASSERT_TRUE(framesUntil([&] { return !enemy || !enemy->isAlive; }));
  frames(20);
  ASSERT_TRUE(shoot("sword_kill"));
  EXPECT_EQ(liveEnemy(), nullptr);
}

TEST_F(StageMoments, AnArrowProvokesAChargeThatEndsInTheWater) {
  ASSERT_TRUE(start("charge")) << error;
  ASSERT_TRUE(swipeAndSettle(kRight));  // onto the bow
  ASSERT_EQ(GameManager::instance->currentWeapon(), WeaponType::Bow);
  // The orc is removed once it has fallen, so it is held by a handle that notices.
  const engine::Handle<Enemy> orc(liveEnemy());
  ASSERT_TRUE(orc);
  const float orcStart = orc->transform().position().x;
  swipe(kRight);
  ASSERT_TRUE(framesUntil([&] { return !all<Arrow>().empty() && !all<Arrow>().front()->hasCollided; }))
      << "the arrow leaves the bow";
  frames(6);
  ASSERT_TRUE(shoot("arrow_flight"));
  ASSERT_TRUE(framesUntil([&] { return orc && orc->transform().position().x < orcStart - 3; }))
      << "the orc charges back along the row";
  ASSERT_TRUE(shoot("charge"));
  float lastSeen = orcStart;
  ASSERT_TRUE(framesUntil([&] {
    if (!orc || !orc->isAlive) return true;
    lastSeen = orc->transform().position().x;
    return false;
  }));
  // It fell at the hole, three cells short of where it stood.
  EXPECT_LT(lastSeen, orcStart - 12);
  EXPECT_TRUE(GameManager::instance->isDefeatedAllEnemies()) << "its fall counts as a kill";
  frames(8);
  ASSERT_TRUE(shoot("charge_fall_splash"));
}

TEST_F(StageMoments, TheHeroFallsIntoTheWater) {
  ASSERT_TRUE(start("walls")) << error;
  Hero& hero = *Hero::instance;
  swipe(kRight);  // straight into the hole next to the start
  // The hero drops out of sight where the hole is and the splash takes its place.
  ASSERT_TRUE(framesUntil([&] { return !hero.gameObject().activeInHierarchy(); }));
  frames(6);
  ASSERT_TRUE(shoot("hero_fall"));
  EXPECT_TRUE(framesUntil([] { return GameManager::instance->hasOutcome(); }, 6));
  EXPECT_FALSE(GameManager::instance->isDefeatedAllEnemies()) << "the fall loses the stage";
}

TEST_F(StageMoments, ALeverPulledAndTheTrapdoorItOpens) {
  ASSERT_TRUE(start("levers")) << error;
  ASSERT_TRUE(swipeAndSettle(kDown));  // onto lever Q
  frames(20);
  ASSERT_TRUE(shoot("lever_pulled"));
  int on = 0;
  for (LeverSwitcher* lever : all<LeverSwitcher>()) on += lever->turnedOn() ? 1 : 0;
  EXPECT_EQ(on, 1);
  engine::Handle<Enemy> guard;
  for (Enemy* e : all<Enemy>())
    if (e->level == 5) guard.reset(e);
  ASSERT_TRUE(guard);
  swipe(kDown);  // onto lever M: both of the trapdoor's levers are pulled
  ASSERT_TRUE(framesUntil([&] { return !guard || !guard->isAlive; }));
  frames(10);
  ASSERT_TRUE(shoot("trapdoor_open"));
}

}  // namespace
