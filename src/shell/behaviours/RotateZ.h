#pragma once
// Spins an object about its own up axis.

#include "engine/core/Component.h"

/// Turns the object about its own up axis by `speed` degrees per second.
class RotateZ : public engine::Component {
  ENGINE_COMPONENT(RotateZ)
 public:
  /// Degrees per second.
  float speed = 0;

 protected:
  /// Turns by speed times the frame's time.
  void update() override;
};
