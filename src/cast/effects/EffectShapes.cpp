/*
 * Turns a few numbers into particle settings, particle systems and ripple rings. A flash is a
 * burst of one with some settings changed, and the overload that takes a parent creates and places
 * a child, then hands over to the one that takes an object. The system or ring is returned by
 * reference, so a caller can still adjust what was not set here.
 */
#include "cast/effects/EffectShapes.h"

#include <utility>

#include "engine/core/Transform.h"

engine::ParticleSettings EffectShapes::burst(int count, Span life, Span speed, Span size, engine::Color start,
                                             engine::Color end) {
  engine::ParticleSettings s;
  s.burstCount = count;
  s.lifetimeMin = life.from;
  s.lifetimeMax = life.to;
  s.speedMin = speed.from;
  s.speedMax = speed.to;
  s.startSize = size.from;
  s.endSize = size.to;
  s.startColor = start;
  s.endColor = end;
  return s;
}

engine::ParticleSettings EffectShapes::flash(engine::Color start, engine::Color end, Span size, float life) {
  // Equal ends make the life exact rather than random, and the zero speed span keeps the particle
  // where it is born.
  engine::ParticleSettings s = burst(1, {life, life}, {0, 0}, size, start, end);
  // Has to be cleared here because burst leaves gravity at the particle system's default.
  s.gravity = {};
  s.additive = true;
  return s;
}

engine::ParticleSystem& EffectShapes::particles(engine::GameObject& go,
                                                const engine::ParticleSettings& settings) {
  auto& system = go.addComponent<engine::ParticleSystem>();
  system.settings = settings;
  return system;
}

engine::ParticleSystem& EffectShapes::particles(engine::GameObject& parent, std::string name, engine::Vec3 at,
                                                const engine::ParticleSettings& settings) {
  engine::GameObject& go = parent.createChild(std::move(name));
  go.transform().setLocalPosition(at);
  return particles(go, settings);
}

RippleRing& EffectShapes::ripple(engine::GameObject& go, const Ripple& ripple) {
  auto& r = go.addComponent<RippleRing>();
  r.delay = ripple.delay;
  r.duration = ripple.duration;
  r.startSize = ripple.startSize;
  r.endSize = ripple.endSize;
  r.startAlpha = ripple.startAlpha;
  return r;
}
