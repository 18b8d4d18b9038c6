/*
 * Toggles the active flags of two objects, either of which may be missing. Both setters resolve
 * the defaults again, so they also work before awake or after children are added.
 */
#include "shell/behaviours/TwoStateObject.h"

#include "engine/core/Transform.h"

namespace Corvel {

void TwoStateObject::awake() { resolveDefaults(); }

void TwoStateObject::resolveDefaults() {
  engine::Transform& t = transform();
  if (!obj1 && t.childCount() > 0) obj1.reset(&t.child(0)->gameObject());
  if (!obj2 && t.childCount() > 1) obj2.reset(&t.child(1)->gameObject());
}

void TwoStateObject::setState1() {
  resolveDefaults();
  if (obj1) obj1->setActive(true);
  if (obj2) obj2->setActive(false);
  state = State::State1;
}

void TwoStateObject::setState2() {
  resolveDefaults();
  if (obj1) obj1->setActive(false);
  if (obj2) obj2->setActive(true);
  state = State::State2;
}

// Reads the object's flag rather than `state`, so it is false without obj1 whatever was last set.
bool TwoStateObject::isState1() const { return obj1 && obj1->activeSelf(); }

void TwoStateObject::remapReferences(const engine::ReferenceMap& map) {
  map.remap(obj1);
  map.remap(obj2);
}

}  // namespace Corvel
