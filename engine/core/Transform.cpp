/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand. Setters change local values and call markDirty, which spreads down the subtree;
 * world getters go through updateCache, which pulls fresh values from the parent chain. Ownership
 * runs through the same tree: a parent's children_, or the world's roots_, holds the unique_ptr to
 * each object, so re-parenting also moves ownership.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Copies the local values only; parent, children and watchers are not taken over from the source.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markDirty();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markDirty();
}

// Every change to a local value or to the parent must end here, or this subtree keeps serving old
// world values. It does not stop at a transform that is already dirty, so watchers are told of
// each change.
void Transform::markDirty() {
  ++worldVersion_;
  dirty_ = true;
  onMarkedDirty();
  for (Component* w : watchers_) w->onTransformChanged();
  for (auto& c : children_) c->transform().markDirty();
}

void Transform::updateCache() const {
  if (!dirty_) return;
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // Asking the parent refreshes its own cache first, so a read deep in the tree updates the
    // dirty ancestors on the way.
    worldMatrix_ = parent_->localToWorldMatrix() * local;
    worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    worldScale_ = scaleMul(parent_->lossyScale(), localScale_);
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

const Mat4& Transform::localToWorldMatrix() const {
  updateCache();
  return worldMatrix_;
}

Vec3 Transform::position() const {
  const Mat4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

// The world point is taken into the parent's space: under an unrotated, unscaled parent at x = 10,
// a target of x = 12 stores a local x of 2.
void Transform::setPosition(Vec3 p) {
  if (parent_)
    setLocalPosition(parent_->localToWorldMatrix().inverse().transformPoint(p));
  else
    setLocalPosition(p);
}

Quat Transform::rotation() const {
  updateCache();
  return worldRotation_;
}

void Transform::setRotation(Quat q) {
  // World rotation is parent times local, so local is the parent's inverse times the wanted
  // rotation.
  if (parent_)
    setLocalRotation(parent_->rotation().inverse() * q);
  else
    setLocalRotation(q);
}

Vec3 Transform::lossyScale() const {
  updateCache();
  return worldScale_;
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (dir.lengthSquared() < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::translate(Vec3 delta, Space space) {
  // Only the rotation is applied, so the distance moved is not affected by scale.
  if (space == Space::Self) delta = rotation() * delta;
  setPosition(position() + delta);
}

void Transform::rotate(Vec3 eulerDeg, Space space) {
  Quat q = Quat::euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// The walk starts at this transform, so it counts as a child of itself; setParent relies on that
// to rule out parenting to itself.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::child(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return &children_[static_cast<size_t>(i)]->transform();
}

// Each part is matched against direct children, and the first of several equal names wins without
// backtracking. An empty path gives null, while a trailing slash as in "Arm/" still finds Arm.
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name() == part) {
        next = &c->transform();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

std::vector<std::unique_ptr<GameObject>>& Transform::siblings() {
  if (parent_) return parent_->children_;
  World* w = gameObject().world();
  assert(w && "a detached root has no siblings");
  return w->roots_;
}

int Transform::siblingIndex() const {
  if (!parent_ && !gameObject().world()) return 0;
  auto& sib = const_cast<Transform*>(this)->siblings();
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == &gameObject()) return static_cast<int>(i);
  return -1;
}

void Transform::setSiblingIndex(int i) {
  if (!parent_ && !gameObject().world()) return;
  auto& sib = siblings();
  int cur = siblingIndex();
  if (cur < 0) return;
  i = std::clamp(i, 0, static_cast<int>(sib.size()) - 1);
  if (i == cur) return;
  auto item = std::move(sib[static_cast<size_t>(cur)]);
  // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
  // gives B C A D.
  sib.erase(sib.begin() + cur);
  sib.insert(sib.begin() + i, std::move(item));
}

void Transform::setAsLastSibling() {
  if (!parent_ && !gameObject().world()) return;
  setSiblingIndex(static_cast<int>(siblings().size()) - 1);
}

// Finds the owning list through parent_, so it must run before parent_ is changed.
std::unique_ptr<GameObject> Transform::detachFromOwner() {
  auto& sib = siblings();
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == &gameObject()) {
      auto out = std::move(sib[i]);
      sib.erase(sib.begin() + static_cast<long>(i));
      return out;
    }
  assert(false && "object not found under its owner");
  return nullptr;
}

void Transform::setParent(Transform* newParent, KeepWorld keep) {
  GameObject& go = gameObject();
  World* w = go.world();
  // A parent taken from this subtree would close a loop, and walks such as root() would never end.
  assert(!newParent || !newParent->isChildOf(*this));
  assert(!newParent || newParent->gameObject().world() == w);
  if (newParent == parent_) {
    setAsLastSibling();
    return;
  }
  if (!w && !parent_) {
    // A detached root becomes a child of a detached parent: ownership is the caller's, so this is
    // only allowed through World::adopt or cloning. Refuse quietly.
    assert(false && "re-parent a detached root through World::adopt");
    return;
  }
  // World values are read while the old parent is still linked, since afterwards they could not be
  // worked out.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  std::unique_ptr<GameObject> owned = detachFromOwner();
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(owned));
  else
    w->roots_.push_back(std::move(owned));
  if (keep == KeepWorld::Yes) {
    if (parent_) {
      // The fields are written directly so that the single markDirty below covers all three.
      localPosition_ = parent_->localToWorldMatrix().inverse().transformPoint(wp);
      localRotation_ = (parent_->rotation().inverse() * wr).normalized();
      Vec3 ps = parent_->lossyScale();
      // A world scale of 6 under a parent scale of 2 becomes 3. An axis on which the parent's
      // scale is zero gets 0 instead of a division by zero.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  // Needed even when the local values were left alone, because the new parent changes the world
  // values.
  markDirty();
  if (w) w->refreshActive(go);
}

}  // namespace engine
