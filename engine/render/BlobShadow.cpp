/*
 * Keeps enabled shadows in one registry for all worlds; the destructor's removal leaves no
 * dangling pointer in it.
 */
#include "engine/render/BlobShadow.h"

namespace engine {

ComponentRegistry<BlobShadow>& BlobShadow::list() {
  static ComponentRegistry<BlobShadow> registry;
  return registry;
}

BlobShadow::~BlobShadow() { list().remove(slot_); }
void BlobShadow::onEnable() { list().add(this, slot_); }
void BlobShadow::onDisable() { list().remove(slot_); }

}  // namespace engine
