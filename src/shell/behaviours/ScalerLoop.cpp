/*
 * Scales from startScale, captured once in awake, so rounding never accumulates over the pulses.
 */
#include "shell/behaviours/ScalerLoop.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Corvel {

void ScalerLoop::awake() { startScale = transform().localScale(); }

void ScalerLoop::update() {
  timer += engine::Time::deltaTime();
  const float from = isScaleUp ? 1.0f : scale;
  const float to = isScaleUp ? scale : 1.0f;
  // Halfway through growth to 1.1 the factor is 1.05; a duration of zero skips the division and
  // jumps to the end.
  const float factor = engine::lerp(from, to, engine::clamp01(duration > 0 ? timer / duration : 1.0f));
  transform().setLocalScale(startScale * factor);
  if (timer > duration) {
    timer = 0;
    isScaleUp = !isScaleUp;
  }
}

}  // namespace Corvel
