#pragma once
// Builds the enemy models in code, the source of assets/Enemies/<kind>.model and
// <kind>_boss.model: a root "Model" (twice the size for a boss) with the kind's look, its animator,
// its model component and its voices.

#include <memory>

#include "cast/enemies/EnemyKind.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

/// The enemy model builders; static only.
class EnemyModelBuilder {
 public:
  EnemyModelBuilder() = delete;

  /// The detached model tree of a kind.
  static std::unique_ptr<engine::GameObject> build(EnemyKind kind, bool boss);
  /// The animation states of a kind, shared by every model of it.
  static std::shared_ptr<const engine::AnimatorController> controller(EnemyKind kind);
  /// Seconds from the start of a kind's death to the removal of the enemy.
  static float dieCallback(EnemyKind kind);
};
