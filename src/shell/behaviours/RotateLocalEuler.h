#pragma once
// Spins an object about its local z axis by driving its local Euler angles.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Adds `speed` degrees per second to `Vector`'s z, zeroes its x and y, and applies it as the
/// local Euler angles.
class RotateLocalEuler : public engine::Component {
  ENGINE_COMPONENT(RotateLocalEuler)
 public:
  /// Degrees per second about the local z axis.
  float speed = 0;
  /// The Euler angles applied each frame.
  engine::Vec3 Vector{};

 protected:
  /// Advances the spin by the frame's time.
  void update() override;
};
