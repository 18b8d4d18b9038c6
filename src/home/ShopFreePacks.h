#pragma once
// The currencies of the shop's free rows, in one table: the day's allowance each row uses, what it
// says when the allowance is used up, how its pack is paid and where the collect effect flies.

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "progress/TimedRewardId.h"

/// What a free row pays in, and says.
struct FreePackCurrency {
  /// The day's allowance of free packs.
  TimedRewardId reward;
  /// The toast once the allowance is used up.
  std::string_view noneLeft;
  /// Puts `amount` in the currency's wallet.
  void (*pay)(std::int32_t amount);
  /// The currency's collect effect of `amount`, flying from `from`.
  void (*showCollecting)(engine::Vec3 from, std::int32_t amount);
};

/// The free rows' currencies; static only.
class ShopFreePacks {
 public:
  ShopFreePacks() = delete;

  /// The free gold row's: timed reward Gold.
  static const FreePackCurrency GOLD;
  /// The free diamond row's: timed reward Diamond.
  static const FreePackCurrency DIAMONDS;
};
