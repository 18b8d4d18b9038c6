#pragma once
// The golden chest: 2 to 4 heroes, 3 to 8 cards each; an unlocked hero drops a tenth as often.

#include "progress/ChestDropData.h"

/// The drop rules of the golden chest.
class GoldenChestDropData : public ChestDropData {
 public:
  /// The golden chest's ranges.
  GoldenChestDropData();

  /// The base weight itself.
  float getDropWeightForLockedHero(float basic) const override;
  /// A tenth of the base weight.
  float getDropWeightForUnlockedHero(float basic) const override;
};
