#pragma once
// The object tags of a stage board. Each object carries exactly one tag; tags compare exactly and
// case-sensitively.

#include <string_view>

/// Tag constants; never instantiated.
class Constant {
 public:
  Constant() = delete;

  /// Ordinary objects: ground, decorations, a sinking block after it has sunk.
  static constexpr std::string_view UNTAGGED = "Untagged";
  /// Enemies.
  static constexpr std::string_view TAG_ENEMY = "Enemy";
  /// The hero.
  static constexpr std::string_view TAG_HERO = "Player";
  /// Walls, and sinking blocks before they sink.
  static constexpr std::string_view TAG_WALL = "Wall";
  /// Levers.
  static constexpr std::string_view TAG_LEVER = "Lever";
  /// Weapon pickups.
  static constexpr std::string_view TAG_WEAPON = "Weapon";
};
