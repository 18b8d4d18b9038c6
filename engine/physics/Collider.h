#pragma once
// The base of every collider: a shape on an object that ray casts can meet and that can report
// trigger contacts. A collider takes part in physics while it is enabled and its object is active in
// the hierarchy; it follows its transform (position, rotation and scale, parents included).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Physics;

/// A shape on an object that ray casts meet and trigger contacts are found for.
class Collider : public Component {
 public:
  Collider() = default;
  /// Copies the configuration (the trigger flag), not the registration with a world.
  Collider(const Collider& other);
  ~Collider() override;

  /// True for a trigger: it reports contacts through onTriggerEnter() and is still met by ray casts
  /// unless a query ignores triggers.
  bool isTrigger() const { return trigger_; }
  /// Makes the collider a trigger or a solid one.
  void setTrigger(bool trigger) { trigger_ = trigger; }

  /// The shape placed in the world as the transform stands now.
  virtual OrientedBox worldShape() const = 0;
  /// An axis-aligned box around the shape in the world.
  Aabb bounds() const { return worldShape().bounds(); }

  /// Makes the next contact step start this collider's motion from where it stands now, so that a
  /// teleport (parking an object far away, say) does not sweep through everything on the way.
  void skipSweep();

 protected:
  /// Watches the transform so that the physics index learns about moves.
  void awake() override;
  /// Joins the world's physics.
  void onEnable() override;
  /// Leaves the world's physics and drops every contact.
  void onDisable() override;
  /// Tells the physics index that this collider has moved.
  void onTransformChanged() override;
  /// Derived colliders call this when their own shape settings change.
  void shapeChanged();

 private:
  friend class Physics;
  friend class ColliderIndex;

  bool trigger_ = false;
  Physics* physics_ = nullptr;  // the physics this collider is registered with, while it is
  std::uint32_t slot_ = 0;      // its place in that physics' index
};

}  // namespace engine
