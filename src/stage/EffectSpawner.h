#pragma once
// Creates the play effects (death, fall) of the effect holder at a point of the board.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

/// Places copies of effect templates at the top level of the scene.
class EffectSpawner {
 public:
  EffectSpawner() = delete;

  /// A copy of `effect` at `position` with no rotation, or nullptr when there is no such template
  /// or no running world. Each effect asset removes itself when it has finished playing.
  static engine::GameObject* spawn(const engine::Handle<const engine::GameObject>& effect,
                                   engine::Vec3 position);
  /// The enemy-death effect of the effect holder at `position` (nullptr when there is none).
  static engine::GameObject* spawnEnemyDeath(engine::Vec3 position);
  /// The fall effect of the effect holder at `position` (nullptr when there is none).
  static engine::GameObject* spawnFalldown(engine::Vec3 position);
};
