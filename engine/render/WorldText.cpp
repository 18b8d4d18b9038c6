/*
 * Keeps enabled texts in one shared registry, left on disabling or destruction, and supplies the
 * default style of size 0.5.
 */
#include "engine/render/WorldText.h"

namespace engine {

ComponentRegistry<WorldText>& WorldText::list() {
  static ComponentRegistry<WorldText> registry;
  return registry;
}

TextStyle WorldText::defaultStyle() {
  TextStyle s;
  s.size = 0.5f;
  s.minSize = 0.1f;
  return s;
}

WorldText::~WorldText() { list().remove(slot_); }
void WorldText::onEnable() { list().add(this, slot_); }
void WorldText::onDisable() { list().remove(slot_); }

}  // namespace engine
