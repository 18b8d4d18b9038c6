#include "stage_ui/UIGoldDirector.h"

#include "progress/wallets/GoldHelper.h"

std::int32_t UIGoldDirector::walletValue() const { return GoldHelper::gold(); }

int UIGoldDirector::iconCount(std::int32_t amount) const {
  (void)amount;  // gold always bursts in full
  return NUM_ICONS;
}

void UIGoldDirector::remapReferences(const engine::ReferenceMap& map) {
  Corvel::CollectDirector<UIGoldDirector>::remapReferences(map);
  map.remap(iconGold);
}
