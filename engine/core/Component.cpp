/*
 * Implements the parts of a component that depend on where it lives. Enabling, ticking and
 * sequences are passed on to the world or its scheduler, and without a world only local state
 * changes. ReferenceMap, at the end, is the lookup that template copying uses to redirect
 * references.
 */
#include "engine/core/Component.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/World.h"

namespace engine {

// The object pointer, lifecycle flags, list slots and sequences keep their default initialisers,
// so a copy starts unattached and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
  // The world takes components off its lists when they are disabled; a component deleted while
  // still listed would leave a dangling pointer behind.
  assert(updateSlot_ < 0 && startSlot_ < 0);
  if (!sequences_.empty()) stopAllSequences();
}

Transform& Component::transform() const { return gameObject_->transform(); }

World* Component::world() const { return gameObject_ ? gameObject_->world() : nullptr; }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (World* w = world()) w->syncComponent(*this);
}

// Reads the recorded state instead of combining enabled_ with the object's flags; setEnabled()
// does not write it directly.
bool Component::isActiveAndEnabled() const { return enableDelivered_; }

void Component::update() {
  // Only the base class lands here: stop asking for frames.
  ticks_ = false;
  if (World* w = world()) w->removeUpdatable(*this);
}

SequenceHandle Component::startSequence(Sequence sequence) {
  World* w = world();
  // The world is tested first because world() also returns null for an unattached component, whose
  // gameObject_ must not be dereferenced.
  if (!w || !gameObject_->activeInHierarchy() || gameObject_->isDestroyRequested()) return {};
  return w->sequences().start(*this, std::move(sequence));
}

void Component::stopSequence(const SequenceHandle& handle) {
  if (World* w = world()) w->sequences().stop(*this, handle);
}

void Component::stopAllSequences() {
  if (sequences_.empty()) return;
  if (World* w = world())
    w->sequences().stopAll(*this);
  else
    sequences_.clear();
}

void Component::watchTransform(bool watch) {
  // Keeps a component from being listed twice among the watchers. The component must already be
  // attached, since transform() goes through gameObject_.
  if (watch == watchingTransform_) return;
  watchingTransform_ = watch;
  auto& ws = transform().watchers_;
  if (watch)
    ws.push_back(this);
  else
    std::erase(ws, this);
}

void ReferenceMap::add(const Object* original, Object* copy) { map_[original] = copy; }

Object* ReferenceMap::find(const Object* original) const {
  if (!original) return nullptr;
  auto it = map_.find(original);
  // Null tells remap() to leave a handle alone, which preserves references to things outside the
  // copied tree.
  return it == map_.end() ? nullptr : it->second;
}

}  // namespace engine
