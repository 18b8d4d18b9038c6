#pragma once
// The currencies a reward can be paid in.

#include <cstdint>

/// What a reward pays.
enum class RewardType : std::int32_t {
  Diamond = 0,
  Gold = 1,
  KeyGold = 2,       // a golden chest key
  KeyLegendary = 3,  // a legendary chest key
  Hint = 4,
};
