#pragma once
// How a shop pack is paid for.

#include <cstdint>

namespace Corvel {

/// The price kind of a pack: `Ad` means watching a rewarded video; the others are wallets.
enum class Currency : std::int32_t { Ad = 0, Gold = 1, Diamond = 2 };

}  // namespace Corvel
