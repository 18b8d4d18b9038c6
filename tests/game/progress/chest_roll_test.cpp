/*
 * Checks how a chest's contents are drawn and stored: the drop weights behind the draw, the number
 * of heroes and cards in a chest, and the totals left afterwards. Each roll test first builds a
 * seeded world, since the roll and the static Prefs calls depend on it. Cards put into Prefs
 * beforehand decide which heroes count as unlocked, and with that their weights. ChestRoll::roll
 * both returns the rewards and adds their cards to the store, so rolls in one world influence each
 * other unless the store is emptied in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "progress/ChestRoll.h"
#include "progress/GoldenChestDropData.h"
#include "progress/HeroHelper.h"
#include "progress/LegendaryChestDropData.h"
#include "progress/wallets/SavedValues.h"
#include "support/TempDir.h"

namespace {

// A world whose random generator starts from `seed`, with an in-memory store unless `prefsPath`.
engine::WorldConfig seeded(unsigned seed, std::string prefsPath = "") {
  engine::WorldConfig config;
  config.prefsPath = std::move(prefsPath);
  // A fixed seed makes the draws repeatable, so the statistical checks below give the same result
  // on each run.
  config.seed = seed;
  return config;
}

TEST(ChestDropDataTest, TheTwoChestsHaveTheirRangesAndWeights) {
  const GoldenChestDropData golden;
  const LegendaryChestDropData legendary;
  EXPECT_EQ(golden.numHeroRange.min, 2);
  EXPECT_EQ(golden.numHeroRange.max, 4);
  EXPECT_EQ(golden.cardRangePerHero.min, 3);
  EXPECT_EQ(golden.cardRangePerHero.max, 8);
  EXPECT_EQ(legendary.numHeroRange.min, 4);
  EXPECT_EQ(legendary.numHeroRange.max, 6);
  EXPECT_EQ(legendary.cardRangePerHero.min, 6);
  EXPECT_EQ(legendary.cardRangePerHero.max, 12);

  struct Row {
    float basic, goldenLocked, goldenUnlocked, legendaryLocked, legendaryUnlocked;
  };
  // A golden chest uses the basic weight for a locked hero and a tenth of it for an unlocked one.
  // A legendary chest uses the square root of the basic weight, or of a twentieth of it once
  // unlocked: for 100 that is 10 and sqrt(5) = 2.236. The root narrows the gap between common and
  // rare heroes.
  const Row rows[] = {
      {100, 100, 10, 10, 2.2360680f},      {65, 65, 6.5f, 8.0622577f, 1.8027756f},
      {60, 60, 6, 7.7459667f, 1.7320508f}, {50, 50, 5, 7.0710678f, 1.5811388f},
      {30, 30, 3, 5.4772256f, 1.2247449f}, {20, 20, 2, 4.4721360f, 1},
  };
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(golden.getDropWeightForLockedHero(r.basic), r.goldenLocked) << r.basic;
    EXPECT_FLOAT_EQ(golden.getDropWeightForUnlockedHero(r.basic), r.goldenUnlocked) << r.basic;
    EXPECT_FLOAT_EQ(legendary.getDropWeightForLockedHero(r.basic), r.legendaryLocked) << r.basic;
    EXPECT_FLOAT_EQ(legendary.getDropWeightForUnlockedHero(r.basic), r.legendaryUnlocked) << r.basic;
  }
}

// Returned through the base class, so a table row can choose the chest with a bool.
std::unique_ptr<ChestDropData> chest(bool legendary) {
  if (legendary) return std::make_unique<LegendaryChestDropData>();
  return std::make_unique<GoldenChestDropData>();
}

// How often each hero is the first drawn, over many chests opened on the same stored cards.
TEST(ChestRollTest, TheFirstHeroFollowsTheChestsWeightsForEachLockState) {
  struct Case {
    const char* name;
    bool legendary;
    std::map<std::string, int> cards;          // stored before each chest
    std::map<std::string, double> firstShare;  // weight / total weight
  };
  // Divides each weight by the total, working on its own copy of the map. For the golden chest
  // with all heroes locked the total is 325, so h2 is expected first in 100 / 325 = 0.308 of the
  // chests. With h2 and h8 unlocked the total drops to 217 and the share of h2 to 10 / 217 =
  // 0.046.
  auto shares = [](std::map<std::string, double> weights) {
    double total = 0;
    for (const auto& [id, w] : weights) total += w;
    for (auto& [id, w] : weights) w /= total;
    return weights;
  };
  const std::vector<Case> cases = {
      {"golden, all locked",
       false,
       {},
       shares({{"h2", 100}, {"h4", 65}, {"h3", 60}, {"h6", 50}, {"h5", 30}, {"h8", 20}})},
      {"golden, h2 and h8 unlocked",
       false,
       {{"h2", 10}, {"h8", 80}},
       shares({{"h2", 10}, {"h4", 65}, {"h3", 60}, {"h6", 50}, {"h5", 30}, {"h8", 2}})},
      {"legendary, all locked",
       true,
       {},
       shares({{"h2", std::sqrt(100.0)},
               {"h4", std::sqrt(65.0)},
               {"h3", std::sqrt(60.0)},
               {"h6", std::sqrt(50.0)},
               {"h5", std::sqrt(30.0)},
               {"h8", std::sqrt(20.0)}})},
      {"legendary, h2 unlocked",
       true,
       {{"h2", 12}},
       shares({{"h2", std::sqrt(5.0)},
               {"h4", std::sqrt(65.0)},
               {"h3", std::sqrt(60.0)},
               {"h6", std::sqrt(50.0)},
               {"h5", std::sqrt(30.0)},
               {"h8", std::sqrt(20.0)}})},
  };
  // With 8000 chests a share near 0.3 has a standard error of about 0.005, so the tolerance of
  // 0.02 is about four times that. Far fewer chests would need a wider tolerance.
  constexpr int kChests = 8000;
  for (const Case& c : cases) {
    engine::World world(seeded(2024));
    std::map<std::string, double> seen;
    for (int i = 0; i < kChests; ++i) {
      // The roll stores the cards it draws. Without emptying the store each time, heroes would
      // become unlocked along the way and their weights would shift during the count.
      engine::Prefs::DeleteAll();
      for (const auto& [id, n] : c.cards) engine::Prefs::SetInt(SavedValues::collectedCards(id), n);
      const std::vector<HeroCardReward> rewards = ChestRoll::roll(*chest(c.legendary));
      ASSERT_FALSE(rewards.empty());
      // Only the first hero is counted, because later draws in a chest depend on which heroes have
      // already been taken. Adding 1 / 8000 per chest makes the sum a share directly.
      seen[rewards.front().heroInfo.id] += 1.0 / kChests;
    }
    for (const auto& [id, share] : c.firstShare) EXPECT_NEAR(seen[id], share, 0.02) << c.name << ": " << id;
  }
}

TEST(ChestRollTest, AChestHoldsDistinctCardHeroesWithCardsInItsRanges) {
  struct Case {
    bool legendary;
    int minHeroes, maxHeroes, minCards, maxCards;
  };
  const Case cases[] = {{false, 2, 4, 3, 8}, {true, 4, 6, 6, 12}};
  for (const Case& c : cases) {
    engine::World world(seeded(31));
    std::set<int> heroCounts, cardCounts;
    std::set<std::string> allSix;
    for (int i = 0; i < 600; ++i) {
      // The store is not emptied here, so cards pile up and heroes unlock during the 600 chests.
      // The ranges and the rule against duplicates must hold regardless.
      const std::vector<HeroCardReward> rewards = ChestRoll::roll(*chest(c.legendary));
      heroCounts.insert(static_cast<int>(rewards.size()));
      std::set<std::string> ids;
      for (const HeroCardReward& r : rewards) {
        ids.insert(r.heroInfo.id);
        cardCounts.insert(r.numCards);
        EXPECT_EQ(r.heroInfo.pricingStyle, HeroPricingStyle::Card) << r.heroInfo.id;
      }
      EXPECT_EQ(ids.size(), rewards.size()) << "a hero drawn twice";
      // Only a legendary chest can hold six heroes, and six distinct ones must be the whole set of
      // card heroes, which is checked after the loop.
      if (rewards.size() == 6) allSix = ids;
    }
    // Both ends of each range come up, and nothing outside them.
    std::set<int> heroRange, cardRange;
    for (int n = c.minHeroes; n <= c.maxHeroes; ++n) heroRange.insert(n);
    for (int n = c.minCards; n <= c.maxCards; ++n) cardRange.insert(n);
    EXPECT_EQ(heroCounts, heroRange) << (c.legendary ? "legendary" : "golden");
    EXPECT_EQ(cardCounts, cardRange) << (c.legendary ? "legendary" : "golden");
    if (c.legendary) {
      EXPECT_EQ(allSix, (std::set<std::string>{"h2", "h3", "h4", "h5", "h6", "h8"}));
    }
  }
}

TEST(ChestRollTest, CardsAreAddedToTheHeroesDrawnAndNoOthers) {
  engine::World world(seeded(8));
  // h7 and h1 are not among the heroes a chest can draw, so their 3 and 2 cards must come through
  // unchanged. The others start at different counts, which would show a roll that overwrites
  // instead of adding.
  const std::map<std::string, int> before = {{"h2", 4}, {"h4", 19}, {"h5", 51}, {"h7", 3}, {"h1", 2}};
  for (const auto& [id, n] : before) engine::Prefs::SetInt(SavedValues::collectedCards(id), n);

  const std::vector<HeroCardReward> rewards = ChestRoll::roll(LegendaryChestDropData());
  std::map<std::string, int> gained;
  for (const HeroCardReward& r : rewards) gained[r.heroInfo.id] += r.numCards;
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    const auto was = before.find(hero.id);
    const int start = was == before.end() ? 0 : was->second;
    // For a hero that was not drawn, the lookup in gained yields 0, so the same line also checks
    // that its count has not changed.
    EXPECT_EQ(HeroHelper::getCollectedCards(hero.id), start + gained[hero.id]) << hero.id;
  }
}

TEST(ChestRollTest, EveryHeroUnlockedStillFillsAGoldenChest) {
  engine::World world(seeded(3));
  for (const HeroInfo& hero : HeroHelper::getListHeroUnlockedByCard())
    engine::Prefs::SetInt(SavedValues::collectedCards(hero.id), hero.priceValue);
  const std::vector<HeroCardReward> rewards = ChestRoll::roll(GoldenChestDropData());
  EXPECT_GE(rewards.size(), 2u);
  EXPECT_LE(rewards.size(), 4u);
}

TEST(ChestRollTest, CardCountsStopAtTheIntLimit) {
  engine::World world(seeded(21));
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  for (const HeroInfo& hero : HeroHelper::getListHeroUnlockedByCard())
    engine::Prefs::SetInt(SavedValues::collectedCards(hero.id), kMax - 2);
  const std::vector<HeroCardReward> rewards = ChestRoll::roll(LegendaryChestDropData());
  ASSERT_FALSE(rewards.empty());
  for (const HeroCardReward& r : rewards) {
    EXPECT_EQ(HeroHelper::getCollectedCards(r.heroInfo.id), kMax) << r.heroInfo.id;
    EXPECT_GE(r.numCards, 6) << "the chest still shows the cards it drew";
  }
}

TEST(ChestRollTest, TheCardsReachTheFileInOneFlushAfterTheLastCard) {
  testsupport::TempDir dir("chest");
  const std::string file = dir.file("prefs.sqlite3");
  std::vector<HeroCardReward> rewards;
  {
    // The world lives in an inner block, so it is closed before the file is opened again below.
    // The rewards are declared outside the block because they are needed afterwards.
    engine::World world(seeded(12, file));
    // Adding cards alone does not reach the file: the chest's one flush does.
    HeroHelper::updateCollectedCards("h2", 1);
    // A default of -1 cannot be mistaken for a stored count, so it proves that the key is still
    // missing from the file.
    EXPECT_EQ(engine::Prefs(file).getInt(SavedValues::collectedCards("h2"), -1), -1);
    rewards = ChestRoll::roll(GoldenChestDropData());
  }
  engine::Prefs reopened(file);
  // Starts with the single card added by hand. If the chest drew h2 as well, its cards are added
  // on top, so the file must hold both amounts in one total.
  std::map<std::string, int> expected = {{"h2", 1}};
  for (const HeroCardReward& r : rewards) expected[r.heroInfo.id] += r.numCards;
  for (const auto& [id, n] : expected)
    EXPECT_EQ(reopened.getInt(SavedValues::collectedCards(id), -1), n) << id;
}

}  // namespace
