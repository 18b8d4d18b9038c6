#pragma once
// The projectiles the heroes shoot, built in code and registered by resource path: arrows and
// crossbow bolts (an Arrow on the root), and magic bolts (a MagicProjectileScript) with their flight
// effect and its trail, the muzzle flash at launch and the burst where they strike. Every effect
// removes itself when it has played.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

/// Registers projectile templates; static only.
class HeroProjectiles {
 public:
  HeroProjectiles() = delete;

  /// The look of an arrow or a bolt.
  struct ArrowStyle {
    /// The shaft.
    engine::Color shaft = engine::Color::hex(0x8D6E63);
    /// The point.
    engine::Color tip = engine::Color::hex(0xCFD8DC);
    /// The feathers at the nock.
    engine::Color fletching = engine::Color::hex(0xE53935);
    /// Length from nock to point.
    float length = 2.6f;
    /// Thickness of the shaft (a bolt is short and thick).
    float thickness = 0.12f;
  };
  /// The colours of a magic bolt and its effects.
  struct MagicStyle {
    /// The bright heart of the bolt and of its flashes.
    engine::Color core = engine::Color::hex(0xE1F5FE);
    /// The glow round the bolt, its trail and its rings.
    engine::Color glow = engine::Color::hex(0x29B6F6);
    /// The sparks it throws.
    engine::Color spark = engine::Color::hex(0x80D8FF);
  };

  /// Name of the trail inside a magic bolt's flight effect.
  static constexpr std::string_view TRAIL = "Trail";

  /// "Heroes/Projectiles/<name>": the projectile template of that name.
  static std::string path(std::string_view name);
  /// "Effects/Magic/<name>/<part>": one effect of a magic bolt (part: Flight, Muzzle or Impact).
  static std::string magicEffectPath(std::string_view name, std::string_view part);

  /// Registers an arrow template under path(name).
  static void registerArrow(engine::Resources& resources, const std::string& name, const ArrowStyle& style);
  /// Registers a magic bolt under path(name) and its three effects under magicEffectPath(name, ...).
  static void registerMagic(engine::Resources& resources, const std::string& name, const MagicStyle& style);
};
