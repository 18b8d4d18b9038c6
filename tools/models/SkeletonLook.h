#pragma once
// The skeleton's look: a rattling frame of pale bones with glowing eyes, a notched sword and a
// small buckler. It chatters and twitches at rest, shakes wildly in panic, winds up slowly and
// slashes twice to strike, and when it dies it staggers, then falls apart into a pile of bones as
// its bones clatter. A boss wears an iron crown and a ragged red cape.

#include <memory>

#include "cast/enemies/EnemyModel.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

/// Builds the skeleton's look; static only.
class SkeletonLook {
 public:
  SkeletonLook() = delete;

  /// Seconds from the start of the death to the removal of the enemy.
  static constexpr float DIE_CALLBACK = 2.5f;
  /// Seconds from the start of the hit back to the blow that defeats the hero.
  static constexpr float HIT_BACK_CALLBACK = 1.0f;
  /// Seconds of panic before the charge.
  static constexpr float PANIC_CALLBACK = 0.8f;
  /// Seconds from the end of a charge to the blow that defeats the hero.
  static constexpr float ATTACK_CALLBACK = 0.5f;

  /// Adds the figure, the animator, the SkeletonModel and its voices to the model root `root`.
  static EnemyModel& build(engine::GameObject& root, bool boss);
  /// The skeleton's animation states, built once and shared.
  static std::shared_ptr<const engine::AnimatorController> controller();
};
