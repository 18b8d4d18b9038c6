#pragma once
// A stand-in look for an enemy whose kind has no model of its own: a body, a head with eyes and
// two horns made of primitives, coloured by kind, with an animator whose states move the body (a
// bob at rest, a shake of panic, a lunge for each blow, a fall backward at death) and the model
// component that plays the enemy's actions and their timings.

#include <memory>
#include <string_view>

#include "cast/enemies/EnemyModel.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

/// Builds the stand-in model of an enemy; static only.
class EnemyPlaceholderModel {
 public:
  EnemyPlaceholderModel() = delete;

  /// Seconds from the start of the death to the removal of the enemy.
  static constexpr float DIE_CALLBACK = 1.0f;
  /// Seconds from the start of a hit back to the blow that defeats the hero.
  static constexpr float HIT_BACK_CALLBACK = 0.6f;
  /// Seconds of panic before the charge.
  static constexpr float PANIC_CALLBACK = 0.8f;
  /// Seconds from the end of a charge to the blow that defeats the hero.
  static constexpr float ATTACK_CALLBACK = 0.5f;

  /// Creates the child "Model" of `enemy` with its look and its EnemyModel, and returns the model.
  /// A boss's look is twice the size.
  static EnemyModel& create(engine::GameObject& enemy, std::string_view kind, bool boss);
  /// Gives `model` the animation names and timings of the stand-in look.
  static void configureAnimations(EnemyModel& model);
  /// The states of the stand-in look, built once and shared by every enemy; they animate the
  /// model's child "Body".
  static std::shared_ptr<const engine::AnimatorController> controller();
};
