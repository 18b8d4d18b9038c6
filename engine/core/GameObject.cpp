/*
 * Builds, links, deep-copies and tears down trees of objects. An object owns its components and
 * its transform owns the child objects, while the links to parents are plain pointers. Changes to
 * the tree or to active flags branch on world_: a world takes over the work and the lifecycle,
 * whereas a detached tree only has its links and flags updated. Copying takes two passes, first
 * duplicating every node while filling a ReferenceMap, then redirecting references through it.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first so that nothing below refers to a half-destroyed parent.
  if (transform_) {
    for (auto& c : transform_->children_) c->transform_->parent_ = nullptr;
    transform_->children_.clear();
  }
  // With the flag cleared, a later watchTransform(false) returns at once instead of editing the
  // watcher list during teardown.
  for (auto& c : components_)
    if (c->watchingTransform_ && c.get() != transform_) c->watchingTransform_ = false;
  while (components_.size() > 1) components_.pop_back();
  // Only the transform, at index 0, is left by now. The others went last-added first, so their
  // destructors could still reach it.
  components_.clear();
}

std::unique_ptr<GameObject> GameObject::createDetached(std::string name) {
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  go->installTransform(std::make_unique<Transform>());
  return go;
}

void GameObject::refreshDetachedActive(GameObject& go, bool parentActive) {
  // An active child under an inactive parent gets false here and passes false on to its own
  // children.
  go.activeInHierarchy_ = parentActive && go.activeSelf_;
  for (auto& c : go.transform_->children_) refreshDetachedActive(*c, go.activeInHierarchy_);
}

GameObject& GameObject::createChild(std::string name) { return addChild(createDetached(std::move(name))); }

GameObject& GameObject::addChild(std::unique_ptr<GameObject> tree) {
  // The tree must be detached: one that already belongs to a world cannot be moved this way.
  assert(tree && !tree->world_);
  if (world_) return world_->adopt(std::move(tree), transform_, KeepWorld::No);
  GameObject& ref = *tree;
  ref.transform_->parent_ = transform_;
  ref.transform_->markDirty();
  transform_->children_.push_back(std::move(tree));
  refreshDetachedActive(ref, activeInHierarchy_);
  return ref;
}

void GameObject::installTransform(std::unique_ptr<Transform> t) {
  assert(components_.empty());
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (world_) {
    world_->refreshActive(*this);
  } else {
    // Outside a world only the flags change; lifecycle runs when a world adopts the tree.
    Transform* p = transform_->parent();
    // A detached root has no parent and is treated as if it had an active one, so its own flag
    // decides.
    refreshDetachedActive(*this, p ? p->gameObject().activeInHierarchy_ : true);
  }
}

void GameObject::attach(std::unique_ptr<Component> c) {
  assert(!dynamic_cast<Transform*>(c.get()) && "an object has exactly one transform");
  c->gameObject_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  // Comes after the component is linked and listed, so hooks run by the world can reach the object
  // and find this component on it.
  if (world_) world_->syncComponent(ref);
}

std::unique_ptr<GameObject> GameObject::cloneTree() const {
  ReferenceMap map;
  auto copy = cloneInto(map);
  // References are remapped only once the whole tree exists.
  auto visit = [&](auto& self, GameObject& go) -> void {
    for (auto& c : go.components_) c->remapReferences(map);
    for (auto& ch : go.transform_->children_) self(self, *ch);
  };
  visit(visit, *copy);
  return copy;
}

// Returns a detached copy whose references still point into the original; cloneTree() redirects
// them afterwards.
std::unique_ptr<GameObject> GameObject::cloneInto(ReferenceMap& map) const {
  // world_ and persistent_ are not carried over, so even a copy of a persistent object in a world
  // starts detached and not persistent.
  auto go = std::unique_ptr<GameObject>(new GameObject(name()));
  go->tag_ = tag_;
  go->layer_ = layer_;
  go->activeSelf_ = activeSelf_;
  // Objects and components both go into the map, since a handle may refer to either.
  map.add(this, go.get());
  for (const auto& c : components_) {
    std::unique_ptr<Component> cc = c->clone();
    map.add(c.get(), cc.get());
    cc->gameObject_ = go.get();
    // The copy constructor leaves ticks_ true. Carrying the value over spares a copy from
    // rediscovering that its class does not override update().
    cc->ticks_ = c->ticks_;
    if (c.get() == transform_) {
      // clone() keeps the concrete type, so a transform of a derived type stays one in the copy.
      go->transform_ = static_cast<Transform*>(cc.get());
    }
    go->components_.push_back(std::move(cc));
  }
  for (const auto& ch : transform_->children_) {
    auto cc = ch->cloneInto(map);
    cc->transform_->parent_ = go->transform_;
    go->transform_->children_.push_back(std::move(cc));
  }
  // Flags as a detached tree: active if every ancestor inside the copy is.
  refreshDetachedActive(*go, true);
  return go;
}

}  // namespace engine
