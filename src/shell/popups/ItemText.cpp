/*
 * Wraps a label so that callers can write its text and toggle the item's object without searching
 * for the label.
 */
#include "shell/popups/ItemText.h"

#include "engine/core/GameObject.h"

void ItemText::awake() {
  if (!textContent) textContent.reset(gameObject().getComponentInChildren<engine::Label>(true));
}

void ItemText::setText(const std::string& text) {
  // The text may be set before awake has run, so the label is looked up here on demand.
  if (!textContent) awake();
  if (engine::Label* label = textContent.get()) label->setText(text);
}

void ItemText::setActive(bool active) { gameObject().setActive(active); }

bool ItemText::activeSelf() const { return gameObject().activeSelf(); }

bool ItemText::activeInHierarchy() const { return gameObject().activeInHierarchy(); }

void ItemText::remapReferences(const engine::ReferenceMap& map) { map.remap(textContent); }
