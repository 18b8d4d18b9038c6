#pragma once
// The pieces the cast's effects and projectiles are built from: bursts of particles given by their
// life, speed, size and colour, a single still flash, particle systems on an object or a new child
// of it, and the spread of a ripple ring. Every setting a builder does not name keeps the particle
// system's own default.

#include <string>

#include "cast/effects/RippleRing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

/// Builds effect pieces; static only.
class EffectShapes {
 public:
  EffectShapes() = delete;

  /// A value at a particle's birth and at its death (or the least and the most of a random one).
  struct Span {
    float from = 0;
    float to = 0;
  };
  /// How a ripple ring spreads; see RippleRing.
  struct Ripple {
    float delay = 0;
    float duration = 0.6f;
    float startSize = 0.5f;
    float endSize = 5.0f;
    float startAlpha = 0.8f;
  };

  /// A burst of `count` particles that live `life` seconds (least..most), leave at `speed`
  /// (least..most), and go from size `size.from` and colour `start` to `size.to` and `end`.
  static engine::ParticleSettings burst(int count, Span life, Span speed, Span size, engine::Color start,
                                        engine::Color end);
  /// One still, added particle that lives `life` seconds, untouched by gravity, going from size
  /// `size.from` and colour `start` to `size.to` and `end`.
  static engine::ParticleSettings flash(engine::Color start, engine::Color end, Span size, float life);
  /// A particle system with `settings` on `go`.
  static engine::ParticleSystem& particles(engine::GameObject& go, const engine::ParticleSettings& settings);
  /// A particle system with `settings` on a new child `name` of `parent`, placed at `at`.
  static engine::ParticleSystem& particles(engine::GameObject& parent, std::string name, engine::Vec3 at,
                                           const engine::ParticleSettings& settings);
  /// A ripple ring on `go` (a flat mesh) that spreads as `ripple` says.
  static RippleRing& ripple(engine::GameObject& go, const Ripple& ripple);
};
