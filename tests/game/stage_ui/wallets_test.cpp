// The four wallets: stored under their keys, flushed on every change (a restart reads them back),
// zero updates, the stage gold rule, the pack tables and the table of saved values.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "StageUiSupport.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameProgress.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "progress/wallets/SavedValues.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using stageuitest::freshWallets;

// Checks the saved balances by changing them through the static wallet helpers and reading them
// back both from the helper and straight from engine::Prefs. One row per wallet, holding its key
// and functions, lets the store tests run the same steps over all of them. Tests that touch a
// balance open an engine::World first, since that is where the prefs store comes from, and a
// restart is played by closing one world and opening another on the same file. The remaining tests
// compare the stage gold rule, the shop packs and the table of saved values with rows written out
// by hand.
struct Wallet {
  const char* name;
  const char* key;
  std::function<std::int32_t()> balance;
  std::function<void()> init;
  std::function<void(std::int32_t)> update;
};

// Both kinds of chest key share ChestKeyHelper::init, so a loop over this list runs it twice, and
// the second run must be harmless. The order of the rows matters to the restart test, which works
// out each amount from its position.
const std::vector<Wallet>& wallets() {
  static const std::vector<Wallet> list = {
      {"gold", GoldHelper::KEY_GOLDS, &GoldHelper::gold, &GoldHelper::initGolds, &GoldHelper::update},
      {"diamonds", DiamondHelper::KEY_DIAMONDS, &DiamondHelper::diamonds, &DiamondHelper::initDiamonds,
       &DiamondHelper::update},
      {"hints", HintHelper::KEY_HINTS, &HintHelper::hints, &HintHelper::init, &HintHelper::update},
      {"golden keys", ChestKeyHelper::KEY_GOLDEN, &ChestKeyHelper::gKeys, &ChestKeyHelper::init,
       &ChestKeyHelper::updateGoldenKey},
      {"legendary keys", ChestKeyHelper::KEY_LEGENDARY, &ChestKeyHelper::lKeys, &ChestKeyHelper::init,
       &ChestKeyHelper::updateLegendaryKey},
  };
  return list;
}

// A store on disk, so that a second world opened on it plays the part of the next start of the game.
class WalletStoreTest : public ::testing::Test {
 protected:
  WalletStoreTest() { file = scratch.file("wallets.db"); }
  // Runs after the test's own worlds are gone. The helpers are static and outlive a world, so the
  // balances are reset here for the next test, in a world with the default config so that the file
  // on disk is not used.
  ~WalletStoreTest() override {
    engine::World reset;
    freshWallets();
  }
  // Each call names the same file, so worlds opened one after another share one store.
  engine::WorldConfig config() const {
    engine::WorldConfig c;
    c.prefsPath = file;
    return c;
  }
  testsupport::LogCapture quiet;
  testsupport::TempDir scratch{"wallets"};
  std::string file;
};

TEST_F(WalletStoreTest, AFreshInstallHoldsNothingAndWritesNothingUntilAChange) {
  engine::World world(config());
  freshWallets();
  for (const Wallet& w : wallets()) {
    EXPECT_EQ(w.balance(), 0) << w.name;
    // A balance of 0 must come from the missing key's default and not from a stored 0.
    EXPECT_FALSE(engine::Prefs::HasKey(w.key)) << w.name;
  }
}

TEST_F(WalletStoreTest, EveryChangeIsStoredAndFlushedSoTheNextStartReadsIt) {
  {
    engine::World world(config());
    freshWallets();
    // Each wallet gets its own amount: 3, 13, 23, 33 and 43, which leave 2, 12, 22, 32 and 42
    // after the -1. Two wallets that wrote to the same key would therefore show up as a wrong
    // number.
    std::int32_t amount = 3;
    for (const Wallet& w : wallets()) {
      w.update(amount);
      w.update(-1);
      EXPECT_EQ(w.balance(), amount - 1) << w.name;
      // The fallback of -1 can't be mistaken for a balance, so a key that was never written fails
      // here.
      EXPECT_EQ(engine::Prefs::GetInt(w.key, -1), amount - 1) << w.name;
      amount += 10;
    }
  }  // the store closes here: only flushed changes survive
  engine::World next(config());
  // Starts again from 3 and must grow in the same steps as the loop above to arrive at the same
  // expected balances.
  std::int32_t amount = 3;
  for (const Wallet& w : wallets()) {
    w.init();
    EXPECT_EQ(w.balance(), amount - 1) << w.name << " after a restart";
    amount += 10;
  }
}

TEST_F(WalletStoreTest, AStoredBalanceIsReadBeforeTheFirstChangeEvenWithoutStartUp) {
  {
    engine::World world(config());
    engine::Prefs::SetInt(DiamondHelper::KEY_DIAMONDS, 40);
    // The value is set behind the helper's back, so the flush that an update would do has to be
    // done by hand before the store closes.
    engine::Prefs::Save();
  }
  engine::World world(config());
  DiamondHelper::initDiamonds();  // start-up reads it
  // 40 stored plus 2 gives 42. Had the stored value not been read first, the update would leave 2
  // and overwrite the player's balance.
  DiamondHelper::update(2);
  EXPECT_EQ(DiamondHelper::diamonds(), 42);
}

TEST(WalletTest, AZeroUpdateWritesNothingExceptForTheKeys) {
  testsupport::LogCapture quiet;
  engine::World world;
  freshWallets();
  GoldHelper::update(0);
  DiamondHelper::update(0);
  HintHelper::update(0);
  EXPECT_FALSE(engine::Prefs::HasKey(GoldHelper::KEY_GOLDS));
  EXPECT_FALSE(engine::Prefs::HasKey(DiamondHelper::KEY_DIAMONDS));
  EXPECT_FALSE(engine::Prefs::HasKey(HintHelper::KEY_HINTS));
  // Chest keys differ from the other wallets: an update by 0 still writes, so the key exists
  // afterwards with the value 0.
  ChestKeyHelper::updateGoldenKey(0);
  EXPECT_TRUE(engine::Prefs::HasKey(ChestKeyHelper::KEY_GOLDEN));
  EXPECT_EQ(engine::Prefs::GetInt(ChestKeyHelper::KEY_GOLDEN, -1), 0);
}

TEST(WalletTest, ALegendaryKeyLeavesTheGoldenKeysAsTheyAre) {
  testsupport::LogCapture quiet;
  engine::World world;
  freshWallets();
  ChestKeyHelper::updateGoldenKey(2);
  ChestKeyHelper::updateLegendaryKey(1);
  EXPECT_EQ(engine::Prefs::GetInt(ChestKeyHelper::KEY_GOLDEN, -1), 2);
  EXPECT_EQ(engine::Prefs::GetInt(ChestKeyHelper::KEY_LEGENDARY, -1), 1);
  // Reads both counts back from the store, so the checks below cover what was saved and not just
  // what was in memory.
  ChestKeyHelper::init();
  EXPECT_EQ(ChestKeyHelper::gKeys(), 2);
  EXPECT_EQ(ChestKeyHelper::lKeys(), 1);
}

TEST(WalletTest, GoldSpentDownToZeroIsAllowed) {
  testsupport::LogCapture quiet;
  engine::World world;
  freshWallets();
  GoldHelper::update(2000);
  // Spends exactly what is there, the edge where a balance check written with the wrong comparison
  // would refuse.
  GoldHelper::update(-2000);
  EXPECT_EQ(GoldHelper::gold(), 0);
  EXPECT_EQ(engine::Prefs::GetInt(GoldHelper::KEY_GOLDS, -1), 0);
}

// The chapter is the index divided by 100, without the remainder: 710 is chapter 7, and 7 * 50 +
// 50 = 400. Stages 101 and 108 both give 100, so the stage within the chapter makes no difference.
TEST(WalletTest, TheBaseGoldOfAStageIsFiftyPerChapterPlusFifty) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {101, 100}, {108, 100}, {203, 150}, {605, 350}, {710, 400}};
  for (const auto& [index, gold] : cases) EXPECT_EQ(GoldHelper::calculateRewards(index), gold) << index;
}

TEST(WalletTest, ThePackTablesAreThoseOfTheShop) {
  using Corvel::Currency;
  const auto& hints = HintHelper::hintPacks();
  // An assert, because the loop below uses the same index on hintRows and would read past its end
  // if a pack were added.
  ASSERT_EQ(hints.size(), 3u);
  const std::vector<std::tuple<Currency, std::int32_t, std::int32_t>> hintRows = {
      {Currency::Gold, 1, 2000}, {Currency::Gold, 10, 18000}, {Currency::Gold, 20, 32000}};
  for (std::size_t i = 0; i < hints.size(); ++i)
    EXPECT_EQ(std::make_tuple(hints[i].currency, hints[i].amount, hints[i].price), hintRows[i]) << i;

  const auto& gold = GoldHelper::goldPacks();
  // The pack paid for by watching an ad has a numeric price of 0, and the rest cost diamonds.
  const std::vector<std::tuple<Currency, std::int32_t, std::int32_t>> goldRows = {
      {Currency::Ad, 500, 0},          {Currency::Diamond, 1000, 100},   {Currency::Diamond, 5000, 475},
      {Currency::Diamond, 10000, 900}, {Currency::Diamond, 50000, 4250}, {Currency::Diamond, 100000, 8000}};
  ASSERT_EQ(gold.size(), goldRows.size());
  for (std::size_t i = 0; i < gold.size(); ++i)
    EXPECT_EQ(std::make_tuple(gold[i].currency, gold[i].amount, gold[i].price), goldRows[i]) << i;

  const auto& diamonds = DiamondHelper::diamondPacks();
  ASSERT_EQ(diamonds.size(), 1u);
  EXPECT_EQ(diamonds[0].currency, Currency::Ad);
  EXPECT_EQ(diamonds[0].amount, 30);
  // Here the price is text to show, unlike the numbers in the gold and hint packs, so this pack is
  // checked field by field.
  EXPECT_EQ(diamonds[0].price, "Free");
}

TEST(SavedValuesTest, TheTableListsEveryKeyOnceWithItsKindAndDefault) {
  const std::vector<std::tuple<std::string_view, SavedKind, std::string_view>> expected = {
      {"best_cs_index", SavedKind::Integer, "101"},
      {"selected_chapter", SavedKind::Integer, "1"},
      {"golds", SavedKind::Integer, "0"},
      {"diamonds", SavedKind::Integer, "0"},
      {"hints", SavedKind::Integer, "0"},
      {"golden_key", SavedKind::Integer, "0"},
      {"legendary_key", SavedKind::Integer, "0"},
      {"hero_id", SavedKind::String, "h1"},
      {"collected_cards", SavedKind::Integer, "0"},
      {"hero_unlocked", SavedKind::Integer, "0"},
      {"claimed_progression_reward_{0}", SavedKind::Integer, "0"},
      {"tr_last_claim_timestamp_{0}", SavedKind::Integer, "0"},
      {"tr_remaining_reward_count_{0}", SavedKind::Integer, "0"},
      {"music", SavedKind::Float, "1"},
      {"sound_fx", SavedKind::Float, "1"},
      {"swipe_tutorial", SavedKind::Integer, "0"},
  };
  const auto& table = SavedValues::table();
  ASSERT_EQ(table.size(), expected.size());
  // Rows are compared by position, so moving a row in the table fails here as surely as changing
  // one.
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(std::make_tuple(table[i].key, table[i].kind, table[i].defaultValue), expected[i]) << i;
    // Comparing addresses also proves that keys are unique: with a key listed twice, find would
    // return one row for both and the other would fail.
    EXPECT_EQ(SavedValues::find(table[i].key), &table[i]);
  }
  // Lookup wants the whole key; "gold" is only the start of "golds" and "golden_key".
  EXPECT_EQ(SavedValues::find("gold"), nullptr);
}

// Keys listed with {0} have the item put in its place, while collected_cards and hero_unlocked
// simply get the id appended, so "h2" gives "collected_cardsh2". These strings name data already
// saved, so a tidier form would lose it.
TEST(SavedValuesTest, PerItemKeysAreBuiltWithoutSeparatorsOrFromTheirPattern) {
  EXPECT_EQ(SavedValues::collectedCards("h2"), "collected_cardsh2");
  EXPECT_EQ(SavedValues::heroUnlocked("h7"), "hero_unlockedh7");
  EXPECT_EQ(SavedValues::claimedProgressionReward(0), "claimed_progression_reward_0");
  EXPECT_EQ(SavedValues::claimedProgressionReward(9), "claimed_progression_reward_9");
  EXPECT_EQ(SavedValues::timedRewardLastClaim("GoldenChestKey"), "tr_last_claim_timestamp_GoldenChestKey");
  EXPECT_EQ(SavedValues::timedRewardRemaining("Gold"), "tr_remaining_reward_count_Gold");
}

TEST(SavedValuesTest, TheProgressDefaultsAgreeWithTheTable) {
  testsupport::LogCapture quiet;
  engine::World world;
  freshWallets();
  // The defaults live in two places, as numbers in GameProgress and as text in the table, so the
  // number is turned into text before comparing.
  EXPECT_EQ(std::to_string(GameProgress::bestCSIndex), SavedValues::find("best_cs_index")->defaultValue);
  EXPECT_EQ(std::to_string(GameProgress::selectedChapter),
            SavedValues::find("selected_chapter")->defaultValue);
}

}  // namespace
