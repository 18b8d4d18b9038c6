/*
 * Switches between two objects through their active flags, set opposite to show one form or both
 * off for neither; a form that is not set is skipped.
 */
#include "shell/popups/ItemNode.h"

void ItemNode::setPositive(bool isPositive) {
  if (engine::GameObject* go = itemPositive.get()) go->setActive(isPositive);
  if (engine::GameObject* go = itemNegative.get()) go->setActive(!isPositive);
}

void ItemNode::setInactive() {
  if (engine::GameObject* go = itemPositive.get()) go->setActive(false);
  if (engine::GameObject* go = itemNegative.get()) go->setActive(false);
}

void ItemNode::remapReferences(const engine::ReferenceMap& map) {
  map.remap(itemPositive);
  map.remap(itemNegative);
}
