#pragma once
// Placement of an object: local position, rotation and scale under a parent, with the world
// placement cached behind a dirty flag. A transform owns its children's objects.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Whether a re-parented object keeps its place in the world or its local placement.
enum class KeepWorld { Yes, No };

/// The space a relative operation works in.
enum class Space { Self, World };

class Transform : public Component {
  ENGINE_COMPONENT(Transform)
 public:
  Transform() = default;
  /// Copies the local placement only; the copy has no parent and no children.
  Transform(const Transform& other);
  ~Transform() override;

  /// Position relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  /// Rotation relative to the parent.
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  /// Scale relative to the parent.
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  /// Local rotation as Euler degrees (x pitch, y yaw about the vertical axis, z roll), each in [0, 360).
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }

  /// Position in the world.
  Vec3 position() const;
  void setPosition(Vec3 p);
  /// Rotation in the world.
  Quat rotation() const;
  void setRotation(Quat q);
  /// World rotation as Euler degrees.
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  /// The product of the scales down to this transform.
  Vec3 lossyScale() const;

  /// World +z of this transform.
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  /// World +x of this transform.
  Vec3 right() const { return rotation() * Vec3::right(); }
  /// World +y of this transform.
  Vec3 up() const { return rotation() * Vec3::up(); }

  /// Turns so that forward points at `target` (world), with `worldUp` as up.
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
  /// Moves by `delta` in the given space.
  void translate(Vec3 delta, Space space = Space::Self);
  /// Turns by Euler degrees in the given space.
  void rotate(Vec3 eulerDeg, Space space = Space::Self);

  /// Local to world matrix.
  const Mat4& localToWorldMatrix() const;
  /// World to local matrix.
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  /// A local point in world space.
  Vec3 transformPoint(Vec3 p) const { return localToWorldMatrix().transformPoint(p); }
  /// A world point in local space.
  Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().transformPoint(p); }
  /// A local direction in world space (rotation only).
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  /// A world direction in local space (rotation only).
  Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }

  /// The parent, or nullptr for a root.
  Transform* parent() const { return parent_; }
  /// Moves under `parent` (nullptr: a root of the world) as its last child, keeping the world
  /// placement or the local one.
  void setParent(Transform* parent, KeepWorld keep = KeepWorld::Yes);
  /// The topmost ancestor (this one for a root).
  Transform& root();
  /// True when this is `other` or lies below it.
  bool isChildOf(const Transform& other) const;

  /// Number of direct children.
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Direct child `i` in sibling order.
  Transform* child(int i) const;
  /// First direct child with this name, or a path of names separated by '/'; nullptr when none.
  Transform* find(std::string_view path) const;
  /// Position among the siblings (for a root, among the world's roots).
  int siblingIndex() const;
  /// Moves to position `i` among the siblings (clamped).
  void setSiblingIndex(int i);
  /// Moves to the end of the sibling order (drawn last).
  void setAsLastSibling();
  /// Moves to the start of the sibling order.
  void setAsFirstSibling() { setSiblingIndex(0); }

  /// A number that changes every time the world placement of this transform changes.
  unsigned worldVersion() const { return worldVersion_; }

 protected:
  /// Invalidates the cached world placement here and below, notifying watchers.
  void markDirty();
  /// Called when this transform's world placement becomes stale (derived transforms extend it).
  virtual void onMarkedDirty() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Component;
  void updateCache() const;
  std::vector<std::unique_ptr<GameObject>>& siblings();
  std::unique_ptr<GameObject> detachFromOwner();

  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<Component*> watchers_;
  mutable Mat4 worldMatrix_;
  mutable Quat worldRotation_{};
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool dirty_ = true;
  unsigned worldVersion_ = 0;
};

}  // namespace engine
