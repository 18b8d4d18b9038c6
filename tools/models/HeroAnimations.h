#pragma once
// The animator states of a hero model, built from its HeroMotion on the HeroRig paths: "Idle",
// "IdleBow", "AttackSword", "AttackBow" and "Die". The attacks hand back to the idle of their
// weapon; the death holds its last pose.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "progress/HeroMotion.h"

/// Builds hero animator controllers; static only.
class HeroAnimations {
 public:
  HeroAnimations() = delete;

  /// Name of the idle state with the sword.
  static constexpr const char* IDLE = "Idle";
  /// Name of the idle state with the bow.
  static constexpr const char* IDLE_BOW = "IdleBow";
  /// Name of the sword attack state.
  static constexpr const char* ATTACK_SWORD = "AttackSword";
  /// Name of the bow attack state.
  static constexpr const char* ATTACK_BOW = "AttackBow";
  /// Name of the death state.
  static constexpr const char* DIE = "Die";

  /// Path of the part holding the launcher whose string is drawn, for the shot styles that have one.
  static constexpr const char* BOW_STRING_PATH = "Body/LeftArm/Hand/Bow/String";
  /// Path of the crossbow's string.
  static constexpr const char* CROSSBOW_STRING_PATH = "Body/RightArm/Hand/Crossbow/String";

  /// The five states of a hero that moves as `motion` says.
  static std::shared_ptr<const engine::AnimatorController> build(const HeroMotion& motion);
};
