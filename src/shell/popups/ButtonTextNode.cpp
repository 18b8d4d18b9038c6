/*
 * Drives two alternative button objects through their active flags, skipping a form that is not
 * set. No state is stored here, so the flags are the only record of which form shows.
 */
#include "shell/popups/ButtonTextNode.h"

void ButtonTextNode::setText(const std::string& text) {
  if (ButtonText* b = buttonPositive.get()) b->setText(text);
  if (ButtonText* b = buttonNegative.get()) b->setText(text);
}

void ButtonTextNode::setPositive(bool isPositive) {
  if (ButtonText* b = buttonPositive.get()) b->setActive(isPositive);
  if (ButtonText* b = buttonNegative.get()) b->setActive(!isPositive);
}

void ButtonTextNode::setInactive() {
  if (ButtonText* b = buttonPositive.get()) b->setActive(false);
  if (ButtonText* b = buttonNegative.get()) b->setActive(false);
}

// False covers three cases: the negative form shows, both are hidden, or no positive button is
// set.
bool ButtonTextNode::isPositive() const {
  const ButtonText* b = buttonPositive.get();
  return b && b->activeSelf();
}

void ButtonTextNode::remapReferences(const engine::ReferenceMap& map) {
  map.remap(buttonPositive);
  map.remap(buttonNegative);
}
