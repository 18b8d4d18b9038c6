/*
 * Supplies ranges and weights that ChestRoll reads through the base class; an unlocked hero's 65
 * becomes 6.5.
 */
#include "progress/GoldenChestDropData.h"

GoldenChestDropData::GoldenChestDropData() : ChestDropData({2, 4}, {3, 8}) {}

float GoldenChestDropData::getDropWeightForLockedHero(float basic) const { return basic; }

float GoldenChestDropData::getDropWeightForUnlockedHero(float basic) const { return basic / 10.0f; }
