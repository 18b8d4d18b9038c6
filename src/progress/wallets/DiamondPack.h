#pragma once
// A diamond pack of the shop: how many diamonds it pays and the text shown as its price.

#include <cstdint>
#include <string>
#include <utility>

#include "ads/Currency.h"

/// Diamonds, so far only for watching a rewarded video.
struct DiamondPack {
  /// How the pack is paid for.
  Corvel::Currency currency = Corvel::Currency::Ad;
  /// Diamonds paid out.
  std::int32_t amount = 0;
  /// The text shown as the price.
  std::string price;

  /// The three values in declaration order.
  DiamondPack(Corvel::Currency currency_, std::int32_t amount_, std::string price_)
      : currency(currency_), amount(amount_), price(std::move(price_)) {}
};
