#pragma once
// Makes an object pulse between its size and `scale` times its size.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Corvel {

/// Pulses the local scale: each `duration` it eases from one end of 1..`scale` to the other.
class ScalerLoop : public engine::Component {
  ENGINE_COMPONENT(ScalerLoop)
 public:
  /// The far end of the pulse, as a factor of the start scale.
  float scale = 1.1f;
  /// Seconds of one half of the pulse.
  float duration = 0.5f;
  /// True while growing towards `scale`.
  bool isScaleUp = false;
  /// The local scale when created.
  engine::Vec3 startScale{1, 1, 1};
  /// Seconds into the current half.
  float timer = 0;

 protected:
  /// Remembers the local scale the pulse is relative to.
  void awake() override;
  /// Advances the pulse by the frame's time.
  void update() override;
};

}  // namespace Corvel
