/*
 * Enrols enabled billboards in one registry shared by all worlds, and takes them out again on
 * disable or destruction.
 */
#include "engine/render/BillboardRenderer.h"

namespace engine {

ComponentRegistry<BillboardRenderer>& BillboardRenderer::list() {
  static ComponentRegistry<BillboardRenderer> registry;
  return registry;
}

BillboardRenderer::~BillboardRenderer() { list().remove(slot_); }
void BillboardRenderer::onEnable() { list().add(this, slot_); }
void BillboardRenderer::onDisable() { list().remove(slot_); }

}  // namespace engine
