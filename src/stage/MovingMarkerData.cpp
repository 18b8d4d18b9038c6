/*
 * Resets a plan so a reused record carries nothing over.
 */
#include "stage/MovingMarkerData.h"

void MovingMarkerData::clearData() {
  isDeadStep = false;
  targetObject.reset();
  targetPoint = engine::Vec3{};
  meleeAttackPoint = engine::Vec3{};
}
