#pragma once
// What a chest gives: how many different heroes, how many cards each, and how the drop weight of a
// hero's cards follows from its base weight and whether it is unlocked yet.

#include "shell/util/MinMaxInt.h"

/// The drop rules of one kind of chest.
class ChestDropData {
 public:
  virtual ~ChestDropData() = default;

  /// How many different heroes the chest gives cards for (both ends included).
  MinMaxInt numHeroRange;
  /// How many cards each of those heroes gets (both ends included).
  MinMaxInt cardRangePerHero;

  /// The weight of a hero still locked, from its base drop weight.
  virtual float getDropWeightForLockedHero(float basic) const = 0;
  /// The weight of a hero already unlocked, from its base drop weight.
  virtual float getDropWeightForUnlockedHero(float basic) const = 0;

 protected:
  /// Rules with these ranges.
  ChestDropData(MinMaxInt numHeroRange_, MinMaxInt cardRangePerHero_)
      : numHeroRange(numHeroRange_), cardRangePerHero(cardRangePerHero_) {}
};
