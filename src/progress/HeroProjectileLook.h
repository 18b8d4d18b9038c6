#pragma once
// How a hero's projectile looks: an arrow or crossbow bolt, or a magic bolt with its effects.

#include <variant>

#include "engine/core/Math.h"

/// The look of an arrow or a bolt.
struct HeroArrowLook {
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
struct HeroMagicLook {
  /// The bright heart of the bolt and of its flashes.
  engine::Color core = engine::Color::hex(0xE1F5FE);
  /// The glow round the bolt, its trail and its rings.
  engine::Color glow = engine::Color::hex(0x29B6F6);
  /// The sparks it throws.
  engine::Color spark = engine::Color::hex(0x80D8FF);
};

/// What a hero shoots: an arrow (or bolt) or a magic bolt, with its look.
using HeroProjectileLook = std::variant<HeroArrowLook, HeroMagicLook>;
