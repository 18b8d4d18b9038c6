/*
 * Answers the collect director's questions about hints: the count to show and, clamped to the
 * limit, how many icons fly.
 */
#include "stage_ui/UIHintDirector.h"

#include <algorithm>

#include "progress/wallets/HintHelper.h"

std::int32_t UIHintDirector::walletValue() const { return HintHelper::hints(); }

int UIHintDirector::iconCount(std::int32_t amount) const { return std::clamp(amount, 0, MAX_ICONS); }

void UIHintDirector::remapReferences(const engine::ReferenceMap& map) {
  Corvel::CollectDirector<UIHintDirector>::remapReferences(map);
  map.remap(iconHint);
}
