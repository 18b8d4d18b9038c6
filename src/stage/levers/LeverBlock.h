#pragma once
// A wall block that sinks into the floor when its last lever is pulled. It stays a wall while it
// sinks and becomes floor once it is down.

#include "engine/physics/Collider.h"
#include "stage/levers/LeverTarget.h"

/// The sinking block's component, on the block's object.
class LeverBlock : public LeverTarget {
  ENGINE_COMPONENT(LeverBlock)
 public:
  /// World height the block's position sinks to.
  static constexpr float SUNK_Y = -5.0f;
  /// Seconds the sinking takes.
  static constexpr float SINK_DURATION = 1.0f;

  /// The block's collider, whose object is tagged "Wall" until the block has sunk.
  engine::Handle<engine::Collider> blockCollider;

  /// Sinks the block over a second at an even pace, then takes away its wall tag.
  void openPlane() override;

 protected:
  /// Points the collider at its copy when the board is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
