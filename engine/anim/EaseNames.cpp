/*
 * Maps ease curves to names and back through one table, where a curve's enum value is its index.
 */
#include "engine/anim/EaseNames.h"

#include <array>

namespace engine {

namespace {

// The order must follow the Ease enum, since both directions use the position alone; swapping two
// names would silently swap two curves in files.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

std::string_view EaseNames::name(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  // A value outside the table gets "Linear" instead of reading past its end.
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> EaseNames::find(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine
