/*
 * Switches between a trapdoor's closed and broken looks, and drops what stands on it when it
 * opens.
 */
#include "stage/levers/LeverPlane.h"

#include "board/Constant.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "stage/EffectSpawner.h"
#include "stage/StageFoe.h"

// Relies on the levers having counted themselves in during awake. With a count of 0 it only swaps
// the looks, so destroyToo is not dropped.
void LeverPlane::start() {
  // A trapdoor that no lever points at starts open.
  const bool closed = numSwitchers > 0;
  if (breakedPlane) breakedPlane->setActive(!closed);
  gameObject().setActive(closed);
}

void LeverPlane::remapReferences(const engine::ReferenceMap& map) {
  LeverTarget::remapReferences(map);
  map.remap(destroyToo);
  map.remap(breakedPlane);
}

void LeverPlane::openPlane() {
  destroyTarget();
  gameObject().setActive(false);
  if (breakedPlane) breakedPlane->setActive(true);
}

void LeverPlane::destroyTarget() {
  engine::GameObject* target = destroyToo.get();
  if (!target) return;
  // An enemy falls through its own StageFoe logic instead of being destroyed here.
  if (target->compareTag(Constant::TAG_ENEMY)) {
    if (StageFoe* enemy = target->getComponent<StageFoe>()) enemy->fallDown();
  } else {
    engine::destroy(*target);
  }
  if (boomAndWather) EffectSpawner::spawnFalldown(transform().position());
  // Cleared so that a repeated opening drops nothing twice.
  destroyToo.reset();
}
