#pragma once
// What a network adapter reports about a load or a show.

#include <cstdint>

namespace Corvel {

/// An outcome reported by an adapter through one of its format callbacks.
enum class AdStatus : std::int32_t {
  LoadFailed = 0,
  LoadSucceeded = 1,
  ShowFailed = 2,
  ShowSucceeded = 3,
  Closed = 4,
  Rewarded = 5,
};

}  // namespace Corvel
