// The chest popup: the cards in one or two rows, "UNLOCKED" on a card whose hero the chest
// unlocks, the close button only once every card has flown (or after a timeout when the chest never
// opens), the back key, and a second chest after the first.
#include <gtest/gtest.h>

#include <vector>

#include "HomeSupport.h"
#include "home/ChestOpenAnimator.h"
#include "home/HomePopups.h"
#include "home/PopupOpenChest.h"
#include "progress/HeroHelper.h"

namespace {

using stageuitest::isOpen;

class ChestPopupTest : public ::testing::Test {
 protected:
  ChestPopupTest() {
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
  }
  // A result of `count` heroes with three cards each, as if just rolled and stored.
  static std::vector<HeroCardReward> rewardsOf(std::size_t count) {
    std::vector<HeroCardReward> rewards;
    // The count must not exceed the length of this list; the tests ask for six at most.
    const std::vector<HeroInfo> heroes = HeroHelper::getListHeroUnlockedByCard();
    for (std::size_t i = 0; i < count; ++i) {
      // Cards are added to the store before the reward is listed, because the popup shows the
      // count owned after the chest.
      HeroHelper::updateCollectedCards(heroes[i].id, 3);
      rewards.emplace_back(heroes[i], 3);
    }
    return rewards;
  }
  // Usable once a popup has been shown, since the result is dereferenced directly.
  static PopupOpenChest& popup() { return *stageuitest::popup<PopupOpenChest>(); }
  // Objects asked to be destroyed can still hang on their parent for a while. They are skipped, so
  // a row that is being emptied already counts as empty.
  static std::size_t rowCount(const engine::Handle<engine::Transform>& row) {
    std::size_t n = 0;
    for (int i = 0; i < row->childCount(); ++i)
      if (!row->child(i)->gameObject().isDestroyRequested()) ++n;
    return n;
  }

  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_F(ChestPopupTest, CardsGoInOneRowUpToFourAndInTwoRowsBeyond) {
  struct Case {
    std::size_t size, first, second;
  };
  // Up to four cards stay in one row. Beyond that the first row takes half, rounded down, so five
  // cards split into 2 and 3 and six into 3 and 3.
  for (const Case& c : {Case{2, 2, 0}, Case{3, 3, 0}, Case{4, 4, 0}, Case{5, 2, 3}, Case{6, 3, 3}}) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(PopupOpenChest::firstRowCount(c.size), c.first);
    ASSERT_NE(HomePopups::showPopupOpenChest(ChestKind::Legendary, rewardsOf(c.size)), nullptr);
    home.world->stepFrames(2);
    EXPECT_EQ(rowCount(popup().gridLayout1), c.first);
    // The second row is switched off as a whole when it has no cards, not just left empty.
    EXPECT_EQ(popup().gridLayout2->gameObject().activeSelf(), c.second > 0);
    if (c.second > 0) {
      EXPECT_EQ(rowCount(popup().gridLayout2), c.second);
    }
    // The popup is closed and given time to go before the next size, as all cases share one world
    // and one popup.
    popup().Close();
    home.world->stepSeconds(0.7f);
  }
}

TEST_F(ChestPopupTest, ACardWhoseHeroTheChestUnlocksReadsUnlocked) {
  const std::vector<HeroInfo> heroes = HeroHelper::getListHeroUnlockedByCard();
  const HeroInfo& unlocking = heroes[0];
  const HeroInfo& other = heroes[1];
  // The chest's cards are already counted: the first hero now has its price.
  HeroHelper::updateCollectedCards(unlocking.id, unlocking.priceValue);
  // Four cards are added from a count of 0, which gives the "4/" read below. The reward of 5 on
  // the first card is independent of its stored count and only feeds the "x5" label.
  HeroHelper::updateCollectedCards(other.id, 4);
  std::vector<HeroCardReward> rewards = {HeroCardReward(unlocking, 5), HeroCardReward(other, 4)};
  HomePopups::showPopupOpenChest(ChestKind::Golden, rewards);
  home.world->stepFrames(2);
  ASSERT_EQ(popup().cards.size(), 2u);
  ILvHeroCard& a = *popup().cards[0];
  ILvHeroCard& b = *popup().cards[1];
  EXPECT_EQ(a.textOwnedCards->text, "UNLOCKED");
  EXPECT_TRUE(a.bgUnlocked->activeSelf());
  EXPECT_EQ(a.textRewardCards->text, "x5");
  EXPECT_EQ(b.textOwnedCards->text, "4/" + std::to_string(other.priceValue));
  EXPECT_FALSE(b.bgUnlocked->activeSelf());
  EXPECT_EQ(b.previewHolder->childCount(), 1) << "the hero's card picture";
}

TEST_F(ChestPopupTest, TheBackKeyWaitsForTheCloseButtonWhichComesAfterTheLastCard) {
  HomePopups::showPopupOpenChest(ChestKind::Golden, rewardsOf(3));
  home.world->stepFrames(2);
  EXPECT_FALSE(popup().isButtonBackShown());
  // The back key is tried at about 0.5, 1.5 and 2.5 seconds after the opening, and each time the
  // popup must stay.
  for (float t : {0.5f, 1.0f, 1.0f}) {
    home.world->stepSeconds(t);
    stageuitest::pressBack(*home.world);
    ASSERT_TRUE(isOpen(PopupOpenChest::CLASS_NAME)) << "the back key does nothing before the button";
  }
  ASSERT_TRUE(popup().hasShownUp()) << "the chest opened and the cards flew";
  // Polled for up to 4 seconds instead of waiting a fixed time, so the test does not depend on the
  // exact moment the button appears.
  ASSERT_TRUE(home.stepUntil([] { return popup().isButtonBackShown(); }, 4));
  for (const auto& card : popup().cards) {
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->container->gameObject().activeSelf()) << "every card has flown out";
  }
  stageuitest::pressBack(*home.world);
  home.world->stepSeconds(0.7f);
  EXPECT_FALSE(isOpen(PopupOpenChest::CLASS_NAME)) << "once the button shows, the back key closes";
}

TEST_F(ChestPopupTest, AChestThatNeverOpensStillLetsThePlayerOutAfterATimeout) {
  HomePopups::showPopupOpenChest(ChestKind::Golden, rewardsOf(2));
  // The chest's animation is gone before it reaches its open moment.
  ASSERT_TRUE(popup().currentChest);
  // Disabling the animator stops the chest before it can report that it is open, which leaves the
  // timeout as the only way on.
  popup().currentChest->getComponent<ChestOpenAnimator>()->setEnabled(false);
  // The two waits bracket the timeout: half a second before it the button is still hidden, half a
  // second after it the button shows.
  home.world->stepSeconds(PopupOpenChest::OPEN_TIMEOUT - 0.5f);
  EXPECT_FALSE(popup().isButtonBackShown());
  home.world->stepSeconds(1.0f);
  EXPECT_TRUE(popup().isButtonBackShown()) << "the button shows on the timeout";
  EXPECT_TRUE(popup().hasShownUp()) << "and the cards fly without the chest";
  stageuitest::pressBack(*home.world);
  home.world->stepSeconds(0.7f);
  EXPECT_FALSE(isOpen(PopupOpenChest::CLASS_NAME));
}

TEST_F(ChestPopupTest, ASecondChestStartsWithEmptyRowsAndNoLeftoverChest) {
  HomePopups::showPopupOpenChest(ChestKind::Legendary, rewardsOf(6));
  // Long enough for the cards to be on their way but not finished, so closing has to clear up a
  // flight in progress.
  home.world->stepSeconds(1.5f);
  popup().Close();  // early, during the flight
  home.world->stepSeconds(0.7f);
  EXPECT_EQ(rowCount(popup().gridLayout1), 0u);
  EXPECT_EQ(rowCount(popup().chestHolder), 0u);
  HomePopups::showPopupOpenChest(ChestKind::Golden, rewardsOf(2));
  home.world->stepFrames(2);
  // Six cards came before and two come now: a row left uncleared would show more than two, and the
  // second row would still be on.
  EXPECT_EQ(rowCount(popup().gridLayout1), 2u);
  EXPECT_FALSE(popup().gridLayout2->gameObject().activeSelf());
  // The holder must lose the first chest before it takes the second, or both would stand in the
  // popup.
  EXPECT_EQ(rowCount(popup().chestHolder), 1u) << "one chest, the new one";
  EXPECT_EQ(popup().textTitle->text, "GOLDEN CHEST");
}

}  // namespace
