/*
 * Keeps enabled sprites in one shared registry: enabling adds a sprite, and both disabling and
 * destruction remove it through its slot.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

ComponentRegistry<SpriteRenderer>& SpriteRenderer::list() {
  static ComponentRegistry<SpriteRenderer> registry;
  return registry;
}

SpriteRenderer::~SpriteRenderer() { list().remove(slot_); }
void SpriteRenderer::onEnable() { list().add(this, slot_); }
void SpriteRenderer::onDisable() { list().remove(slot_); }

}  // namespace engine
