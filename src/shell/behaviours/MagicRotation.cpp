/*
 * Scales rotateVector by the frame time, so 90 on one axis gives a quarter turn per second at any
 * frame rate.
 */
#include "shell/behaviours/MagicRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Corvel {

void MagicRotation::update() {
  transform().rotate(rotateVector * engine::Time::deltaTime(),
                     rotateSpace == RotateSpace::Local ? engine::Space::Self : engine::Space::World);
}

}  // namespace Corvel
