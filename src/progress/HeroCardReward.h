#pragma once
// One line of a chest's result: some cards of one hero.

#include <cstdint>
#include <utility>

#include "progress/HeroInfo.h"

/// `numCards` cards of the hero `heroInfo`.
struct HeroCardReward {
  /// The hero whose cards they are.
  HeroInfo heroInfo;
  /// How many cards.
  std::int32_t numCards = 0;

  /// Both values in declaration order.
  HeroCardReward(HeroInfo heroInfo_, std::int32_t numCards_)
      : heroInfo(std::move(heroInfo_)), numCards(numCards_) {}
};
