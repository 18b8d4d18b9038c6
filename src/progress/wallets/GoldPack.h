#pragma once
// A gold pack of the shop: what it pays and what it costs.

#include <cstdint>

#include "ads/Currency.h"

/// Gold for diamonds, or for watching a rewarded video.
struct GoldPack {
  /// How the pack is paid for.
  Corvel::Currency currency = Corvel::Currency::Gold;
  /// Gold paid out.
  std::int32_t amount = 0;
  /// The price in `currency` (0 for a video).
  std::int32_t price = 0;

  /// The three values in declaration order.
  constexpr GoldPack(Corvel::Currency currency_, std::int32_t amount_, std::int32_t price_)
      : currency(currency_), amount(amount_), price(price_) {}
};
