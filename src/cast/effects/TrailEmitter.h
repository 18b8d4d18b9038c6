#pragma once
// The trail of a magic projectile: a stream of particles left behind in the world as the projectile
// flies. When the strike detaches the trail from the projectile, it stops emitting and lets the
// particles already out fade where they are.

#include "engine/core/Component.h"

/// Stops the particle stream on its object once the object has no parent.
class TrailEmitter : public engine::Component {
  ENGINE_COMPONENT(TrailEmitter)
 public:
  TrailEmitter() = default;
  /// Copies nothing but the component's own settings.
  TrailEmitter(const TrailEmitter& other) = default;

 protected:
  /// Starts watching the object's transform.
  void awake() override;
  /// Stops the stream when the trail has been let go.
  void onTransformChanged() override;
};
