#pragma once
// The hero model templates built in code. Only the first hero, "h1", has a model so far; the other
// heroes' models are loaded from the same path scheme ("Heroes/<id>") once they exist.
//
// The h1 model: a Swordman built from primitives, with a sword in the right hand and a bow in the
// left, and its arrow template. Its animation states are "Idle", "IdleBow", "AttackSword",
// "AttackBow" and "Die".

#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"

/// Registers the hero model templates; static only.
class HeroModelAssets {
 public:
  HeroModelAssets() = delete;

  /// The arrow that the h1 model shoots.
  static constexpr std::string_view PATH_ARROW_H1 = "Heroes/Projectiles/h1";
  /// Seconds from the start of the sword swing to the blow.
  static constexpr float H1_SWORD_HIT_DELAY = 0.3f;
  /// Seconds from the start of the bow animation to the arrow's launch.
  static constexpr float H1_BOW_RELEASE_DELAY = 0.35f;
  /// Seconds the death takes before its callback.
  static constexpr float H1_DIE_DURATION = 1.0f;

  /// The animation states of the h1 model, built once and shared by every copy.
  static std::shared_ptr<const engine::AnimatorController> controllerH1();
  /// Registers "Heroes/h1" and its arrow with `resources`; call once per world, before the hero
  /// starts (registering again drops the cached templates).
  static void registerWith(engine::Resources& resources);
};
