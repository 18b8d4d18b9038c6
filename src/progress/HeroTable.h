#pragma once
// The one table of the eight heroes, in their fixed order: for each, its record in the game (id,
// name, how it is obtained, price, chest drop weight, talents) and how it looks and fights (whether
// it holds its bow in an idle of its own, how it moves and when its blows land, and what it
// shoots). The hero registry, the models the game loads and the model authoring tool all read it.

#include <span>
#include <string_view>
#include <vector>

#include "progress/HeroInfo.h"
#include "progress/HeroMotion.h"
#include "progress/HeroProjectileLook.h"

/// One hero of the table.
struct HeroRow {
  /// The hero's record: id, name, pricing, price, drop weight and talents.
  HeroInfo info;
  /// True when the hero holds its bow in an idle of its own.
  bool bowIdle = true;
  /// How it moves: its sword blow, shot and fall, and the moments its blows land.
  HeroMotion motion;
  /// What it shoots and how that looks.
  HeroProjectileLook projectile;

  /// True when it shoots a magic bolt rather than an arrow.
  bool shootsMagic() const { return std::holds_alternative<HeroMagicLook>(projectile); }
};

/// The hero table; static only.
class HeroTable {
 public:
  HeroTable() = delete;

  /// How the first hero (h1) moves: the blow 0.3 s into the swing, the arrow 0.35 s into the shot,
  /// and a death of 1 s.
  static constexpr HeroMotion H1_MOTION{.swing = SwingStyle::Chop,
                                        .shot = ShotStyle::Bow,
                                        .fall = FallStyle::Back,
                                        .swordHit = 0.3f,
                                        .bowRelease = 0.35f,
                                        .dieDuration = 1.0f};

  /// Every hero in the table's order (h4 before h3, h6 before h5). Built on first use, never changed.
  static const std::vector<HeroRow>& rows();
  /// The row of hero `id`, or nullptr.
  static const HeroRow* find(std::string_view id);
};
