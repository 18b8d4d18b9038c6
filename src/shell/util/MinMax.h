#pragma once
// A float range that draws random values from the current world's generator.

#include "engine/core/Random.h"

/// A float range from `min` to `max`, both included.
struct MinMax {
  /// Lower end, included.
  float min = 0;
  /// Upper end, included.
  float max = 0;

  /// A float in min..max, both ends included.
  float random() const { return engine::Random::Range(min, max); }
};
