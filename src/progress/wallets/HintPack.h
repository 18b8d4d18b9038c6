#pragma once
// A hint pack of the shop and of the buy-hint popup: how many hints it pays and what it costs.

#include <cstdint>

#include "ads/Currency.h"

/// Hints for gold.
struct HintPack {
  /// How the pack is paid for.
  Corvel::Currency currency = Corvel::Currency::Gold;
  /// Hints paid out.
  std::int32_t amount = 0;
  /// The price in `currency`.
  std::int32_t price = 0;

  /// The three values in declaration order.
  constexpr HintPack(Corvel::Currency currency_, std::int32_t amount_, std::int32_t price_)
      : currency(currency_), amount(amount_), price(price_) {}
};
