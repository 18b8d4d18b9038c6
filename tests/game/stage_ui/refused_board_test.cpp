// A board that cannot be loaded ends its stage with the reason on the display and the failure
// popup's ways on, whether it is the first board of a run or the next one after a completion;
// the run is never left on a blank camera with no working button.
#include <gtest/gtest.h>

#include <string>

#include "StageUiSupport.h"
#include "stage_ui/PopupFailure.h"
#include "support/StageRig.h"

namespace {

using stagetest::corridor;
using stagetest::StageRig;
using stageuitest::isOpen;
using stageuitest::popup;
using stageuitest::tap;

const std::string kWinBoard = corridor(" H E . #", "[enemy E]\nkind = e1\nlevel = 0\nfacing = left\n");
const std::string kOpenBoard = corridor(" H . . . #");

class RefusedBoardTest : public ::testing::Test {
 protected:
  RefusedBoardTest() {
    stageuitest::freshWallets();
    rig.withInterface();
  }
  ~RefusedBoardTest() override { stageuitest::freshWallets(); }
  float cameraX() const { return rig.manager->cameraContainer->position().x; }
  std::string message() const { return StageRig::label(IngameUI::instance->textMessage); }

  StageRig rig;
};

TEST_F(RefusedBoardTest, ANextBoardThatFailsToLoadShowsWhyAndOpensTheFailurePopup) {
  rig.addBoard(201, kWinBoard);  // 202 is missing
  GameManager& gm = rig.play(201);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return gm.gameState() == GameState::Completed; }, 2));
  ASSERT_TRUE(rig.stepUntil([] { return isOpen(PopupFailure::CLASS_NAME); }, 8))
      << "the run does not stay Completed with no button";
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  EXPECT_EQ(gm.chapterStageIndex(), 202);
  EXPECT_EQ(message(), "Levels/202: not found");
  EXPECT_FLOAT_EQ(cameraX(), 0) << "the camera is back from its pan";
  EXPECT_EQ(popup<PopupFailure>()->textChapterIndex->text, "Chapter 2-2");
  EXPECT_FALSE(gm.isCountdownRunning());

  // Its restart is a working way on.
  rig.world.stepSeconds(0.6f);
  tap(rig.world, popup<PopupFailure>()->buttonRestartChapter);
  rig.world.stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupFailure::CLASS_NAME));
}

TEST_F(RefusedBoardTest, ReviveOnABoardStillMissingBringsThePopupBackAndOnceThereItPlays) {
  GameManager& gm = rig.play(203);
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  ASSERT_TRUE(isOpen(PopupFailure::CLASS_NAME)) << "the first board of a run too";
  EXPECT_EQ(message(), "Levels/203: not found");

  rig.world.stepSeconds(0.6f);
  tap(rig.world, popup<PopupFailure>()->buttonRevive);
  rig.world.stepSeconds(0.6f);
  EXPECT_TRUE(isOpen(PopupFailure::CLASS_NAME));
  EXPECT_EQ(gm.gameState(), GameState::Failed);

  rig.addBoard(203, kOpenBoard);
  tap(rig.world, popup<PopupFailure>()->buttonRevive);
  rig.world.stepFrames(2);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  ASSERT_NE(gm.stageMap(), nullptr);
  EXPECT_TRUE(gm.isCountdownRunning());
}

}  // namespace
