#pragma once
// The ghost's look: a pale, see-through wraith that floats above its shadow, with a wailing mouth,
// hollow eyes and two wisp arms. It bobs at rest, shivers and rises in panic, swoops in with three
// swipes to strike, and spins away into nothing when it dies. A boss wears a crown of dark spikes
// and glares with red eyes.

#include <memory>

#include "cast/enemies/EnemyModel.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

/// Builds the ghost's look; static only.
class GhostLook {
 public:
  GhostLook() = delete;

  /// Seconds from the start of the death to the removal of the enemy.
  static constexpr float DIE_CALLBACK = 1.2f;
  /// Seconds from the start of the hit back to the first swipe, which defeats the hero.
  static constexpr float HIT_BACK_CALLBACK = 0.7f;
  /// Seconds of panic before the charge.
  static constexpr float PANIC_CALLBACK = 0.8f;
  /// Seconds from the end of a charge to the first swipe.
  static constexpr float ATTACK_CALLBACK = 0.15f;

  /// Adds the figure, the animator, the GhostModel and its voices to the model root `root`.
  static EnemyModel& build(engine::GameObject& root, bool boss);
  /// The ghost's animation states, built once and shared.
  static std::shared_ptr<const engine::AnimatorController> controller();
};
