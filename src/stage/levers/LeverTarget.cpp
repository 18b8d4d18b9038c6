/*
 * Counts levers in and out: two levers go 2, 1, 0, and 0 calls openPlane.
 */
#include "stage/levers/LeverTarget.h"

LeverTarget::LeverTarget(const LeverTarget& other) : engine::Component(other) {}

void LeverTarget::increaseNumSwitchers() { numSwitchers += 1; }

void LeverTarget::decreaseNumSwitchers() {
  numSwitchers -= 1;
  if (numSwitchers <= 0) openPlane();
}
