/*
 * Sets the legendary chest's ranges and weights; a base weight of 100 gives 10 locked, about 2.24
 * unlocked.
 */
#include "progress/LegendaryChestDropData.h"

#include <cmath>

LegendaryChestDropData::LegendaryChestDropData() : ChestDropData({4, 6}, {6, 12}) {}

float LegendaryChestDropData::getDropWeightForLockedHero(float basic) const { return std::sqrt(basic); }

float LegendaryChestDropData::getDropWeightForUnlockedHero(float basic) const {
  return std::sqrt(basic / 20.0f);
}
