// Hint playback on real boards, played headless with scripted swipes: every step of a fixture's
// hint is completed by the swipe it asks for, a wrong swipe leaves the hint where it is, a fallen
// enemy meets its kill condition, and a reset restarts the hint with the board.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "enemies/Enemy.h"
#include "hints/HintController.h"
#include "hints/HintStep.h"
#include "stage/HeroState.h"
#include "support/LogCapture.h"
#include "support/StageRig.h"
#include "support/TestPaths.h"

namespace {

using stagetest::StageRig;

class HintStageTest : public ::testing::Test {
 protected:
  /// Swipes and waits until the hero is idle again.
  void swipeAndSettle(MovingDirection direction) {
    rig.swipe(direction);
    ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 5));
    rig.world.stepFrames(40);  // any slide after a kill, and the marker fades
  }
  /// Index of the step whose object is active and whose markers are visible.
  int visibleStep() const {
    HintController* hint = HintController::instance;
    int shown = -1;
    for (size_t i = 0; i < hint->listSteps.size(); ++i) {
      const HintStep& step = *hint->listSteps[i];
      if (step.gameObject().activeInHierarchy() && !step.sprites.empty() &&
          step.sprites[0]->color.a > 0.99f) {
        EXPECT_EQ(shown, -1) << "two steps visible at once";
        shown = static_cast<int>(i);
      }
    }
    return shown;
  }

  testsupport::LogCapture quiet;
  StageRig rig;
};

TEST_F(HintStageTest, TheFixtureHintIsPlayedThroughStepByStep) {
  rig.addBoard(101, testsupport::readFixture("boards/pickups.board"));
  GameManager& manager = rig.play(101);
  HintController* hint = HintController::instance;
  ASSERT_NE(hint, nullptr);
  ASSERT_EQ(hint->listSteps.size(), 5u);
  EXPECT_EQ(visibleStep(), -1);

  hint->startHint();
  rig.world.stepFrames(20);
  EXPECT_EQ(visibleStep(), 0);

  // Up runs into the wall at once: not the step's swipe.
  swipeAndSettle(MovingDirection::Up);
  EXPECT_EQ(hint->currentStepIndex, 0);

  swipeAndSettle(MovingDirection::Right);  // to the bow two cells on
  EXPECT_EQ(hint->currentStepIndex, 1);
  EXPECT_EQ(visibleStep(), 1);
  swipeAndSettle(MovingDirection::Right);  // to the sword
  EXPECT_EQ(hint->currentStepIndex, 2);
  swipeAndSettle(MovingDirection::Right);  // the sword blow at the goblin
  EXPECT_EQ(hint->currentStepIndex, 3);
  swipeAndSettle(MovingDirection::Down);
  EXPECT_EQ(hint->currentStepIndex, 4);
  // The last step shoots, but the sword is selected: its markers wait for the bow.
  ASSERT_EQ(manager.currentWeapon(), WeaponType::Sword);
  EXPECT_EQ(hint->weaponToSelect(), WeaponType::Bow);
  EXPECT_EQ(visibleStep(), -1);

  // A sword blow where the step asks for the bow leaves the step alone.
  rig.hold(MovingDirection::Left);
  rig.drag(MovingDirection::None);
  rig.release();
  EXPECT_EQ(hint->currentStepIndex, 4);
  manager.switchWeapon();
  ASSERT_EQ(manager.currentWeapon(), WeaponType::Bow);
  rig.world.stepFrames(20);
  EXPECT_EQ(hint->weaponToSelect(), std::nullopt);
  EXPECT_EQ(visibleStep(), 4);
  swipeAndSettle(MovingDirection::Left);  // the shot past the two holes
  EXPECT_FALSE(hint->isHintShowing);
  EXPECT_EQ(hint->currentStepIndex, 4);
  EXPECT_EQ(visibleStep(), -1);
}

TEST_F(HintStageTest, AStepWithTheOtherWeaponShowsOnlyWhileThatWeaponIsSelected) {
  // The fixture's second step picks up the sword, which becomes the selected weapon; the last step
  // shoots. Switching back and forth hides and shows its markers each time.
  rig.addBoard(101, testsupport::readFixture("boards/pickups.board"));
  GameManager& manager = rig.play(101);
  HintController* hint = HintController::instance;
  hint->startHint();
  for (MovingDirection d :
       {MovingDirection::Right, MovingDirection::Right, MovingDirection::Right, MovingDirection::Down})
    swipeAndSettle(d);
  ASSERT_EQ(hint->currentStepIndex, 4);
  ASSERT_EQ(manager.listWeapons().size(), 2u);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(manager.currentWeapon(), WeaponType::Sword);
    EXPECT_EQ(hint->weaponToSelect(), WeaponType::Bow);
    EXPECT_FALSE(hint->isStepShown());
    EXPECT_EQ(visibleStep(), -1);
    manager.switchWeapon();
    rig.world.stepFrames(20);
    EXPECT_EQ(hint->weaponToSelect(), std::nullopt);
    EXPECT_TRUE(hint->isStepShown());
    EXPECT_EQ(visibleStep(), 4);
    manager.switchWeapon();
    rig.world.stepFrames(20);
  }
  // The switches are part of the step: the hint is still on it.
  EXPECT_EQ(hint->currentStepIndex, 4);
  EXPECT_TRUE(hint->isHintShowing);
}

TEST_F(HintStageTest, ResettingTheStageRestartsTheHintOnTheFreshBoard) {
  rig.addBoard(101, testsupport::readFixture("boards/pickups.board"));
  GameManager& manager = rig.play(101);
  HintController* first = HintController::instance;
  first->startHint();
  swipeAndSettle(MovingDirection::Right);
  swipeAndSettle(MovingDirection::Right);
  ASSERT_EQ(first->currentStepIndex, 2);

  manager.resetStage();
  rig.world.stepFrames(20);
  HintController* fresh = HintController::instance;
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, first);
  EXPECT_TRUE(fresh->isHintShowing);
  EXPECT_EQ(fresh->currentStepIndex, 0);
  EXPECT_EQ(visibleStep(), 0);

  swipeAndSettle(MovingDirection::Right);
  EXPECT_EQ(fresh->currentStepIndex, 1);
}

TEST_F(HintStageTest, AResetWithoutAHintLeavesTheHintIdle) {
  rig.addBoard(101, testsupport::readFixture("boards/pickups.board"));
  GameManager& manager = rig.play(101);
  manager.resetStage();
  rig.world.stepFrames(2);
  ASSERT_NE(HintController::instance, nullptr);
  EXPECT_FALSE(HintController::instance->isHintShowing);
  EXPECT_EQ(visibleStep(), -1);
}

TEST_F(HintStageTest, AnEnemyThatFallsThroughATrapdoorMeetsItsKillCondition) {
  // The levers fixture with a hint whose first step can only be completed by its kill condition:
  // its swipe (up, into the wall above the hero) never plans a move.
  std::string board = testsupport::readFixture("boards/levers.board");
  board = board.substr(0, board.find("[step 1]"));
  board +=
      "[step 1]\nbefore = move up 1\nafter = kill E\nmarkers = 3,2\n\n"
      "[step 2]\nbefore = move right 2\nmarkers = 2,2 3,2\n";
  rig.addBoard(101, board);
  rig.play(101);
  HintController* hint = HintController::instance;
  hint->startHint();
  Enemy* fallen = rig.world.find("Enemy E")->getComponent<Enemy>();
  ASSERT_NE(fallen, nullptr);

  swipeAndSettle(MovingDirection::Down);  // the first of the trapdoor's two levers
  EXPECT_TRUE(fallen->isAlive);
  EXPECT_EQ(hint->currentStepIndex, 0);
  // The second lever opens the trapdoor at once, so the after-check at the end of this very move
  // finds the enemy fallen.
  swipeAndSettle(MovingDirection::Down);
  EXPECT_FALSE(fallen->isAlive);
  EXPECT_EQ(hint->currentStepIndex, 1);
  EXPECT_TRUE(hint->isHintShowing);
}

}  // namespace
