// The chapter progression rewards: the bundle table, which bundle the popup opens on, the locked,
// claimable and claimed forms, the claim (stored before it pays, paid once, flown to the popup's
// own counters), and a popup kept from an earlier opening that reads the progress again.
#include <gtest/gtest.h>

#include <vector>

#include "HomeSupport.h"
#include "engine/prefs/Prefs.h"
#include "home/HomePopups.h"
#include "home/PageViewWorld.h"
#include "home/PopupProgressionReward.h"
#include "progress/GameProgress.h"
#include "progress/ProgressionRewardHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "stage_ui/UIGoldDirector.h"

namespace {

// Sets the running value and the stored one together, so the two cannot disagree. 201 means that
// the player has reached chapter 2, stage 1, and so has cleared chapter 1.
void setBest(std::int32_t index) {
  GameProgress::bestCSIndex = index;
  engine::Prefs::SetInt("best_cs_index", index);
}

TEST(ProgressionRewardTable, TenBundlesInPaymentOrder) {
  const auto& list = ProgressionRewardHelper::listRewards();
  ASSERT_EQ(list.size(), 10u);
  // Bundle i belongs to chapter i + 1, and the tests below lean on this when they pass from one to
  // the other.
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].chapter, static_cast<std::int32_t>(i) + 1);
  ASSERT_EQ(list[0].rewards.size(), 3u);
  EXPECT_EQ(list[0].rewards[0].rewardType, RewardType::Gold);
  EXPECT_EQ(list[0].rewards[1].rewardType, RewardType::KeyGold);
  EXPECT_EQ(list[0].rewards[2].rewardType, RewardType::Hint);
  EXPECT_EQ(list[9].rewards.size(), 4u);
  EXPECT_EQ(list[9].rewards[3].rewardType, RewardType::KeyLegendary);
  // Ten bundles end at index 9. Outside the list the answer is 0, which is no chapter, instead of
  // a read past the end.
  EXPECT_EQ(ProgressionRewardHelper::getChapterFromRewardIndex(10), 0) << "no bundle past the list";
  EXPECT_EQ(ProgressionRewardHelper::getChapterFromRewardIndex(-1), 0);
}

class RewardsTest : public ::testing::Test {
 protected:
  RewardsTest() {
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
  }
  // Needs Home on screen, and lets the opening finish before the popup is tapped.
  PopupProgressionReward& open() {
    PopupProgressionReward* popup = HomePopups::showPopupProgressionReward();
    EXPECT_NE(popup, nullptr);
    home.world->stepSeconds(0.7f);
    return *popup;
  }
  // Leaves time for the closing, so that the next open() begins from a popup that is really gone.
  void close(PopupProgressionReward& popup) {
    popup.Close();
    home.world->stepSeconds(1);
  }
  // Asks the whole chain of parents, as the button is often hidden through the node around it
  // while its own flag stays set.
  static bool shown(const engine::Handle<engine::Button>& b) {
    return b && b->gameObject().activeInHierarchy();
  }
  // Unused slots are switched off, not removed, so the active ones are counted.
  static int slotsShown(PopupProgressionReward& p) {
    int n = 0;
    for (auto& slot : p.rewardItems) n += slot->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_F(RewardsTest, TheListOpensOnTheFirstWaitingBundle) {
  struct Case {
    std::int32_t best;
    std::vector<int> claimed;
    int opensOn;
  };
  // 401 means that chapters 1 to 3 are cleared. With bundles 0 and 2 claimed the first one waiting
  // is 1; with all three claimed nothing waits, and the popup opens on 3, the next to be earned.
  const std::vector<Case> cases = {{101, {}, 0}, {201, {}, 0}, {401, {0, 2}, 1}, {401, {0, 1, 2}, 3}};
  for (const Case& c : cases) {
    setBest(c.best);
    // The cases share one world, so the claims of the one before are wiped first.
    for (int i = 0; i < 10; ++i) engine::Prefs::DeleteKey(ProgressionRewardHelper::keyOf(i));
    for (int i : c.claimed) ProgressionRewardHelper::setClaimedReward(i);
    PopupProgressionReward& popup = open();
    EXPECT_EQ(popup.selectingIndex, c.opensOn) << "best " << c.best;
    EXPECT_EQ(popup.scrollRect->mCurrentIndex, c.opensOn);
    close(popup);
  }
}

TEST_F(RewardsTest, LockedClaimableAndClaimedBundlesEachShowTheirForm) {
  // Chapters 1 and 2 are cleared and bundle 0 is claimed, so the popup opens on bundle 1, the one
  // that can be claimed.
  setBest(301);
  ProgressionRewardHelper::setClaimedReward(0);
  PopupProgressionReward& popup = open();
  ASSERT_EQ(popup.selectingIndex, 1);
  EXPECT_TRUE(shown(popup.buttonClaim)) << "chapter 2's bundle is claimable";
  EXPECT_EQ(popup.textMission->text, "Clear Chapter 2");
  EXPECT_EQ(slotsShown(popup), 2) << "gold and diamonds";

  popup.scrollRect->GotoInt(0, false);
  // No frame runs in between: the forms have to change within the jump itself.
  EXPECT_FALSE(shown(popup.buttonClaim));
  EXPECT_TRUE(popup.nodeClaim->itemNegative->activeInHierarchy()) << "claimed";

  // Chapter 10 is far from cleared, so its bundle shows the locked form.
  popup.scrollRect->GotoInt(9, false);
  EXPECT_FALSE(popup.nodeUnlocked->itemPositive->activeSelf());
  EXPECT_TRUE(popup.nodeUnlocked->itemNegative->activeSelf());
  EXPECT_EQ(popup.textLocked->text, "Clear Chapter 10 to claim");
  EXPECT_EQ(slotsShown(popup), 4);

  // A position equal to the number of bundles has no bundle: nothing is read or changed.
  popup.OnScrollEnd(popup.maxItemCount, *popup.scrollRect->getItem(9));
  EXPECT_EQ(popup.selectingIndex, 9);
  EXPECT_EQ(popup.textMission->text, "Clear Chapter 10");
}

TEST_F(RewardsTest, AClaimIsStoredThenPaidOnceIntoThePopupsOwnCounters) {
  setBest(201);
  const std::int32_t gold = GoldHelper::gold(), hints = HintHelper::hints(), keys = ChestKeyHelper::gKeys();
  PopupProgressionReward& popup = open();
  ASSERT_TRUE(shown(popup.buttonClaim));
  // While the popup is open, the current counter has to be the popup's and not the one of Home.
  UIGoldDirector* counter = UIGoldDirector::instance();
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(counter->gameObject().transform().isChildOf(popup.transform()))
      << "the coins fly to the popup's own counter, above its backdrop";
  stageuitest::tap(*home.world, popup.buttonClaim);
  EXPECT_TRUE(ProgressionRewardHelper::isClaimedReward(0));
  EXPECT_EQ(GoldHelper::gold(), gold + 500);
  EXPECT_EQ(HintHelper::hints(), hints + 1);
  EXPECT_EQ(ChestKeyHelper::gKeys(), keys + 1);
  EXPECT_FALSE(popup.scrollRect->UseDrag()) << "the list waits for the effects";
  // The button is hidden after the claim and cannot be tapped, so the handler is called directly
  // to show that it refuses by itself.
  popup.onClickButtonClaim();
  EXPECT_EQ(GoldHelper::gold(), gold + 500) << "a second claim pays nothing";
  // The effects last a little over three seconds at most; then the list can be dragged again.
  home.world->stepSeconds(3.2f);
  EXPECT_TRUE(popup.scrollRect->UseDrag());
  EXPECT_FALSE(popup.scrollRect->getItem(0)->nodeClaim->itemPositive->activeSelf()) << "its mark is gone";
}

TEST_F(RewardsTest, APopupKeptFromAnEarlierOpeningReadsTheProgressAgain) {
  PopupProgressionReward& first = open();
  EXPECT_FALSE(shown(first.buttonClaim)) << "nothing earned yet";
  close(first);
  setBest(201);  // chapter 1 cleared while the game runs
  // Changing the progress tells the page nothing, so the badge is asked to read it again.
  PageViewWorld::instance->refreshIconNotiProgressionChest();
  EXPECT_TRUE(PageViewWorld::instance->iconNotiProgressionChest->activeSelf());
  PopupProgressionReward& again = open();
  EXPECT_EQ(&again, &first) << "the same cached popup";
  // 201 lies in chapter 2, so one chapter is cleared; a value kept from the first opening would
  // still be 0.
  EXPECT_EQ(again.maxChapterCleared, 1);
  EXPECT_TRUE(shown(again.buttonClaim)) << "the bundle cleared since can be claimed";
  stageuitest::tap(*home.world, again.buttonClaim);
  home.world->stepSeconds(4);
  close(again);
  PageViewWorld::instance->refreshIconNotiProgressionChest();
  EXPECT_FALSE(PageViewWorld::instance->iconNotiProgressionChest->activeSelf());
}

}  // namespace
