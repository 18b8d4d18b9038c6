/*
 * Extends ItemText's set-up and remapping with a button; both overrides must call the base version
 * first.
 */
#include "shell/popups/ButtonText.h"

#include "engine/core/GameObject.h"

void ButtonText::awake() {
  ItemText::awake();
  if (!button) button.reset(gameObject().getComponent<engine::Button>());
}

void ButtonText::remapReferences(const engine::ReferenceMap& map) {
  ItemText::remapReferences(map);
  map.remap(button);
}
