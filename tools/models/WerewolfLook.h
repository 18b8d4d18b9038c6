#pragma once
// The werewolf's look: a hunched beast of dark fur with a long snout, pointed ears, yellow eyes,
// long clawed arms and a bushy tail. It pants and looks about at rest, rears up in panic, rakes
// with four claw strikes to strike, and when it dies it topples onto its side and lifts its head
// for a last howl. A boss has a pale mane, a spiked collar and red eyes.

#include <memory>

#include "cast/enemies/EnemyModel.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

/// Builds the werewolf's look; static only.
class WerewolfLook {
 public:
  WerewolfLook() = delete;

  /// Seconds from the start of the death to the removal of the enemy.
  static constexpr float DIE_CALLBACK = 4.1f;
  /// Seconds from the start of the hit back to the blow that defeats the hero.
  static constexpr float HIT_BACK_CALLBACK = 0.65f;
  /// Seconds of panic before the charge.
  static constexpr float PANIC_CALLBACK = 0.8f;
  /// Seconds from the end of a charge to the blow that defeats the hero.
  static constexpr float ATTACK_CALLBACK = 0.15f;

  /// Adds the figure, the animator, the WerewolfModel and its voices to the model root `root`.
  static EnemyModel& build(engine::GameObject& root, bool boss);
  /// The werewolf's animation states, built once and shared.
  static std::shared_ptr<const engine::AnimatorController> controller();
};
