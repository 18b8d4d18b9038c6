#pragma once
// The "first instance stays, later copies destroy themselves" pattern for objects that survive
// scene loads.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

/// Call from awake(): when `slot` already holds a live instance other than `self`, destroys
/// self's object and returns false; otherwise records `self`, keeps its object across scene loads
/// and returns true.
template <class T>
bool keepFirstInstance(T& self, Handle<T>& slot) {
  T* existing = slot.get();
  if (existing && existing != &self && !existing->isDestroyRequested()) {
    destroy(self.gameObject());
    return false;
  }
  slot.reset(&self);
  if (World* w = self.world()) w->keepAcrossScenes(self.gameObject());
  return true;
}

}  // namespace engine
