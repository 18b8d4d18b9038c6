// The shop page: every spending handler's balance check and toast, the free rows limited per day,
// the chest keys and their countdowns on the local clock, the page bar's badge, the scrolls to the
// sections, the wheel and the keyboard focus.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <vector>
#include "HomeSupport.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/FakeLocalClock.h"
#include "home/ILvShopDiamondFree.h"
#include "home/ILvShopGoldFree.h"
#include "home/PageViewHero.h"
#include "home/PageViewShop.h"
#include "home/PopupOpenChest.h"
#include "progress/HeroHelper.h"
#include "progress/TimedRewardHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/util/RUtils.h"

namespace {

using stageuitest::isOpen;
using stageuitest::tap;

// The result of fromParts is dereferenced without a check, so the parts must form a real date and
// time.
engine::DateTime at(int y, int mo, int d, int h, int mi = 0) {
  return *engine::DateTime::fromParts(y, mo, d, h, mi);
}

// Adds up the collected cards of the heroes that are unlocked by cards. The sum is 64 bits wide,
// so several large 32-bit counts cannot overflow it.
std::int64_t allCards() {
  std::int64_t sum = 0;
  for (const HeroInfo& hero : HeroHelper::getListHeroUnlockedByCard())
    sum += HeroHelper::getCollectedCards(hero.id);
  return sum;
}

// Opens the home scene and moves to the shop page, with frames in between so that each has time to
// build. The members are public because the press functions and the tables below use them from
// outside the class.
class ShopTest : public ::testing::Test {
 public:
  ShopTest() {
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
    hometest::panel().goToPage(MainUIPanel::PAGE_SHOP_INDEX);
    home.world->stepFrames(40);
  }
  static PageViewShop& shop() { return *PageViewShop::instance; }
  static ShopChestView& chests() { return *shop().shopChestView; }
  // Reads the text of the last toast, whether or not it is still on screen. An empty string
  // therefore means that nothing has been said so far.
  static std::string toast() { return CanvasGlobal::instance->toast->textMessage->text; }
  static bool tabBadge() {
    return hometest::panel().scrollBarItems[MainUIPanel::PAGE_SHOP_INDEX]->iconNotification->activeSelf();
  }
  engine::World& world() { return *home.world; }
  // A failed ASSERT here returns from this helper only, not from the test that called it. Tests
  // that cannot go on after a failed press check HasFatalFailure() themselves.
  void press(const engine::Handle<ButtonText>& item) {
    ASSERT_TRUE(item && item->gameObject().activeInHierarchy()) << "the button is not shown";
    tap(*home.world, item->button);
  }
  // A node has a positive and a negative form. The press goes to the one that applies now, so the
  // same call works for a row with packs left and for a greyed one.
  void press(const engine::Handle<ButtonTextNode>& node) {
    ASSERT_TRUE(node);
    press(node->isPositive() ? node->buttonPositive : node->buttonNegative);
  }
  // The popup cannot be closed before its back button appears, which may take up to 8 seconds. The
  // further 0.7 seconds let it finish closing, so that the next press reaches the page beneath it.
  void closeChestPopup() {
    ASSERT_TRUE(home.stepUntil([] { return stageuitest::popup<PopupOpenChest>()->isButtonBackShown(); }, 8));
    stageuitest::pressBack(*home.world);
    home.world->stepSeconds(0.7f);
    ASSERT_FALSE(isOpen(PopupOpenChest::CLASS_NAME));
  }

  // Declared before the home world, so the shop already reads this fixed time, nine in the
  // morning, while it is being built. Daily limits and countdowns then depend only on the steps a
  // test makes.
  engine::FakeLocalClock clock{at(2026, 12, 25, 9)};
  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

// A spend: the balances before it, the button pressed, and what it leaves.
struct Spend {
  // Also becomes the end of the test's name through spendName, so it must be unique in the table
  // and hold only characters that a test name allows.
  const char* name;
  std::int32_t gold, diamonds;
  // Receives the fixture as an argument because the table is filled before the fixture of any test
  // exists.
  std::function<void(ShopTest&)> pressIt;
  const char* toast;  // empty: bought
  std::int32_t goldAfter, diamondsAfter, hintsGained;
  bool chest;  // a chest popup opens
};

class ShopSpendTest : public ShopTest, public ::testing::WithParamInterface<Spend> {};

TEST_P(ShopSpendTest, ChecksTheBalanceAndSaysWhatIsMissing) {
  const Spend& s = GetParam();
  // The balances start at zero, so adding the row's amounts sets them exactly.
  GoldHelper::update(s.gold);
  DiamondHelper::update(s.diamonds);
  const std::int32_t hints = HintHelper::hints();
  const std::int64_t cards = allCards();
  home.world->stepFrames(2);
  s.pressIt(*this);
  // A press that failed inside the helper would make every check below fail as well, so the test
  // stops here.
  if (HasFatalFailure()) return;
  EXPECT_EQ(toast(), s.toast);
  EXPECT_EQ(GoldHelper::gold(), s.goldAfter);
  EXPECT_EQ(DiamondHelper::diamonds(), s.diamondsAfter);
  EXPECT_EQ(HintHelper::hints(), hints + s.hintsGained);
  EXPECT_EQ(isOpen(PopupOpenChest::CLASS_NAME), s.chest);
  if (s.chest) {
    EXPECT_GT(allCards(), cards) << "the cards are stored as the popup opens";
    ASSERT_NE(PageViewHero::instance, nullptr);
    EXPECT_TRUE(PageViewHero::instance->needToUpdateListHero) << "the hero page is told to rebuild its grid";
    // What the file holds, read by a second store: the price and the cards are both there.
    engine::Prefs file(engine::World::current().prefs().path());
    // A second Prefs opened on the same path sees only what has been written out. A price taken
    // but not yet flushed, or cards held only in memory, would fail here.
    EXPECT_EQ(file.getInt(GoldHelper::KEY_GOLDS, 0), s.goldAfter);
    EXPECT_EQ(file.getInt(DiamondHelper::KEY_DIAMONDS, 0), s.diamondsAfter);
    std::int64_t stored = 0;
    for (const HeroInfo& hero : HeroHelper::getListHeroUnlockedByCard())
      stored += file.getInt("collected_cards" + hero.id, 0);
    EXPECT_EQ(stored, allCards());
    EXPECT_EQ(stageuitest::popup<PopupOpenChest>()->cards.size(),
              static_cast<std::size_t>(stageuitest::popup<PopupOpenChest>()->listReward.size()));
  } else {
    // A refused purchase, or one that is not a chest, must leave the card total as it was.
    EXPECT_EQ(allCards(), cards);
  }
}

void goldChest(ShopTest& t) { t.press(ShopTest::chests().buttonGChestGold); }
void legendaryChest(ShopTest& t) { t.press(ShopTest::chests().buttonLChestDiamond); }
// The row may lie outside the visible part of the list. It is scrolled in first and given half a
// second to settle, since the tap goes to the button's place on the screen.
void goldRow(ShopTest& t, std::size_t i) {
  ShopTest::shop().scrollTo(ShopSection::Gold);
  t.world().stepSeconds(0.5f);
  tap(t.world(), ShopTest::shop().listItemGold[i]->buttonPurchase);
}
void hintRow(ShopTest& t, std::size_t i) {
  ShopTest::shop().scrollTo(ShopSection::Hint);
  t.world().stepSeconds(0.5f);
  tap(t.world(), ShopTest::shop().listItemHint[i]->buttonPurchase);
}
// Spend::pressIt takes only the fixture, so the row index is fixed in these small wrappers.
void goldRow2(ShopTest& t) { goldRow(t, 2); }
void hintRow2(ShopTest& t) { hintRow(t, 2); }
std::string spendName(const ::testing::TestParamInfo<Spend>& p) { return p.param.name; }

// Each price is tried one unit short and then exactly met. At 1499 gold the chest is refused and
// the balance stays; at 1500 it opens and leaves 0. In the same way 475 diamonds become 5000 gold
// and 32000 gold become 20 hints.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ShopSpendTest,
    ::testing::Values(Spend{"goldChestShort", 1499, 0, goldChest, "Not enough gold", 1499, 0, 0, false},
                      Spend{"goldChest", 1500, 0, goldChest, "", 0, 0, 0, true},
                      Spend{"legendaryShort", 0, 499, legendaryChest, "Not enough diamonds", 0, 499, 0,
                            false},
                      Spend{"legendary", 0, 500, legendaryChest, "", 0, 0, 0, true},
                      Spend{"goldPackShort", 0, 474, goldRow2, "Not enough diamonds", 0, 474, 0, false},
                      Spend{"goldPack", 0, 475, goldRow2, "", 5000, 0, 0, false},
                      Spend{"hintPackShort", 31999, 0, hintRow2, "Not enough gold", 31999, 0, 0, false},
                      Spend{"hintPack", 32000, 0, hintRow2, "", 0, 0, 20, false}),
    spendName);

// The amounts and prices shown here are the ones the spending table uses, so a change to a pack
// has to be made in both places.
TEST_F(ShopTest, RowsShowTheirPacks) {
  EXPECT_EQ(shop().listItemGold[2]->textGoldAmount->text, "+5,000");
  EXPECT_EQ(shop().listItemGold[2]->textPrice->text, "475");
  EXPECT_EQ(shop().listItemHint[2]->textHintAmount->text, "x20");
  EXPECT_EQ(shop().listItemHint[2]->textPrice->text, "32,000");
  EXPECT_EQ(chests().buttonGChestGold->textContent->text, "1,500");
  EXPECT_EQ(chests().buttonLChestDiamond->textContent->text, "500");
}

TEST_F(ShopTest, TheFreeGoldPackGivesFiveADayAndTheHandlerItselfRefusesTheSixth) {
  // The cast to a reference throws if the first gold row is of another type, which ends the test
  // instead of letting it press the wrong row.
  auto& row = dynamic_cast<ILvShopGoldFree&>(*shop().listItemGold[0]);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(row.buttonWatchAd->isPositive()) << "pack " << i + 1;
    press(row.buttonWatchAd);
  }
  // Five packs of 500 make 2500, and the same total is expected after both refused attempts below.
  EXPECT_EQ(GoldHelper::gold(), 2500);
  EXPECT_FALSE(row.buttonWatchAd->isPositive()) << "greyed once the day's packs are taken";
  press(row.buttonWatchAd);
  EXPECT_EQ(toast(), "Come back tomorrow for more free gold");
  // The buy handler itself, reached with the positive form still showing (a stale form).
  CanvasGlobal::instance->toast->textMessage->text.clear();
  // Puts the button back into its positive form by hand, so the limit can no longer come from the
  // button's state. The handler has to count the day's packs itself, and it must also grey the
  // button again.
  row.buttonWatchAd->setPositive(true);
  row.onClickButtonPurchase();
  EXPECT_EQ(GoldHelper::gold(), 2500) << "nothing is paid past the allowance";
  EXPECT_EQ(toast(), "Come back tomorrow for more free gold");
  EXPECT_FALSE(row.buttonWatchAd->isPositive());

  // One minute past midnight is enough for a new day, although only about fifteen hours have
  // passed. The row is switched off and on because it reads its allowance when it is shown.
  clock.set(at(2026, 12, 26, 0, 1));
  row.gameObject().setActive(false);
  row.gameObject().setActive(true);
  EXPECT_TRUE(row.buttonWatchAd->isPositive()) << "a new day, read again when the row is shown";
}

// A free row: its button, the wallet it pays, the other wallet, and what a day holds.
struct FreeRow {
  const char* name;
  // A function and not a handle, because the shop page does not exist yet when the table is
  // filled. The wallets are functions for another reason: they have to be read again after each
  // press.
  std::function<engine::Handle<ButtonTextNode>()> button;
  std::function<std::int32_t()> paid, untouched;
  std::int32_t amount;
  int perDay;
  const char* noneLeft;
};

class ShopFreeRowTest : public ShopTest, public ::testing::WithParamInterface<FreeRow> {};

TEST_P(ShopFreeRowTest, PaysItsOwnWalletForEachOfTheDaysPacksAndThenSaysComeBack) {
  const FreeRow& r = GetParam();
  // Both wallets are read first and compared by difference, so the test does not depend on the
  // balances it starts with.
  const std::int32_t paidBefore = r.paid(), untouchedBefore = r.untouched();
  const engine::Handle<ButtonTextNode> button = r.button();
  ASSERT_TRUE(button);
  for (int i = 0; i < r.perDay; ++i) {
    ASSERT_TRUE(button->isPositive()) << "pack " << i + 1;
    press(button);
    // The total is checked after each press, so a pack that pays twice or not at all is reported
    // by its number. The third gold pack, for example, must bring the gain to 3 * 500 = 1500.
    EXPECT_EQ(r.paid(), paidBefore + (i + 1) * r.amount) << "pack " << i + 1;
  }
  EXPECT_FALSE(button->isPositive()) << "greyed once the day's packs are taken";
  EXPECT_EQ(toast(), "") << "nothing said while packs were left";
  press(button);
  EXPECT_EQ(toast(), r.noneLeft);
  EXPECT_EQ(r.paid(), paidBefore + r.perDay * r.amount);
  EXPECT_EQ(r.untouched(), untouchedBefore) << "the other wallet is left alone";
}

// The two rows swap the paid and the untouched wallet, which would expose a row that pays into the
// wrong one. A full day is worth 5 * 500 = 2500 gold or 3 * 30 = 90 diamonds.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopFreeRowTest,
    ::testing::Values(
        FreeRow{
            "Gold",
            [] { return dynamic_cast<ILvShopGoldFree&>(*ShopTest::shop().listItemGold[0]).buttonWatchAd; },
            GoldHelper::gold, DiamondHelper::diamonds, 500, 5, "Come back tomorrow for more free gold"},
        FreeRow{
            "Diamond",
            [] {
              return dynamic_cast<ILvShopDiamondFree&>(*ShopTest::shop().listItemDiamond[0]).buttonWatchAd;
            },
            DiamondHelper::diamonds, GoldHelper::gold, 30, 3, "Come back tomorrow for more free diamonds"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShopTest, TheVideoChestTwiceADayThenTheBadgeFollowsTheKeys) {
  EXPECT_TRUE(tabBadge()) << "two video chests wait";
  for (int i = 0; i < 2; ++i) {
    press(chests().buttonGChestAd);
    ASSERT_TRUE(isOpen(PopupOpenChest::CLASS_NAME));
    // The popup must be closed before the next round, or the second press would not reach the
    // chest button.
    closeChestPopup();
    if (HasFatalFailure()) return;
  }
  EXPECT_FALSE(chests().buttonGChestAd->isPositive());
  EXPECT_FALSE(tabBadge()) << "no video chest and no key left";
  press(chests().buttonGChestAd);
  EXPECT_EQ(toast(), "Come back tomorrow for more free golden chests");
  EXPECT_FALSE(isOpen(PopupOpenChest::CLASS_NAME));

  // The key is added straight to the wallet, so the chest view is told to refresh before the badge
  // and the button text are read.
  ChestKeyHelper::updateLegendaryKey(1);
  chests().updateChestUI();
  EXPECT_TRUE(tabBadge()) << "a stored legendary key";
  EXPECT_EQ(chests().buttonLChestKey->textContent->text, "1/1");
}

// The button counts stored and free keys together: 2 stored and 1 free show "3/1". The first press
// takes a stored key and leaves the free one. After the last stored key is removed, the next press
// has to take the free key, and that starts the seven hours again.
TEST_F(ShopTest, StoredKeysGoFirstAndTheFreeKeyRestartsItsCountdown) {
  // Seven hours and five seconds, so the free key's countdown has certainly run out.
  clock.advance(7 * 3600 + 5);  // the free golden key's timer started with the page
  ChestKeyHelper::updateGoldenKey(2);
  chests().updateChestUI();
  EXPECT_EQ(chests().buttonGChestKey->textContent->text, "3/1");
  EXPECT_FALSE(chests().buttonGChestGold->activeSelf());
  press(chests().buttonGChestKey);
  EXPECT_EQ(ChestKeyHelper::gKeys(), 1);
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(TimedRewardId::GoldenChestKey).rewardCount, 1)
      << "the free key waits while stored keys last";
  closeChestPopup();
  if (HasFatalFailure()) return;
  ChestKeyHelper::updateGoldenKey(-1);
  chests().updateChestUI();
  EXPECT_EQ(chests().buttonGChestKey->textContent->text, "1/1");
  press(chests().buttonGChestKey);
  EXPECT_TRUE(isOpen(PopupOpenChest::CLASS_NAME));
  EXPECT_TRUE(chests().buttonGChestGold->activeSelf()) << "no key left: the gold price again";
  EXPECT_TRUE(chests().itemGKeyCountdown->activeSelf());
  // An exact value can be expected because the fake clock moves only when a test moves it, so no
  // second is lost while frames run.
  EXPECT_EQ(chests().gKeySecondsLeft, 7 * 3600);
  EXPECT_EQ(chests().itemGKeyCountdown->textContent->text,
            "Get free key in <color=#ffab00>" + Corvel::RUtils::standardizeTimer(7 * 3600) + "</color>");
}

TEST_F(ShopTest, TheCountdownRunsOnTheLocalClockAndShowsTheKeyWhenItEnds) {
  const std::string start = chests().itemGKeyCountdown->textContent->text;
  // Game time stands still; only the clock moves.
  engine::Time::setTimeScale(0);
  // Three of the seven hours pass, so four must remain. The 65 frames are a little over a second
  // at 60 frames a second, enough for a display that refreshes once a second.
  clock.advance(3 * 3600);
  home.world->stepFrames(65);
  EXPECT_EQ(chests().itemGKeyCountdown->textContent->text,
            "Get free key in <color=#ffab00>" + Corvel::RUtils::standardizeTimer(4 * 3600) + "</color>");
  // The clock now reads seven in the morning, two hours before the page was opened.
  clock.advance(-5 * 3600);
  home.world->stepFrames(65);
  const std::string back = chests().itemGKeyCountdown->textContent->text;
  EXPECT_EQ(back.find('-'), std::string::npos) << "no negative time after the clock went back: " << back;
  // Makes up those two hours and adds the full seven, so the clock stands at 16:00, exactly when
  // the countdown that began at 9:00 ends.
  clock.advance(2 * 3600 + 7 * 3600);
  home.world->stepFrames(65);
  ASSERT_TRUE(home.stepUntil([] { return chests().buttonGChestKey->activeSelf(); }, 3))
      << "a second after the countdown ends, the key shows";
  EXPECT_EQ(chests().buttonGChestKey->textContent->text, "1/1");
  EXPECT_FALSE(chests().itemGKeyCountdown->activeSelf());
  // The time scale is set through a static call, so it is put back to 1 before the test ends.
  engine::Time::setTimeScale(1);
}

TEST_F(ShopTest, CountersScrollTheShopToTheirSection) {
  struct Case {
    std::function<void()> tapIt;
    ShopSection section;
  };
  const Case cases[] = {{[] { hometest::panel().onClickUIDiamondDirector(); }, ShopSection::Diamond},
                        {[] { hometest::panel().onClickUIGoldDirector(); }, ShopSection::Gold},
                        {[] { hometest::panel().onClickUIHintDirector(); }, ShopSection::Hint},
                        {[] { hometest::panel().showShopChest(); }, ShopSection::Chest}};
  // Starts below zero so that the first section passes the comparison even if it lies at the very
  // top.
  float last = -1;
  for (const Case& c : cases) {
    // Going back to the world page each time means that the tap itself has to bring up the shop,
    // not only scroll it.
    hometest::panel().goToPage(MainUIPanel::PAGE_WORLD_INDEX);
    home.world->stepFrames(10);
    c.tapIt();
    home.world->stepSeconds(0.5f);
    SCOPED_TRACE(static_cast<int>(c.section));
    EXPECT_EQ(hometest::panel().currentPage, MainUIPanel::PAGE_SHOP_INDEX);
    const float y = shop().shopVerticalLayout->anchoredPosition().y;
    EXPECT_NEAR(y, shop().sectionPosition(c.section), 1.0f);
    // The chest section comes last in the table but first in the list, so it is left out of the
    // growing order. The check after the loop expects it at offset 0 instead.
    if (c.section != ShopSection::Chest) {
      EXPECT_GT(y, last) << "each section lies further down";
    }
    last = y;
  }
  EXPECT_NEAR(shop().shopVerticalLayout->anchoredPosition().y, 0, 1.0f);
  // The hint section's heading shows once the list is at its end.
  const float hint = shop().sectionPosition(ShopSection::Hint);
  // The view covers the list from the scroll offset to that offset plus the view's height. The
  // heading lies at minus its local y, and this is the condition that it starts above the view's
  // lower edge, solved for the offset.
  EXPECT_GT(hint, -shop().hintSectionPoint->localPosition().y - shop().scrollRectHeight);
}

TEST_F(ShopTest, TheWheelScrollsTheList) {
  // The point is given in canvas units and multiplied by the scale to get screen pixels, so it
  // stays over the list at any window size.
  const float scale = shop().scrollView->canvasScale();
  const engine::Vec2 over{540 * scale, 900 * scale};
  home.world->input().injectPointerMove(over);
  home.world->input().injectWheel({0, -3});
  home.world->stepFrames(20);
  const float down = shop().shopVerticalLayout->anchoredPosition().y;
  EXPECT_GT(down, 100) << "a turn towards the user moves down the list";
  home.world->input().injectWheel({0, 2});
  home.world->stepFrames(20);
  EXPECT_LT(shop().shopVerticalLayout->anchoredPosition().y, down);
}

TEST_F(ShopTest, TheKeysReachEveryButtonAndKeepItInView) {
  const std::vector<engine::Button*> shown = shop().focusableButtons();
  ASSERT_GE(shown.size(), 13u) << "video chest, gold chest, diamond chest, 1 + 6 + 3 rows";
  std::set<engine::Button*> reached;
  // Measured once, because the view stays in place while only its content scrolls.
  const auto viewCorners = shop().scrollView->rectTransform().worldCorners();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    stageuitest::pressKey(*home.world, engine::Key::Down);
    // Gives the list time to scroll the newly focused button into view before its corners are
    // compared.
    home.world->stepSeconds(0.4f);
    ASSERT_GE(shop().focusedRow, 0);
    // The focused row is an index into the list of focusable buttons, so it is turned into a
    // button before it is recorded.
    engine::Button* b = shop().focusableButtons()[static_cast<std::size_t>(shop().focusedRow)];
    reached.insert(b);
    const auto c = b->rectTransform().worldCorners();
    EXPECT_GE(c[0].y, viewCorners[0].y - 1) << "row " << i << " is inside the list";
    EXPECT_LE(c[2].y, viewCorners[2].y + 1) << "row " << i << " is inside the list";
  }
  // There are as many presses as buttons, so equal sets mean that no press was wasted on a button
  // already visited and none was skipped.
  EXPECT_EQ(reached, std::set<engine::Button*>(shown.begin(), shown.end()));
  // Enter presses the focused button: the last hint row, with too little gold.
  stageuitest::pressKey(*home.world, engine::Key::Enter);
  EXPECT_EQ(toast(), "Not enough gold");
}

}  // namespace
