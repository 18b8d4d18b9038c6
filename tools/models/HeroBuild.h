#pragma once
// The colours and proportions of a hero's body, which HeroRig builds.

#include "engine/core/Math.h"

/// The colours and proportions of one hero's body.
struct HeroBuild {
  /// Face and hands.
  engine::Color skin = engine::Color::hex(0xF2C79B);
  /// Torso and sleeves.
  engine::Color shirt = engine::Color::hex(0x3B6FB6);
  /// Legs.
  engine::Color trousers = engine::Color::hex(0x37474F);
  /// Feet.
  engine::Color boots = engine::Color::hex(0x4E342E);
  /// The belt round the waist.
  engine::Color belt = engine::Color::hex(0x5D4037);
  /// Width of the torso and shoulders (1: an ordinary build).
  float bulk = 1.0f;
  /// Size of the head (1: the usual big head of the cast).
  float headSize = 1.0f;
  /// Eyes drawn on the face; a masked or helmeted face leaves them out.
  bool eyes = true;
};
