#pragma once
// A flat ring or disc of an effect that spreads out and fades away: a ripple on the water, the
// shock ring of a burst. It scales its object across the ground plane and fades the colour of the
// mesh renderer on the same object, after an optional delay.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Spreads and fades its object's mesh over `duration` seconds.
class RippleRing : public engine::Component {
  ENGINE_COMPONENT(RippleRing)
 public:
  RippleRing() = default;
  /// Copies the settings; the copy starts from the beginning.
  RippleRing(const RippleRing& other);

  /// Seconds before the ring appears.
  float delay = 0;
  /// Seconds from appearing to vanishing.
  float duration = 0.6f;
  /// Width across the ground when it appears.
  float startSize = 0.5f;
  /// Width across the ground when it has faded out.
  float endSize = 5.0f;
  /// Opacity when it appears; it fades to nothing.
  float startAlpha = 0.8f;
  /// Thickness of the ring (its height), kept while it spreads.
  float thickness = 0.05f;

  /// How far the ring is through its life, 0..1 (0 also while it waits).
  float progress() const;

 protected:
  /// Takes the ring to its start pose, hidden while it waits.
  void start() override;
  /// Spreads and fades the ring.
  void update() override;

 private:
  void apply(float t);

  float age_ = 0;
};
