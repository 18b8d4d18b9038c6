#pragma once
// The projectiles the heroes shoot, built in code and registered by resource path: arrows and
// crossbow bolts (an Arrow on the root), and magic bolts (a MagicProjectileScript) with their flight
// effect and its trail, the muzzle flash at launch and the burst where they strike. Every effect
// removes itself when it has played.

#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "progress/HeroProjectileLook.h"

/// Registers projectile templates; static only.
class HeroProjectiles {
 public:
  HeroProjectiles() = delete;

  /// The look of an arrow or a bolt.
  using ArrowStyle = HeroArrowLook;
  /// The colours of a magic bolt and its effects.
  using MagicStyle = HeroMagicLook;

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
