#pragma once
// The three kinds of advertisement the manager handles.

#include <cstdint>

namespace Corvel {

/// An advertisement format; each one picks its own network service.
enum class AdFormat : std::int32_t { Interstitial = 0, Rewarded = 1, Banner = 2 };

}  // namespace Corvel
