#include "stage_ui/UIGoldDirector.h"

#include "progress/wallets/GoldHelper.h"
#include "stage/StageCoinFlight.h"

void UIGoldDirector::awake() {
  Corvel::CollectDirector<UIGoldDirector>::awake();
  // The flight asks the registry at the time, so it never outlives the counters it reaches.
  StageCoinFlight::show = [](engine::Vec3 worldPos, std::int32_t amount) {
    if (UIGoldDirector* director = UIGoldDirector::instance())
      director->showCollectingFx(worldPos, amount, nullptr);
  };
}

std::int32_t UIGoldDirector::walletValue() const { return GoldHelper::gold(); }

int UIGoldDirector::iconCount(std::int32_t amount) const {
  (void)amount;  // gold always bursts in full
  return NUM_ICONS;
}

void UIGoldDirector::remapReferences(const engine::ReferenceMap& map) {
  Corvel::CollectDirector<UIGoldDirector>::remapReferences(map);
  map.remap(iconGold);
}
