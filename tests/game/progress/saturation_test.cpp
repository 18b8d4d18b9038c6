// Balances and card counts are stored sums: one that would pass a 32-bit limit stops at the limit
// and is saved so, instead of wrapping to the other sign. Negative balances stay allowed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Ties a stored key to the functions that load, change and read its balance, so that one loop can
// run the same sums on every wallet listed.
struct Wallet {
  const char* key;
  std::function<void()> init;
  std::function<void(std::int32_t)> update;
  std::function<std::int32_t()> balance;
};

// The list is built on the first call and kept. Both chest keys share one init but have their own
// key, update and balance.
const std::vector<Wallet>& wallets() {
  static const std::vector<Wallet> list = {
      {GoldHelper::KEY_GOLDS, GoldHelper::initGolds, GoldHelper::update, GoldHelper::gold},
      {DiamondHelper::KEY_DIAMONDS, DiamondHelper::initDiamonds, DiamondHelper::update,
       DiamondHelper::diamonds},
      {HintHelper::KEY_HINTS, HintHelper::init, HintHelper::update, HintHelper::hints},
      {ChestKeyHelper::KEY_GOLDEN, ChestKeyHelper::init, ChestKeyHelper::updateGoldenKey,
       ChestKeyHelper::gKeys},
      {ChestKeyHelper::KEY_LEGENDARY, ChestKeyHelper::init, ChestKeyHelper::updateLegendaryKey,
       ChestKeyHelper::lKeys},
  };
  return list;
}

struct SumRow {
  std::int32_t start;
  std::int32_t amount;
  std::int32_t expected;
};

// Each row is start, amount and expected balance. 2147483600 + 110 is 63 above the upper limit, so
// it is held at 2147483647. kMax + kMin is -1, which fits, so opposite extremes must give the
// exact sum.
const SumRow kSums[] = {
    {2147483600, 110, kMax},  // the reported wrap: 110 gold on 2147483600
    {kMax, 1, kMax},         {kMax - 5, 5, kMax}, {kMin + 50, -110, kMin}, {kMin, -1, kMin},
    {10, -30, -20},          {-20, 30, 10},       {kMax, kMin, -1},        {kMin, kMax, -1},
};

TEST(StoredSums, WalletsStopAtTheLimitsAndSaveTheHeldValue) {
  for (const Wallet& wallet : wallets()) {
    for (const SumRow& row : kSums) {
      SCOPED_TRACE(std::string(wallet.key) + ": " + std::to_string(row.start) + " + " +
                   std::to_string(row.amount));
      engine::World world;
      // The start value must be stored before init, which loads the balance from the store.
      world.prefs().setInt(wallet.key, row.start);
      wallet.init();
      wallet.update(row.amount);
      EXPECT_EQ(wallet.balance(), row.expected);
      // The default 12345 matches no expected result, so a key that was not saved fails the check.
      EXPECT_EQ(world.prefs().getInt(wallet.key, 12345), row.expected);
    }
  }
}

TEST(StoredSums, CardCountsStopAtTheUpperLimit) {
  const SumRow rows[] = {{kMax - 2, 10, kMax}, {kMax, 1, kMax}, {9, 3, 12}, {0, kMax, kMax}};
  for (const SumRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.start) + " + " + std::to_string(row.amount));
    engine::World world;
    world.prefs().setInt("collected_cardsh2", row.start);
    // No init is needed first: the count is taken from the store when it is updated. The row 9 + 3
    // shows that ordinary sums stay exact.
    HeroHelper::updateCollectedCards("h2", row.amount);
    EXPECT_EQ(HeroHelper::getCollectedCards("h2"), row.expected);
    EXPECT_EQ(world.prefs().getInt("collected_cardsh2", -1), row.expected);
  }
}

}  // namespace
