// Stage outcomes: held back through a pause and delivered one frame after the resume, and one
// outcome per stage: whatever comes after a failure or a completion of the same stage is ignored
// until a revive or the next stage begins a new one.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "support/StageRig.h"

namespace {

using stagetest::corridor;
using stagetest::EventLog;
using stagetest::StageRig;

// Drives a stage to its end through play, a countdown or a direct call, and checks that one
// outcome at most takes effect. The fixture starts a stage with the interface present, the tests
// pause, resume, fail or revive it through the GameManager, and the results are read from three
// places: the game state, the logged events and the open popups. The state changes at once while a
// popup follows after a delay, so tests step the world past that delay before they judge a popup.
constexpr std::int32_t kStage = 201;
const std::string kEnemy = "[enemy E]\nkind = e1\nlevel = 1\nfacing = left\n";

class OutcomeTest : public ::testing::Test {
 protected:
  // With the defaults the hero has 3 stars against a level 1 enemy, so reaching it is a win. The
  // interface is set up before the stage is played because the tests look for its popups.
  GameManager& start(const std::string& cells, const std::string& sections = kEnemy, int duration = 60,
                     std::int32_t stars = 3, WeaponType weapon = WeaponType::Sword) {
    rig.withInterface();
    rig.addBoard(kStage, corridor(cells, sections, duration));
    return rig.play(kStage, stars, {weapon});
  }
  StageRig rig;
  EventLog events;
};

TEST_F(OutcomeTest, FallDuringAPauseFailsOnlyOneFrameAfterTheResume) {
  GameManager& gm = start(" H . . _ . E");
  rig.swipe(MovingDirection::Right);
  gm.pauseGame();
  // The pause holds back the outcome, not the motion: the hole is cell 3, and the hero still
  // slides there and drops while the state stays Paused.
  ASSERT_TRUE(rig.stepUntil([&] { return !rig.hero().gameObject().activeSelf(); }, 1)) << "the fall goes on";
  rig.world.stepSeconds(3);
  EXPECT_EQ(gm.gameState(), GameState::Paused);
  EXPECT_EQ(events.count(GameEvent::LEVEL_FAIL), 0);
  // Set while an outcome waits for the resume, and empty again once it has been delivered.
  ASSERT_TRUE(rig.hero().ATTL_OnGamePaused);

  gm.resumeGame();
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  rig.world.stepFrames(1);
  EXPECT_EQ(gm.gameState(), GameState::Failed) << "delivered one frame after the resume, to a fallen hero";
  EXPECT_FALSE(rig.hero().ATTL_OnGamePaused);
  // The two steps bracket the popup's 0.5 s delay: 0.4 s is too early, 0.6 s is past it.
  rig.world.stepSeconds(0.4f);
  EXPECT_FALSE(StageRig::popupOpen("PopupFailure"));
  rig.world.stepSeconds(0.2f);
  EXPECT_TRUE(StageRig::popupOpen("PopupFailure")) << "a held failure opens its popup after 0.5 s";
}

TEST_F(OutcomeTest, HeldOutcomeSurvivesSeveralPauses) {
  GameManager& gm = start(" H . . E . #");
  rig.swipe(MovingDirection::Right);
  gm.pauseGame();
  ASSERT_TRUE(rig.stepUntil([&] { return static_cast<bool>(rig.hero().ATTL_OnGamePaused); }, 2));
  EXPECT_EQ(gm.gameState(), GameState::Paused) << "the kill while paused completes nothing yet";
  gm.resumeGame();
  // The delivery needs a frame in the Playing state. This pause comes first, so the outcome must
  // stay held for the next resume and still be counted once.
  gm.pauseGame();  // paused again before the resume's frame has passed
  rig.world.stepFrames(5);
  EXPECT_EQ(gm.gameState(), GameState::Paused);
  gm.resumeGame();
  rig.world.stepFrames(1);
  EXPECT_EQ(gm.gameState(), GameState::Completed);
  EXPECT_EQ(events.count(GameEvent::LEVEL_COMPLETE), 1);
}

TEST_F(OutcomeTest, PauseAndResumeOnlyChangeARunningStage) {
  GameManager& gm = start(" H . . E . #");
  gm.resumeGame();
  EXPECT_EQ(events.count(GameEvent::LEVEL_RESUME), 0) << "nothing to resume while playing";
  // The state turns to Failed at once; the 2 is only the delay in seconds before the popup.
  gm.onLevelFail(2);
  gm.pauseGame();
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  EXPECT_EQ(events.count(GameEvent::LEVEL_PAUSE), 0);
}

TEST_F(OutcomeTest, AKillAfterTheCountdownFailedTheStagePaysNothing) {
  // The enemy stands far away: the arrow is still flying when the last second runs out.
  GameManager& gm = start(" H . . . . . . . . . . . . . E", kEnemy, 1, 3, WeaponType::Bow);
  // Gold and progress are read before the shot, so a late reward shows up as a difference at the
  // end.
  const std::int32_t gold = GoldHelper::gold();
  const std::int32_t best = GameProgress::bestCSIndex;
  rig.world.stepSeconds(0.5f);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return gm.gameState() == GameState::Failed; }, 2));
  Enemy& enemy = *rig.world.find("Enemy E")->getComponent<Enemy>();
  ASSERT_TRUE(enemy.isAlive) << "the arrow has not landed yet";
  ASSERT_TRUE(rig.stepUntil([&] { return !enemy.isAlive; }, 2));
  // Long enough for either popup to be due, so the closed victory popup is not merely a late one.
  rig.world.stepSeconds(4);
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  EXPECT_EQ(events.count(GameEvent::LEVEL_COMPLETE), 0);
  EXPECT_EQ(GoldHelper::gold(), gold);
  EXPECT_EQ(gm.chapterGoldReward(), 0);
  EXPECT_EQ(GameProgress::bestCSIndex, best);
  EXPECT_FALSE(StageRig::popupOpen("PopupVictory"));
  EXPECT_TRUE(StageRig::popupOpen("PopupFailure"));
}

TEST_F(OutcomeTest, AFailureAfterACompletionIsIgnored) {
  GameManager& gm = start(" H . . E . #");
  gm.onLevelComplete(2);
  gm.onLevelFail(0.5f);
  EXPECT_EQ(gm.gameState(), GameState::Completed);
  EXPECT_EQ(events.count(GameEvent::LEVEL_FAIL), 0);
  // Outlasts the 0.5 s delay given to the ignored failure, whose popup would be open by now had it
  // counted.
  rig.world.stepSeconds(3);
  EXPECT_FALSE(StageRig::popupOpen("PopupFailure"));
  EXPECT_EQ(gm.stageGoldReward(), GoldHelper::calculateRewards(kStage) * 11 / 10)
      << "h1's gold talent is 10%";
}

TEST_F(OutcomeTest, ASecondFailureOfTheSameStageIsIgnored) {
  GameManager& gm = start(" H . . E . #");
  gm.onLevelFail(2);
  // The shorter delay makes no difference: the first failure already settled the stage, so no
  // second event is sent.
  gm.onLevelFail(0.5f);
  EXPECT_EQ(events.count(GameEvent::LEVEL_FAIL), 1);
}

TEST_F(OutcomeTest, ARevivedStageHasAnOutcomeOfItsOwn) {
  GameManager& gm = start(" H . . E . #");
  gm.onLevelFail(2);
  rig.world.stepSeconds(1);
  // Revived before the failure popup was due: the popup of the old stage never opens.
  gm.restartStage();
  rig.world.stepFrames(2);
  ASSERT_EQ(gm.gameState(), GameState::Playing);
  // The revive clears the old outcome. Without that, the win below would be ignored like any other
  // late result.
  EXPECT_FALSE(gm.hasOutcome());
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return gm.gameState() == GameState::Completed; }, 3));
  EXPECT_EQ(events.count(GameEvent::LEVEL_COMPLETE), 1);
  EXPECT_FALSE(StageRig::popupOpen("PopupFailure"));
}

TEST_F(OutcomeTest, CountdownRunningOutMidSwipeLeavesThePlanUndone) {
  GameManager& gm = start(" H . . . . # E", kEnemy, 1);
  rig.world.stepSeconds(0.5f);
  rig.hold(MovingDirection::Right);
  ASSERT_EQ(rig.hero().movingDirection, MovingDirection::Right);
  // From here on this local hides the fixture's start method, so the stage has to be started above
  // it.
  const engine::Vec3 start = rig.hero().transform().position();
  ASSERT_TRUE(rig.stepUntil([&] { return gm.gameState() == GameState::Failed; }, 2));
  EXPECT_EQ(rig.hero().heroState, HeroState::Defeated);
  // The finger was down with a valid plan when time ran out. Letting go must not start the slide,
  // since the hero is already Defeated.
  rig.release();
  rig.world.stepSeconds(0.5f);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), start));
}

}  // namespace
