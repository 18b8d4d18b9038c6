// The stage popups over a running stage: the victory popup paying the chapter's diamonds and
// doubling the reward once, the failure popup's revive and restart, the pause popup holding the
// stage until it has closed, and the buy-hint popup leading straight into the hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageUiSupport.h"
#include "hints/HintController.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "stage_ui/CFxIcon.h"
#include "stage_ui/PopupBuyHint.h"
#include "stage_ui/PopupFailure.h"
#include "stage_ui/PopupPause.h"
#include "stage_ui/PopupVictory.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"
#include "support/LogCapture.h"
#include "support/StageRig.h"

namespace {

using stagetest::corridor;
using stagetest::StageRig;
using stageuitest::isOpen;
using stageuitest::popup;
using stageuitest::pressBack;
using stageuitest::tap;

// The hero next to an enemy it beats with the sword at 0 stars.
const std::string kWinBoard = corridor(" H E . #", "[enemy E]\nkind = e1\nlevel = 0\nfacing = left\n");
// The hero next to an enemy far stronger than it.
const std::string kLoseBoard = corridor(" H E . #", "[enemy E]\nkind = e1\nlevel = 5\nfacing = left\n");
// Nothing to beat: the hero walks, the countdown runs.
const std::string kOpenBoard = corridor(" H . . . #");

// Counts the icons still in flight under a counter. An icon already marked for destruction can
// still be found among the children, so it is left out of the count; a null director counts as 0.
int flyingUnder(const engine::Component* director) {
  if (!director) return 0;
  int n = 0;
  for (CFxIcon* icon : director->gameObject().getComponentsInChildren<CFxIcon>())
    n += icon->isDestroyRequested() ? 0 : 1;
  return n;
}

// The wallets are static, so they are emptied before withInterface() builds the counters and again
// after each test, so that no balance reaches the next one. quiet is declared before rig, so it
// exists while the rig is built and is destroyed only after it.
class ResultPopupTest : public ::testing::Test {
 protected:
  ResultPopupTest() {
    stageuitest::freshWallets();
    rig.withInterface();
  }
  ~ResultPopupTest() override { stageuitest::freshWallets(); }
  // Registers the board under its index, then starts it; the board has to be there before play()
  // asks for it. The index is chapter * 100 + stage, so 203 is shown as "Chapter 2-3".
  GameManager& playBoard(std::int32_t index, const std::string& board, std::int32_t stars = 0,
                         std::vector<WeaponType> weapons = {WeaponType::Sword}) {
    rig.addBoard(index, board);
    return rig.play(index, stars, std::move(weapons));
  }
  IngameUI& ui() const { return *IngameUI::instance; }

  testsupport::LogCapture quiet;
  StageRig rig;
};

// Follows one reward through its three forms: the wallet balance, the popup's texts and the icons
// in flight. The balances are checked right after the tap, with no time stepped, because they
// change at once while the icons and counters catch up later.
TEST_F(ResultPopupTest, ClearingChapterOnePaysTenDiamondsAndTheDoubleButtonPaysEverythingAgainOnce) {
  GameManager& gm = playBoard(105, kWinBoard);  // the chapter's last stage
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([] { return isOpen(PopupVictory::CLASS_NAME); }, 8));
  PopupVictory& victory = *popup<PopupVictory>();
  const std::int32_t n = gm.chapterGoldReward();  // the stage's gold with the hero's talent
  ASSERT_GT(n, 0);
  // Only one stage was played in this run, so the chapter's gold is that stage's gold.
  ASSERT_EQ(n, gm.stageGoldReward());
  EXPECT_EQ(victory.textChapterIndex->text, "1");
  EXPECT_EQ(victory.textDiamondReward->text, "10");
  EXPECT_EQ(victory.textGoldReward->text, "+" + std::to_string(n));
  EXPECT_EQ(DiamondHelper::diamonds(), 10) << "the chapter's diamonds are paid as the popup opens";
  EXPECT_EQ(GoldHelper::gold(), n) << "the stage gold was paid by the stage";
  ASSERT_TRUE(victory.buttonX2->isPositive());
  rig.world.stepSeconds(0.6f);

  // The positive form's own button is taken while that form is on show; once it has been used, the
  // later tap has to go to the outer object instead.
  engine::Handle<engine::Button> x2 = victory.buttonX2->buttonPositive->button;
  tap(rig.world, x2);
  EXPECT_EQ(DiamondHelper::diamonds(), 20);
  EXPECT_EQ(GoldHelper::gold(), 2 * n);
  EXPECT_EQ(victory.textDiamondReward->text, "20");
  EXPECT_EQ(victory.textGoldReward->text, std::to_string(2 * n))
      << "after doubling the gold has no plus sign";
  EXPECT_FALSE(victory.buttonX2->isPositive());

  // The diamonds fly to the popup's own counter first; the gold only once they have arrived.
  UIDiamondDirector* diamonds = UIDiamondDirector::instance();
  // instance() gives the counter enabled last. The check below makes sure that this is the popup's
  // counter and not the display's, since the icons are counted under it.
  UIGoldDirector* gold = UIGoldDirector::instance();
  ASSERT_NE(diamonds, nullptr);
  ASSERT_TRUE(gold && gold->transform().isChildOf(victory.transform())) << "the popup's counter is on top";
  // At 1.1 s the ten diamond icons are out and no gold has started. The next step reaches 2.1 s,
  // past the end of the diamond count, so the gold must be on its way.
  rig.world.stepSeconds(1.1f);
  EXPECT_EQ(flyingUnder(diamonds), 10);
  EXPECT_EQ(flyingUnder(gold), 0);
  rig.world.stepSeconds(1.0f);  // the diamond count ended at 1.8 s
  EXPECT_GT(flyingUnder(gold), 0);

  tap(rig.world, victory.buttonX2->gameObject());  // the greyed form
  // Three seconds also let the gold count finish, so the last check reads the settled counter. Its
  // text matches a plain std::to_string only while 2 * n is under 1,000, because the counter
  // groups thousands; chapter 1's base of 100 gold keeps it well below that.
  rig.world.stepSeconds(3);
  EXPECT_EQ(DiamondHelper::diamonds(), 20);
  EXPECT_EQ(GoldHelper::gold(), 2 * n);
  EXPECT_EQ(gold->textValue->text, std::to_string(2 * n));
}

// The same key does close the pause popup, in under 0.55 s, so a full second of waiting would
// reveal a close that had begun.
TEST_F(ResultPopupTest, TheVictoryPopupSitsOutTheBackKey) {
  playBoard(105, kWinBoard);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([] { return isOpen(PopupVictory::CLASS_NAME); }, 8));
  pressBack(rig.world);
  rig.world.stepSeconds(1);
  EXPECT_TRUE(isOpen(PopupVictory::CLASS_NAME));
}

// Dividing the index by 100 drops the stage: 304 gives chapter 3 and 30 diamonds. Each case builds
// its own rig and empties the wallets, since the balance must equal this one reward; with the 10
// from chapter 1 left over, chapter 3 would read 40. The popup is opened directly, so no fight is
// needed.
TEST(VictoryRewardTest, TheDiamondRewardIsTenPerChapter) {
  const std::vector<std::pair<std::int32_t, std::string>> cases = {{101, "10"}, {304, "30"}, {601, "60"}};
  for (const auto& [index, text] : cases) {
    SCOPED_TRACE(index);
    testsupport::LogCapture quiet;
    StageRig rig;
    stageuitest::freshWallets();
    rig.withInterface();
    rig.addBoard(index, kOpenBoard);
    rig.play(index);
    CanvasGlobal::instance->showPopupVictory();
    PopupVictory& victory = *popup<PopupVictory>();
    EXPECT_EQ(victory.textDiamondReward->text, text);
    EXPECT_EQ(victory.diamondReward, std::stoi(text));
    EXPECT_EQ(DiamondHelper::diamonds(), std::stoi(text));
    EXPECT_EQ(victory.textChapterIndex->text, std::to_string(index / 100));
    stageuitest::freshWallets();
  }
}

// The stage starts with 1 star, so the same number after the revive shows that the starting gear
// came back with the replay.
TEST_F(ResultPopupTest, TheFailurePopupNamesTheLostStageAndReviveReplaysItWithItsStartGear) {
  GameManager& gm = playBoard(203, kLoseBoard, 1);
  // Uses up part of the countdown first, so that 60 after the revive can only come from a
  // restarted clock.
  rig.world.stepSeconds(3);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([] { return isOpen(PopupFailure::CLASS_NAME); }, 8));
  PopupFailure& failure = *popup<PopupFailure>();
  EXPECT_EQ(failure.textChapterIndex->text, "Chapter 2-3");
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  rig.world.stepSeconds(0.6f);

  tap(rig.world, failure.buttonRevive);
  EXPECT_TRUE(failure.isClosing());
  // Two frames are far fewer than a close takes, so the replay is already running while the popup
  // is still going away.
  rig.world.stepFrames(2);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  EXPECT_EQ(gm.heroStars(), 1);
  EXPECT_EQ(gm.timeLeft(), 60) << "a full countdown";
  rig.world.stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupFailure::CLASS_NAME));
}

// The board has no enemy, so the failure is raised directly through onLevelFail(). The countdown
// is checked straight after the tap, before the popup has had time to close.
TEST_F(ResultPopupTest, RestartingTheChapterFromTheFailurePopupClosesItAndStopsTheCountdown) {
  GameManager& gm = playBoard(203, kOpenBoard);
  gm.onLevelFail(0.5f);
  ASSERT_TRUE(rig.stepUntil([] { return isOpen(PopupFailure::CLASS_NAME); }, 2));
  rig.world.stepSeconds(0.6f);
  tap(rig.world, popup<PopupFailure>()->buttonRestartChapter);
  EXPECT_FALSE(gm.isCountdownRunning());
  rig.world.stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupFailure::CLASS_NAME));
}

TEST_F(ResultPopupTest, WithoutAHomeSceneTheHomeButtonsLeaveThePopupsOpen) {
  GameManager& gm = playBoard(203, kOpenBoard);
  gm.onLevelFail(0.5f);
  ASSERT_TRUE(rig.stepUntil([] { return isOpen(PopupFailure::CLASS_NAME); }, 2));
  rig.world.stepSeconds(0.6f);
  tap(rig.world, popup<PopupFailure>()->buttonHome);
  // Two seconds are much longer than a popup needs to close, so one that is still open was never
  // told to.
  rig.world.stepSeconds(2);
  EXPECT_TRUE(isOpen(PopupFailure::CLASS_NAME)) << "a player is never left without a popup to leave by";
}

// The pause must cover the popup's closing time as well as the time it is open, so the state is
// sampled on both sides of the moment the close ends.
TEST_F(ResultPopupTest, PauseHoldsTheCountdownUntilThePopupHasClosedThroughTheBackKey) {
  GameManager& gm = playBoard(507, kOpenBoard);
  // Lets the countdown drop before the pause, so left is a value from the middle of the run and
  // resuming from it differs from starting over.
  rig.world.stepSeconds(2.1f);
  tap(rig.world, ui().buttonPause);
  ASSERT_TRUE(isOpen(PopupPause::CLASS_NAME));
  PopupPause& pause = *popup<PopupPause>();
  EXPECT_EQ(pause.textChapter->text, "CHAPTER 5-7");
  EXPECT_EQ(gm.gameState(), GameState::Paused);
  const std::int32_t left = gm.timeLeft();
  // A running countdown would lose three seconds here.
  rig.world.stepSeconds(3);
  EXPECT_EQ(gm.timeLeft(), left);

  pressBack(rig.world);
  EXPECT_TRUE(pause.isClosing());
  rig.world.stepSeconds(0.4f);
  EXPECT_EQ(gm.gameState(), GameState::Paused) << "play resumes only once the popup has closed";
  // This makes 0.55 s since the back key. With the check at 0.4 s, it places the end of the close,
  // and so the resume, between the two.
  rig.world.stepSeconds(0.15f);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  EXPECT_EQ(StageRig::label(ui().textTimeLeft), std::to_string(left));
  EXPECT_FALSE(isOpen(PopupPause::CLASS_NAME));
}

// Opens the pause popup twice to try both ways out. The 0.6 s after Continue lets the first popup
// close and play resume before the second pause. Restart stops the countdown at the tap itself,
// without waiting for the close.
TEST_F(ResultPopupTest, ContinueResumesAndRestartStopsTheCountdown) {
  GameManager& gm = playBoard(101, kOpenBoard);
  tap(rig.world, ui().buttonPause);
  rig.world.stepSeconds(0.6f);
  tap(rig.world, popup<PopupPause>()->buttonContinue);
  rig.world.stepSeconds(0.6f);
  EXPECT_TRUE(gm.isPlaying());
  EXPECT_TRUE(gm.isCountdownRunning());

  tap(rig.world, ui().buttonPause);
  rig.world.stepSeconds(0.6f);
  tap(rig.world, popup<PopupPause>()->buttonRestart);
  EXPECT_FALSE(gm.isCountdownRunning());
  rig.world.stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupPause::CLASS_NAME));
}

// Adds only access to the hint controller. Tests fill the wallets before playBoard(), after the
// base fixture has emptied them.
class HintFlowTest : public ResultPopupTest {
 protected:
  HintController& hint() const { return *HintController::instance; }
};

// No time is stepped after the tap: the hint is taken from the wallet (2 - 1 = 1), the label is
// rewritten and the hint is showing, all within the click.
TEST_F(HintFlowTest, AHeldHintIsSpentAndStartsAtOnce) {
  HintHelper::update(2);
  playBoard(101, kOpenBoard);
  EXPECT_EQ(StageRig::label(ui().textNotiHint), "2");
  tap(rig.world, ui().buttonHint);
  EXPECT_EQ(HintHelper::hints(), 1);
  EXPECT_EQ(StageRig::label(ui().textNotiHint), "1");
  EXPECT_TRUE(hint().isHintShowing);
  EXPECT_FALSE(isOpen(PopupBuyHint::CLASS_NAME));
}

// A balance equal to the price is enough: 2,000 - 2,000 = 0. The bought hint passes through the
// wallet, which holds 1 while the popup closes and 0 once the hint has started, so buying ends in
// the same spending as a held hint.
TEST_F(HintFlowTest, BuyingAHintWithExactlyItsPriceLeadsStraightIntoTheHint) {
  GoldHelper::update(2000);
  playBoard(101, kOpenBoard);
  tap(rig.world, ui().buttonHint);
  ASSERT_TRUE(isOpen(PopupBuyHint::CLASS_NAME));
  PopupBuyHint& buy = *popup<PopupBuyHint>();
  EXPECT_EQ(buy.price, 2000);
  EXPECT_EQ(buy.textPrice->text, "2,000");
  rig.world.stepSeconds(0.6f);
  tap(rig.world, buy.buttonBuy);
  EXPECT_EQ(GoldHelper::gold(), 0);
  EXPECT_EQ(HintHelper::hints(), 1);
  EXPECT_FALSE(hint().isHintShowing) << "the hint starts once the popup has closed";
  rig.world.stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupBuyHint::CLASS_NAME));
  EXPECT_EQ(HintHelper::hints(), 0);
  EXPECT_TRUE(hint().isHintShowing);
  EXPECT_EQ(UIGoldDirector::instance()->textValue->text, "0");
}

// The boundary just below the price: 1,999 against 2,000. The refusal leaves the popup open, and
// both balances stay as they were.
TEST_F(HintFlowTest, WithOneGoldTooFewTheToastSaysSoAndNothingChanges) {
  GoldHelper::update(1999);
  playBoard(101, kOpenBoard);
  tap(rig.world, ui().buttonHint);
  PopupBuyHint& buy = *popup<PopupBuyHint>();
  rig.world.stepSeconds(0.6f);
  tap(rig.world, buy.buttonBuy);
  EXPECT_EQ(CanvasGlobal::instance->toast->textMessage->text, "Not enough gold");
  EXPECT_TRUE(CanvasGlobal::instance->toast->gameObject().activeSelf());
  // Long enough for a close to finish, so the popup still being open means that the refused
  // purchase did not start one.
  rig.world.stepSeconds(0.6f);
  EXPECT_TRUE(isOpen(PopupBuyHint::CLASS_NAME));
  EXPECT_EQ(GoldHelper::gold(), 1999);
  EXPECT_EQ(HintHelper::hints(), 0);

  // Closing without buying starts nothing.
  tap(rig.world, buy.buttonClose);
  rig.world.stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupBuyHint::CLASS_NAME));
  // The popup closes here as it does after a purchase, so closing alone must not be what starts
  // the hint.
  EXPECT_FALSE(hint().isHintShowing);
}

}  // namespace
