#pragma once
// A trapdoor: a piece of floor that opens when its last lever is pulled. It drops what stands on
// it into the water and leaves a hole (its own object, and so its collider, goes away).

#include "engine/core/GameObject.h"
#include "stage/levers/LeverTarget.h"

/// The trapdoor's component, on the floor piece that carries the trapdoor's collider.
class LeverPlane : public LeverTarget {
  ENGINE_COMPONENT(LeverPlane)
 public:
  /// Whether dropping an object also shows the fall effect at the trapdoor.
  bool boomAndWather = false;
  /// The object standing on the trapdoor that goes down with it, or none.
  engine::Handle<engine::GameObject> destroyToo;
  /// The look of the opened trapdoor (outside the trapdoor's own object, with no collider in the
  /// planners' reach).
  engine::Handle<engine::GameObject> breakedPlane;

  /// Drops the object on the trapdoor, removes the trapdoor and shows its broken look.
  void openPlane() override;

 protected:
  /// Shows the closed trapdoor while it has levers, else the open one.
  void start() override;
  /// Points the dropped object and the broken look at their copies when the board is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  /// Drops an enemy into the water or destroys any other object standing on the trapdoor.
  void destroyTarget();
};
