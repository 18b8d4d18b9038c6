#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), trigger_(other.trigger_) {}

Collider::~Collider() {
  // The world disables every component before deleting it, so this only matters for a collider
  // deleted outside the world's lifecycle.
  if (physics_) physics_->remove(*this);
}

void Collider::skipSweep() {
  if (physics_) physics_->restartMotion(*this);
}

void Collider::awake() { watchTransform(true); }

void Collider::onEnable() {
  if (World* w = world()) w->physics().add(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->remove(*this);
}

void Collider::onTransformChanged() {
  if (physics_) physics_->markMoved(*this);
}

void Collider::shapeChanged() {
  if (physics_) physics_->markMoved(*this);
}

}  // namespace engine
