/*
 * Passes hint reads and updates to one shared StoredBalance and hands out a fixed list of packs.
 */
#include "progress/wallets/HintHelper.h"

#include "progress/wallets/StoredBalance.h"

namespace {

StoredBalance& balance() {
  static StoredBalance hints{HintHelper::KEY_HINTS};
  return hints;
}

}  // namespace

std::int32_t HintHelper::hints() { return balance().value(); }

void HintHelper::init() { balance().load(); }

void HintHelper::update(std::int32_t amount) { balance().add(amount); }

const std::vector<HintPack>& HintHelper::hintPacks() {
  using Corvel::Currency;
  // Bigger packs cost less per hint: 18000 / 10 = 1800 and 32000 / 20 = 1600, against 2000 for
  // one.
  static const std::vector<HintPack> packs = {
      HintPack(Currency::Gold, 1, 2000),
      HintPack(Currency::Gold, 10, 18000),
      HintPack(Currency::Gold, 20, 32000),
  };
  return packs;
}
