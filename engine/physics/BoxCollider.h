#pragma once
// A box-shaped collider: a centre and a size in the object's local space, turned and scaled with the
// transform (so in the world it is an oriented box).

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider, placed by its centre and size in its object's local space.
class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  BoxCollider() = default;
  /// Copies the box and the trigger flag, not the registration with a world.
  BoxCollider(const BoxCollider&) = default;

  /// Centre of the box in local space.
  Vec3 center() const { return center_; }
  /// Moves the box within its object.
  void setCenter(Vec3 center);
  /// Edge lengths of the box in local space (before the transform's scale).
  Vec3 size() const { return size_; }
  /// Resizes the box; a zero edge makes it flat, which rays still meet.
  void setSize(Vec3 size);

  /// The box placed in the world as the transform stands now.
  OrientedBox worldShape() const override;

 private:
  Vec3 center_{};
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
