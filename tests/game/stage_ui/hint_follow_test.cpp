// Every chapter of the campaign, read from the game's asset tree, played headless by a player who
// knows nothing of the solution and does only what the hint shows: on each stage it taps the hint
// button, then taps the weapon button whenever the display points at it and otherwise swipes the
// way the markers on the board point. Stars and weapons carry from stage to stage as in a real
// run (the coming-soon chapter has no boards). Every stage must be won, and the hint must never run out
// before the stage is.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "StageUiSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "hints/HintController.h"
#include "hints/HintStep.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/HintHelper.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/HeroState.h"
#include "stage_ui/GameScene.h"
#include "stage_ui/IngameUI.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using stageuitest::tap;

constexpr engine::Vec2 kCentre{540, 960};
constexpr float kDrag = 300;
// More actions than any stage's hint has steps and switches together.
constexpr int kMostActions = 60;

enum class Shown { Nothing, WeaponButton, Swipe };

struct WhatTheHintShows {
  Shown what = Shown::Nothing;
  engine::Vec2 swipe;  // on the screen, y up
};

class HintFollowTest : public ::testing::TestWithParam<std::int32_t> {
 protected:
  ~HintFollowTest() override {
    if (world) {
      stageuitest::freshWallets();
      HeroHelper::init();
    }
    world.reset();
  }

  void start(std::int32_t chapter) {
    engine::WorldConfig config;
    config.assetRoot = testsupport::assetDir();
    world = std::make_unique<engine::World>(config);
    stageuitest::freshWallets();
    HeroHelper::init();
    // The chapter is open, and the player holds a hint for every stage.
    GameProgress::bestCSIndex = chapter * 100 + 1;
    GameProgress::setSelectedChapter(chapter);
    HintHelper::update(100);
    GameScene::Config game;
    game.withSound = false;
    GameScene::install(*world, game);
    world->scenes().loadScene("Game");
    world->stepFrames(2);
  }

  static GameManager& gm() { return *GameManager::instance; }
  static IngameUI& hud() { return *IngameUI::instance; }

  bool stepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      world->stepFrames(1);
    }
    return done();
  }

  // What a player sees of the hint: the pointer at the weapon button, or the markers of a step
  // fully faded in, whose arrows point the way to swipe.
  static WhatTheHintShows look() {
    if (engine::GameObject* pointer = hud().hintWeaponPointer.get(); pointer && pointer->activeInHierarchy())
      return {Shown::WeaponButton, {}};
    const HintController* hint = HintController::instance;
    if (!hint) return {};
    for (const auto& step : hint->listSteps) {
      if (!step || !step->gameObject().activeInHierarchy()) continue;
      for (const auto& sprite : step->sprites) {
        if (!sprite || !sprite->gameObject().activeInHierarchy() || sprite->color.a < 0.99f) continue;
        // The arrow points to the top of its picture; seen from above, world +z is up the screen.
        const engine::Vec3 tip = sprite->transform().up();
        if (std::abs(tip.x) > std::abs(tip.z)) return {Shown::Swipe, {tip.x > 0 ? 1.0f : -1.0f, 0}};
        return {Shown::Swipe, {0, tip.z > 0 ? 1.0f : -1.0f}};
      }
    }
    return {};
  }

  void swipe(engine::Vec2 direction) {
    const engine::Vec2 to = kCentre + direction * kDrag;
    world->input().injectPointerDown(kCentre);
    world->stepFrames(1);
    world->input().injectPointerMove(to);
    world->stepFrames(1);
    world->input().injectPointerUp(to);
    world->stepFrames(1);
  }

  // Plays the stage on screen by its hint alone; true when it is won.
  void followTheHint() {
    tap(*world, hud().buttonHint);
    for (int action = 0; action < kMostActions; ++action) {
      WhatTheHintShows seen;
      // The next step fades in once the last action has settled.
      stepUntil([&] { return !gm().isPlaying() || (seen = look()).what != Shown::Nothing; }, 3);
      if (!gm().isPlaying()) break;
      ASSERT_NE(seen.what, Shown::Nothing) << "after " << action << " actions the hint shows nothing";
      if (seen.what == Shown::WeaponButton) {
        tap(*world, hud().buttonWeapon);
        continue;
      }
      swipe(seen.swipe);
      ASSERT_TRUE(stepUntil(
          [] {
            return !gm().isPlaying() || (Hero::instance && Hero::instance->heroState == HeroState::Idle);
          },
          6))
          << "the hero never came to rest";
      // Any slide into a beaten enemy's cell, and the after-checks that follow it.
      world->stepSeconds(1.1f);
    }
    stepUntil([] { return gm().hasOutcome(); }, 3);
    ASSERT_EQ(gm().gameState(), GameState::Completed) << "following the hint did not win the stage";
  }

  testsupport::LogCapture quiet;
  std::unique_ptr<engine::World> world;
};

TEST_P(HintFollowTest, DoingOnlyWhatTheHintShowsWinsEveryStage) {
  const std::int32_t chapter = GetParam();
  start(chapter);
  ASSERT_NE(GameManager::instance, nullptr);
  const std::int32_t stages = GameProgress::getTotalStages(chapter);
  for (std::int32_t stage = 1; stage <= stages; ++stage) {
    const std::int32_t index = chapter * 100 + stage;
    SCOPED_TRACE("stage " + GameProgress::stringifyChapterStageIndex(index));
    ASSERT_TRUE(stepUntil([&] { return gm().chapterStageIndex() == index && gm().isPlaying(); }, 10))
        << "the run never reached the stage";
    followTheHint();
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, HintFollowTest, ::testing::Range(1, GameProgress::getMaxChapter()),
                         [](const ::testing::TestParamInfo<std::int32_t>& p) {
                           return "Chapter" + std::to_string(p.param);
                         });

}  // namespace
