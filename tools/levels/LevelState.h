#pragma once
// Everything that changes while a stage is played, in a small value that the solver hashes: the
// hero's cell, its stars and weapons, which enemies live and where they stand, which levers have
// been pulled and which pickups are gone. Trapdoors and sinking blocks follow from the levers.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "levels/LevelBoard.h"

/// What the hero carries into a stage: its stars, whether it holds the bow besides the sword, and
/// which weapon is selected. A chapter run carries this from stage to stage.
struct LevelEntry {
  /// The hero's stars.
  std::uint16_t stars = 0;
  /// True when the hero holds the bow (the sword is always held).
  bool hasBow = false;
  /// True when the bow is the selected weapon.
  bool bowSelected = false;

  auto operator<=>(const LevelEntry&) const = default;
};

/// One situation of a stage.
struct LevelState {
  /// The hero's cell.
  std::uint8_t hero = 0;
  /// Bit 0: the hero holds the bow; bit 1: the bow is selected.
  std::uint8_t weapons = 0;
  /// The hero's stars.
  std::uint16_t stars = 0;
  /// Bit per enemy: alive.
  std::uint16_t alive = 0;
  /// Bit per lever: pulled.
  std::uint16_t levers = 0;
  /// Bit per weapon pickup: taken by the hero or dropped through a trapdoor.
  std::uint16_t gone = 0;
  /// The cell of each live enemy (a boss: the bottom-left cell of its block); 0 for the dead.
  std::array<std::uint8_t, LevelBoard::kMaxEnemies> enemyCell{};

  bool operator==(const LevelState&) const = default;

  /// The state at the start of a board, entered with `entry`.
  static LevelState start(const LevelBoard& board, const LevelEntry& entry);
  /// The hero's stars and weapons now, as they would carry into the next stage.
  LevelEntry entry() const { return {stars, hasBow(), bowSelected()}; }

  /// True when the hero holds the bow.
  bool hasBow() const { return (weapons & 1u) != 0; }
  /// True when the bow is selected.
  bool bowSelected() const { return (weapons & 2u) != 0; }
  /// Sets the held and selected weapons.
  void setWeapons(bool hasBow, bool bowSelected) {
    weapons = static_cast<std::uint8_t>((hasBow ? 1u : 0u) | (bowSelected ? 2u : 0u));
  }
  /// True when enemy `i` lives.
  bool isAlive(int i) const { return (alive >> i & 1u) != 0; }
  /// Marks enemy `i` dead.
  void kill(int i) {
    alive = static_cast<std::uint16_t>(alive & ~(1u << i));
    enemyCell[static_cast<std::size_t>(i)] = 0;
  }
  /// True when lever `i` has been pulled.
  bool isPulled(int i) const { return (levers >> i & 1u) != 0; }
  /// True when pickup `i` is gone.
  bool isGone(int i) const { return (gone >> i & 1u) != 0; }
  /// True when a target whose levers are `mask` has acted.
  bool acted(std::uint16_t mask) const { return mask != 0 && (levers & mask) == mask; }
};

/// Hash of a LevelState for the solver's tables.
struct LevelStateHash {
  /// A well-mixed hash of every field.
  std::size_t operator()(const LevelState& s) const;
};
