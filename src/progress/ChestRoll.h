#pragma once
// Opening a chest: which heroes' cards it gives and how many, added to the hero registry.
//
// The card heroes go into a weighted bag, each with its locked or unlocked weight as the chest's
// rules give it (lock states are read before any card of this chest is added). The chest then draws
// its number of heroes from the bag without putting them back, and a number of cards for each. The
// cards are added hero by hero (the registry holds each count at the 32-bit limit) and the store is
// flushed once, after the last card.

#include <vector>

#include "progress/ChestDropData.h"
#include "progress/HeroCardReward.h"

/// The static roll of a chest into hero cards.
class ChestRoll {
 public:
  ChestRoll() = delete;

  /// Rolls a chest with `chestDropData`'s rules, adds its cards to the heroes' counts, flushes the
  /// store once and returns the result in draw order.
  static std::vector<HeroCardReward> roll(const ChestDropData& chestDropData);
};
