#pragma once
// The orc's look: a broad, hunched brute with tusks and red eyes, a leather harness, an iron
// pauldron and a spiked club. It heaves at rest, roars and stomps in panic, brings the club down in
// one crushing blow to strike, and falls heavily on its back when it dies. A boss wears a horned
// iron helmet.

#include <memory>

#include "cast/enemies/EnemyModel.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

/// Builds the orc's look; static only.
class OrcLook {
 public:
  OrcLook() = delete;

  /// Seconds from the start of the death to the removal of the enemy.
  static constexpr float DIE_CALLBACK = 1.4f;
  /// Seconds from the start of the hit back to the blow that defeats the hero.
  static constexpr float HIT_BACK_CALLBACK = 0.6f;
  /// Seconds of panic before the charge.
  static constexpr float PANIC_CALLBACK = 0.8f;
  /// Seconds from the end of a charge to the blow that defeats the hero.
  static constexpr float ATTACK_CALLBACK = 0.05f;

  /// Adds the figure, the animator, the OrcModel and its voices to the model root `root`.
  static EnemyModel& build(engine::GameObject& root, bool boss);
  /// The orc's animation states, built once and shared.
  static std::shared_ptr<const engine::AnimatorController> controller();
};
