#pragma once
// The coins that fly from the board to the gold counter when a stage pays. The gold counter
// registers the flight when it wakes, so the stage needs nothing of the counter itself.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

/// The gold collect effect as the stage sees it; static only.
class StageCoinFlight {
 public:
  StageCoinFlight() = delete;

  /// Flies coins for `amount` gold from `worldPos` (a point of the display's world) to the counter
  /// on top, when one lives; empty until a counter has registered.
  static inline std::function<void(engine::Vec3 worldPos, std::int32_t amount)> show;
};
