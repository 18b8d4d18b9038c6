/*
 * Registers a lever with its target on awake and, on the first pull, counts it out and changes its
 * look.
 */
#include "stage/levers/LeverSwitcher.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// The pulled flag is left out on purpose, so it takes its default of false.
LeverSwitcher::LeverSwitcher(const LeverSwitcher& other)
    : engine::Component(other),
      leverTarget(other.leverTarget),
      mesh(other.mesh),
      turnedOffMaterial(other.turnedOffMaterial),
      turnedOnMaterial(other.turnedOnMaterial) {}

void LeverSwitcher::awake() {
  if (leverTarget) leverTarget->increaseNumSwitchers();
}

void LeverSwitcher::remapReferences(const engine::ReferenceMap& map) {
  map.remap(leverTarget);
  map.remap(mesh);
}

void LeverSwitcher::doLever() {
  if (isTurnedOn) return;
  // Marked first: opening the target may drop objects whose own steps run before this returns.
  isTurnedOn = true;
  if (leverTarget) leverTarget->decreaseNumSwitchers();
  if (mesh) mesh->setSharedMaterial(turnedOnMaterial);
  engine::Transform& t = transform();
  // Multiplying on the left turns the lever about the world's vertical axis, whatever its present
  // rotation.
  t.setRotation(engine::Quat::angleAxis(180.0f, engine::Vec3::up()) * t.rotation());
}
