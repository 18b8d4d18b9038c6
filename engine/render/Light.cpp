/*
 * Registers lights while they are enabled, so that mainFor can pick the first one belonging to a
 * world without searching its objects.
 */
#include "engine/render/Light.h"

namespace engine {

ComponentRegistry<Light>& Light::list() {
  static ComponentRegistry<Light> registry;
  return registry;
}

Light::~Light() { list().remove(slot_); }
void Light::onEnable() { list().add(this, slot_); }
void Light::onDisable() { list().remove(slot_); }

Light* Light::mainFor(const World* world) {
  for (Light* l : list().items())
    if (l->world() == world) return l;
  return nullptr;
}

}  // namespace engine
