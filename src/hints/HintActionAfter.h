#pragma once
// A condition that completes a hint step once an action of the hero has finished.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Enemy;

/// One after-condition of a hint step.
struct HintActionAfter {
  /// Kind of condition.
  enum class Type : std::int32_t { Move = 0, KillEnemy = 1 };

  /// Kind of condition.
  Type type = Type::Move;
  /// KillEnemy: the enemy that must be dead.
  engine::Handle<Enemy> enemyToKill;
  /// Move: the spot where the hero must stand.
  engine::Handle<engine::Transform> moveTarget;
};
