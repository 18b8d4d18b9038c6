/*
 * Passes gold reads and updates to one shared StoredBalance, and works out stage rewards and the
 * pack list without touching it.
 */
#include "progress/wallets/GoldHelper.h"

#include "progress/wallets/StoredBalance.h"

namespace {

StoredBalance& balance() {
  static StoredBalance gold{GoldHelper::KEY_GOLDS};
  return gold;
}

}  // namespace

std::int32_t GoldHelper::gold() { return balance().value(); }

void GoldHelper::initGolds() { balance().load(); }

void GoldHelper::update(std::int32_t amount) { balance().add(amount); }

// The integer division comes first and drops the last two digits: stages 100 to 199 all give 1 *
// 50 + 50 = 100, and stage 99 gives 50.
std::int32_t GoldHelper::calculateRewards(std::int32_t stageIndex) { return stageIndex / 100 * 50 + 50; }

const std::vector<GoldPack>& GoldHelper::goldPacks() {
  using Corvel::Currency;
  static const std::vector<GoldPack> packs = {
      GoldPack(Currency::Ad, 500, 0),           GoldPack(Currency::Diamond, 1000, 100),
      GoldPack(Currency::Diamond, 5000, 475),   GoldPack(Currency::Diamond, 10000, 900),
      GoldPack(Currency::Diamond, 50000, 4250), GoldPack(Currency::Diamond, 100000, 8000),
  };
  return packs;
}
