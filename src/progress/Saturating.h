#pragma once
// Counts that are stored: a sum that would pass a 32-bit limit stops at the limit instead of
// wrapping to the other sign.

#include <cstdint>
#include <limits>

/// a + b, held at the 32-bit limits.
inline std::int32_t addSaturated(std::int32_t a, std::int32_t b) {
  std::int32_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
}
