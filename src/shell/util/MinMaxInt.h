#pragma once
// An integer range that draws random values from the current world's generator.

#include "engine/core/Random.h"

/// An integer range from `min` to `max`, both included.
struct MinMaxInt {
  /// Lower end, included.
  int min = 0;
  /// Upper end, included.
  int max = 0;

  /// An integer in min..max, both ends included.
  int random() const { return engine::Random::Range(min, max + 1); }
};

namespace Corvel {
/// The same range under the maker's shared namespace, where older code looks for it.
using ::MinMaxInt;
}  // namespace Corvel
