#pragma once
// The legendary chest: 4 to 6 heroes, 6 to 12 cards each; square roots flatten the differences
// between heroes, and an unlocked hero counts with a twentieth of its base weight.

#include "progress/ChestDropData.h"

/// The drop rules of the legendary chest.
class LegendaryChestDropData : public ChestDropData {
 public:
  /// The legendary chest's ranges.
  LegendaryChestDropData();

  /// The square root of the base weight.
  float getDropWeightForLockedHero(float basic) const override;
  /// The square root of a twentieth of the base weight.
  float getDropWeightForUnlockedHero(float basic) const override;
};
