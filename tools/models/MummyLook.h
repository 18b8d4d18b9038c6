#pragma once
// The mummy's look: a stiff corpse wrapped in pale bandages, arms held out before it, green eyes
// glowing in a dark slit. It sways at rest, flails in panic, pounds with five alternating blows to
// strike, and pitches forward into a heap when it dies. A boss wears a striped headdress and a
// golden collar.

#include <memory>

#include "cast/enemies/EnemyModel.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

/// Builds the mummy's look; static only.
class MummyLook {
 public:
  MummyLook() = delete;

  /// Seconds from the start of the death to the removal of the enemy.
  static constexpr float DIE_CALLBACK = 1.4f;
  /// Seconds from the start of the hit back to the blow that defeats the hero.
  static constexpr float HIT_BACK_CALLBACK = 0.6f;
  /// Seconds of panic before the charge.
  static constexpr float PANIC_CALLBACK = 0.9f;
  /// Seconds from the end of a charge to the blow that defeats the hero.
  static constexpr float ATTACK_CALLBACK = 0.05f;

  /// Adds the figure, the animator, the MummyModel and its voices to the model root `root`.
  static EnemyModel& build(engine::GameObject& root, bool boss);
  /// The mummy's animation states, built once and shared.
  static std::shared_ptr<const engine::AnimatorController> controller();
};
