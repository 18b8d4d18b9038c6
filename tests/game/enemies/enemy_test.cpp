// An enemy's own life: joining the live-enemy count, dying, falling, striking back, panicking and
// turning to face the hero.

#include <gtest/gtest.h>

#include "TestStage.h"
#include "stage/ObjectStarCounter.h"

namespace {

using enemytest::cellAt;
using enemytest::TestStage;

// Takes enemies through the calls of their life and checks the live count, the star row, the
// effects and the callbacks. Both die and fallDown take an enemy out of the count at once, but die
// leaves the body in place until its animation ends and then destroys it, while fallDown
// deactivates the object in the same call and keeps it. Timed actions are checked shortly before
// and shortly after their delay. An enemy joins the count on the first stepped frame, so each test
// steps once after building its stage.
TEST(EnemyLife, JoinsTheLiveCountAndShowsItsStarsBeforeItsFirstFrame) {
  TestStage stage;
  stage.ground(0, 0);
  stage.ground(2, 0);
  Enemy& a = stage.enemy(0, 0, 3);
  Enemy& b = stage.enemy(2, 0, 0);
  EXPECT_EQ(stage.liveEnemies(), 0);
  stage.world.stepFrames(1);

  EXPECT_EQ(stage.liveEnemies(), 2);
  ASSERT_TRUE(a.starCounter);
  EXPECT_EQ(a.starCounter->visibleStars(), 3);
  EXPECT_EQ(a.starCounter->gameObject().name(), "Enemy 1 StarCounter");
  ASSERT_TRUE(b.starCounter) << "a level 0 enemy still has its (empty) row";
  EXPECT_EQ(b.starCounter->visibleStars(), 0);
  stage.world.stepFrames(3);
  EXPECT_EQ(stage.liveEnemies(), 2) << "counted once, not every frame";
}

TEST(EnemyLife, DiesAtOnceForTheCountAndIsRemovedWhenItsDeathAnimationEnds) {
  TestStage stage;
  stage.ground(1, 1);
  Enemy& enemy = stage.enemy(1, 1, 2);
  stage.world.stepFrames(1);
  engine::Handle<engine::GameObject> body(&enemy.gameObject());

  enemy.die();
  EXPECT_FALSE(enemy.isAlive);
  EXPECT_EQ(stage.liveEnemies(), 0) << "the count drops at the blow, before the animation";
  EXPECT_FALSE(enemy.starCounter->gameObject().activeSelf());
  EXPECT_EQ(enemy.enemyModel->playingState(), "Die");

  // This step and the next straddle the delay by 0.05 s on each side, so a removal that came
  // clearly too early or too late would fail.
  stage.world.stepSeconds(enemytest::DIE_DELAY - 0.05f);
  ASSERT_TRUE(body) << "the dead enemy stays on its cell while the death plays";
  EXPECT_EQ(stage.deathEffects(), 0);

  stage.world.stepSeconds(0.1f);
  EXPECT_FALSE(body);
  ASSERT_EQ(stage.deathEffects(), 1);
  EXPECT_EQ(stage.fallEffects(), 0);
  EXPECT_EQ(stage.liveEnemies(), 0);
}

TEST(EnemyLife, DeathEffectAppearsWhereTheEnemyStood) {
  TestStage stage;
  stage.ground(3, 2);
  Enemy& enemy = stage.enemy(3, 2, 1);
  stage.world.stepFrames(1);
  enemy.die();
  stage.world.stepSeconds(enemytest::DIE_DELAY + 0.05f);
  // deathEffects gives a number and no places, so the effect is found by its object name.
  for (engine::GameObject* go : stage.world.allObjects()) {
    if (go->name() != "FxEnemyDeath") continue;
    EXPECT_TRUE(engine::nearlyEqual(go->transform().position(), cellAt(3, 2)));
    EXPECT_TRUE(engine::sameRotation(go->transform().rotation(), engine::Quat::identity()));
  }
}

TEST(EnemyLife, FallingDeactivatesItWithASplashButKeepsTheObject) {
  TestStage stage;
  engine::AudioSource& voice = stage.soundServiceWithSplash();
  stage.ground(0, 0);
  Enemy& enemy = stage.enemy(0, 0, 4);
  stage.world.stepFrames(1);
  engine::Handle<engine::GameObject> body(&enemy.gameObject());
  EXPECT_FALSE(voice.isPlaying());

  enemy.fallDown();
  EXPECT_EQ(stage.liveEnemies(), 0);
  EXPECT_FALSE(enemy.isAlive);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(voice.isPlaying()) << "the splash";
  EXPECT_EQ(stage.fallEffects(), 1);
  EXPECT_EQ(stage.deathEffects(), 0);
  EXPECT_FALSE(enemy.starCounter->gameObject().activeSelf());

  // Two seconds on, nothing may have shown the row again or taken the enemy off the count a second
  // time.
  stage.world.stepSeconds(2);
  EXPECT_TRUE(body) << "a fallen enemy is deactivated, not destroyed";
  EXPECT_FALSE(enemy.starCounter->gameObject().activeSelf()) << "its row stays hidden";
  EXPECT_EQ(stage.liveEnemies(), 0);
}

TEST(EnemyLife, IsCountedOutOnceWhenTwoDeathPathsMeet) {
  TestStage stage;
  stage.ground(0, 0);
  stage.ground(1, 0);
  Enemy& dying = stage.enemy(0, 0, 1);
  stage.enemy(1, 0, 1);
  stage.world.stepFrames(1);
  ASSERT_EQ(stage.liveEnemies(), 2);

  // All three calls run without a frame between them. Were each to take the enemy off, the count
  // would reach 0 at the second one, though another enemy is alive.
  dying.die();
  dying.fallDown();  // a trapdoor opening under it while the death plays
  dying.onDied();
  EXPECT_EQ(stage.liveEnemies(), 1) << "the other enemy still stands, so the stage is not won";
}

TEST(EnemyLife, HitBackStrikesWhenItsAnimationLands) {
  TestStage stage;
  stage.ground(0, 0);
  Enemy& enemy = stage.enemy(0, 0, 5);
  stage.world.stepFrames(1);

  int struck = 0;
  bool lastArgument = false;
  // The callback's flag has to be true, and it has to come when the animation lands, not when
  // hitBack is called.
  enemy.hitBack([&](bool hit) {
    ++struck;
    lastArgument = hit;
  });
  EXPECT_EQ(enemy.enemyModel->playingState(), "HitBack");
  EXPECT_FLOAT_EQ(enemy.enemyModel->playingSpeed(), 1.5f);
  stage.world.stepSeconds(enemytest::HIT_BACK_DELAY - 0.05f);
  EXPECT_EQ(struck, 0);
  stage.world.stepSeconds(0.1f);
  EXPECT_EQ(struck, 1);
  EXPECT_TRUE(lastArgument);
  EXPECT_TRUE(enemy.isAlive) << "striking back costs the enemy nothing";
  EXPECT_EQ(stage.liveEnemies(), 1);
}

TEST(EnemyLife, PanicEndsAfterItsAnimation) {
  TestStage stage;
  stage.ground(0, 0);
  Enemy& enemy = stage.enemy(0, 0, 5);
  stage.world.stepFrames(1);

  int done = 0;
  enemy.panic([&] { ++done; });
  EXPECT_EQ(enemy.enemyModel->playingState(), "Panic");
  stage.world.stepSeconds(enemytest::PANIC_DELAY - 0.05f);
  EXPECT_EQ(done, 0);
  stage.world.stepSeconds(0.1f);
  EXPECT_EQ(done, 1);
  // The extra second shows that the callback is not called again.
  stage.world.stepSeconds(1);
  EXPECT_EQ(done, 1);
}

TEST(EnemyLife, TurnsToTheHeroInATenthOfASecond) {
  TestStage stage;
  stage.ground(0, 0);
  Enemy& enemy = stage.enemy(0, 0, 1, enemytest::FACE_UP);
  engine::GameObject& hero = stage.hero(3, 0);
  stage.world.stepFrames(1);

  int turned = 0;
  enemy.lookAtHero(hero.transform(), [&] { ++turned; });
  // Three frames are 0.05 s, half the turn; the four after them bring it to about 0.117 s, just
  // past the tenth of a second.
  stage.world.stepFrames(3);
  EXPECT_EQ(turned, 0);
  EXPECT_FALSE(engine::nearlyEqual(enemy.transform().forward(), engine::Vec3::right(), 1e-3f));
  stage.world.stepFrames(4);
  EXPECT_EQ(turned, 1);
  EXPECT_TRUE(engine::nearlyEqual(enemy.transform().forward(), engine::Vec3::right(), 1e-3f));
}

TEST(EnemyLife, AbsentCallbacksAreSkipped) {
  TestStage stage;
  stage.groundColumn(0, 0, 3);
  engine::GameObject& hero = stage.hero(0, 0);
  Enemy& striker = stage.enemy(0, 3, 9);
  stage.ground(3, 0);
  Enemy& faller = stage.enemy(3, 0, 9, enemytest::FACE_UP);
  // The faller has floor on its own cell alone, so the row ahead is a hole and its charge ends in
  // a fall; this hero, five rows on, gives it something to charge at.
  engine::GameObject& farHero = stage.hero(3, 5);
  stage.world.stepFrames(1);

  striker.hitBack(nullptr);
  striker.panic(nullptr);
  striker.lookAtHero(hero.transform(), nullptr);
  // Gives the strike, the panic and the turn time to finish before the charge starts, so that the
  // "Attack" state read at the end comes from the charge.
  stage.world.stepSeconds(1);
  striker.moveTowardHeroToHitBack(hero.transform(), nullptr, nullptr);
  faller.moveTowardHeroToHitBack(farHero.transform(), nullptr, nullptr);
  stage.world.stepSeconds(2);

  EXPECT_TRUE(striker.isAlive);
  EXPECT_EQ(striker.enemyModel->playingState(), "Attack") << "it reached the hero and struck";
  EXPECT_EQ(stage.liveEnemies(), 1) << "the other one ran into the hole beyond its cell";
}

}  // namespace
