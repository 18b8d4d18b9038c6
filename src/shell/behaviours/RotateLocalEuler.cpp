/*
 * Accumulates the angle in Vector itself, so a preset z is the starting angle.
 */
#include "shell/behaviours/RotateLocalEuler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateLocalEuler::update() {
  Vector.z += speed * engine::Time::deltaTime();
  Vector.x = 0;
  Vector.y = 0;
  transform().setLocalEulerAngles(Vector);
}
