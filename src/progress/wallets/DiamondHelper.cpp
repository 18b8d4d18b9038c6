/*
 * Passes diamond reads and updates to one shared StoredBalance, which loads itself on first use if
 * initDiamonds() has not run, and hands out a fixed list of packs.
 */
#include "progress/wallets/DiamondHelper.h"

#include "progress/wallets/StoredBalance.h"

namespace {

StoredBalance& balance() {
  static StoredBalance diamonds{DiamondHelper::KEY_DIAMONDS};
  return diamonds;
}

}  // namespace

std::int32_t DiamondHelper::diamonds() { return balance().value(); }

void DiamondHelper::initDiamonds() { balance().load(); }

void DiamondHelper::update(std::int32_t amount) { balance().add(amount); }

const std::vector<DiamondPack>& DiamondHelper::diamondPacks() {
  static const std::vector<DiamondPack> packs = {DiamondPack(Corvel::Currency::Ad, 30, "Free")};
  return packs;
}
