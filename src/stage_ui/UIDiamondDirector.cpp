/*
 * Answers the collect director's questions about diamonds: the balance to show and, clamped to the
 * limit, how many icons fly.
 */
#include "stage_ui/UIDiamondDirector.h"

#include <algorithm>

#include "progress/wallets/DiamondHelper.h"

std::int32_t UIDiamondDirector::walletValue() const { return DiamondHelper::diamonds(); }

int UIDiamondDirector::iconCount(std::int32_t amount) const { return std::clamp(amount, 0, MAX_ICONS); }

void UIDiamondDirector::remapReferences(const engine::ReferenceMap& map) {
  Corvel::CollectDirector<UIDiamondDirector>::remapReferences(map);
  map.remap(iconDiamond);
}
