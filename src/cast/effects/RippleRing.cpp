/*
 * Adds up its own age each frame, turns it into a progress from 0 to 1, and sets the object's
 * scale and its material's alpha from that.
 */
#include "cast/effects/RippleRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

// age_ is left out, so a copy made halfway through a spread still begins at 0.
RippleRing::RippleRing(const RippleRing& other)
    : engine::Component(other),
      delay(other.delay),
      duration(other.duration),
      startSize(other.startSize),
      endSize(other.endSize),
      startAlpha(other.startAlpha),
      thickness(other.thickness) {}

float RippleRing::progress() const {
  // Settles a zero duration before the division below: such a ring jumps from 0 to 1 once the
  // delay is over.
  if (age_ <= delay || duration <= 0) return age_ > delay ? 1.0f : 0.0f;
  return engine::clamp01((age_ - delay) / duration);
}

void RippleRing::start() { apply(0); }

void RippleRing::update() {
  age_ += engine::Time::deltaTime();
  apply(progress());
}

void RippleRing::apply(float t) {
  // An eased spread: quick at first, settling as it fades, the way a ripple runs out.
  const float eased = 1 - (1 - t) * (1 - t);
  // Halfway through, eased is 0.75, so the default sizes give 0.5 + 4.5 * 0.75 = 3.875.
  const float size = startSize + (endSize - startSize) * eased;
  transform().setLocalScale({size, thickness, size});
  if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>()) {
    const bool waiting = age_ <= delay;
    renderer->material().color.a = waiting ? 0.0f : startAlpha * (1 - t);
    renderer->setEnabled(!waiting && t < 1);
  }
}
