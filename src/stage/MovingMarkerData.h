#pragma once
// A planned move: where the mover ends up, what it ends on, and whether the step ends badly. The
// hero plans its slides in it, and the enemies plan their charges in the same record.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

/// One planned move.
class MovingMarkerData {
 public:
  /// The step ends badly: the mover falls, or meets an enemy with more stars.
  bool isDeadStep = false;
  /// What the plan ends on (an enemy, a weapon pickup, a lever, or for a charge the hero or a wall).
  engine::Handle<engine::GameObject> targetObject;
  /// Where the mover ends up; for the hero its y is always the hero's own y.
  engine::Vec3 targetPoint{};
  /// With the sword against an enemy: the cell in front of the enemy, from which the hero strikes.
  engine::Vec3 meleeAttackPoint{};

  /// Forgets the plan: no dead step, no target, both points at the origin.
  void clearData();
};
