#pragma once
// Keeps a demo object turning about its vertical axis, and optionally replays a particle burst on
// the same object every few seconds.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace examples {

class DemoMotion : public engine::Component {
  ENGINE_COMPONENT(DemoMotion)
 public:
  /// Degrees per second about the local up axis.
  float spinSpeed = 0;
  /// Seconds between bursts of the object's ParticleSystem (0: never).
  float burstEvery = 0;

 protected:
  void update() override;

 private:
  float sinceBurst_ = 0;
};

}  // namespace examples
