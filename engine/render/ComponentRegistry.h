#pragma once
// A list of the enabled components of one kind, kept by the components themselves (they add
// themselves in onEnable and leave in onDisable) so the renderer never walks the whole scene.

#include <vector>

#include "engine/core/World.h"

namespace engine {

/// A component's place in a registry; copies start outside any registry.
struct RegistrySlot {
  int index = -1;
  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

template <class T>
class ComponentRegistry {
 public:
  /// Adds a component (ignored when it is already in).
  void add(T* item, RegistrySlot& slot) {
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
  }
  /// Removes a component (ignored when it is not in); the last one takes its place.
  void remove(RegistrySlot& slot) {
    if (slot.index < 0) return;
    auto i = static_cast<size_t>(slot.index);
    items_[i] = items_.back();
    slots_[i] = slots_.back();
    slots_[i]->index = static_cast<int>(i);
    items_.pop_back();
    slots_.pop_back();
    slot.index = -1;
  }
  /// Every registered component, in no particular order.
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::vector<RegistrySlot*> slots_;
};

}  // namespace engine
