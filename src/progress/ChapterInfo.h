#pragma once
// One entry of the chapter table.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "progress/WeaponType.h"

/// A chapter: its display name, its number of stages and the weapons a run of it starts with.
struct ChapterInfo {
  /// Display name: the chapter number as text.
  std::string name;
  /// Number of stages.
  std::int32_t numStages = 0;
  /// Weapons the hero holds at the chapter's first stage.
  std::vector<WeaponType> startWeapons;

  /// The three values in declaration order.
  ChapterInfo(std::string name_, std::int32_t numStages_, std::vector<WeaponType> startWeapons_)
      : name(std::move(name_)), numStages(numStages_), startWeapons(std::move(startWeapons_)) {}
};
