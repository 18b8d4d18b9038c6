/*
 * Keeps the one live marker reachable and looks up its numbered step planes once, on creation, so
 * that later requests go by index.
 */
#include "stage/MovingMarker.h"

#include <string>

MovingMarker::MovingMarker(const MovingMarker& other)
    : engine::Component(other), falling(other.falling), killing(other.killing), warning(other.warning) {}

void MovingMarker::awake() {
  instance = this;
  findPlanes();
}

void MovingMarker::onDestroy() {
  // Another marker may have taken over `instance` since; only the current holder clears it.
  if (instance == this) instance = nullptr;
}

void MovingMarker::remapReferences(const engine::ReferenceMap& map) {
  map.remap(falling);
  map.remap(killing);
  map.remap(warning);
}

void MovingMarker::findPlanes() {
  for (int i = 0; i < NUM_PLANES; ++i)
    planes_[static_cast<std::size_t>(i)].reset(transform().find(std::to_string(i)));
}

engine::Transform* MovingMarker::plane(int i) const {
  if (i < 0 || i >= NUM_PLANES) return nullptr;
  return planes_[static_cast<std::size_t>(i)].get();
}
