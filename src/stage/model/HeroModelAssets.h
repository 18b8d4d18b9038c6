#pragma once
// The model templates of the eight heroes, built in code and registered under "Heroes/<id>", with
// their projectiles under "Heroes/Projectiles/<id>". One table lists, in the order of the hero
// table, how each hero moves (its HeroMotion), whether its bow idle differs from its sword idle,
// and whether it shoots arrows or magic bolts; the looks themselves live in one class per hero
// (SwordmanLook, AssassinLook, ...).
//
// Every model has the animation states "Idle", "IdleBow", "AttackSword", "AttackBow" and "Die" on
// the HeroRig paths, and its AnimationInfo callback delays are the moments its animations show the
// blow landing and the projectile leaving.

#include <memory>
#include <span>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "stage/model/HeroMotion.h"
#include "stage/model/HeroOutfit.h"

/// The hero model templates; static only.
class HeroModelAssets {
 public:
  HeroModelAssets() = delete;

  /// One hero of the cast.
  struct Entry {
    /// The hero id of the hero table ("h1" ...).
    std::string_view id;
    /// How the hero moves, and when its blows land.
    HeroMotion motion;
    /// True when the hero holds its bow in an idle of its own (a HeroModel2IdleStyle).
    bool bowIdle = true;
    /// True when the hero shoots a magic bolt rather than an arrow.
    bool magic = false;
    /// Adds the hero's body and gear under a model root.
    HeroOutfit (*dress)(engine::GameObject& root) = nullptr;
  };

  /// The arrow that the h1 model shoots.
  static constexpr std::string_view PATH_ARROW_H1 = "Heroes/Projectiles/h1";
  /// Seconds from the start of the h1 sword swing to the blow.
  static constexpr float H1_SWORD_HIT_DELAY = 0.3f;
  /// Seconds from the start of the h1 bow animation to the arrow's launch.
  static constexpr float H1_BOW_RELEASE_DELAY = 0.35f;
  /// Seconds the h1 death takes before its callback.
  static constexpr float H1_DIE_DURATION = 1.0f;

  /// Every hero of the cast, in the order of the hero table.
  static std::span<const Entry> roster();
  /// The entry of hero `id`, or nullptr.
  static const Entry* find(std::string_view id);
  /// The animation states of hero `id`, built once and shared by every copy (nullptr for an
  /// unknown id).
  static std::shared_ptr<const engine::AnimatorController> controller(std::string_view id);
  /// The animation states of the h1 model.
  static std::shared_ptr<const engine::AnimatorController> controllerH1() { return controller("h1"); }
  /// Registers every hero model, its projectile and the magic effects with `resources`, and the
  /// play effects (EffectAssets); call once per world before the hero starts (registering again
  /// drops the cached templates).
  static void registerWith(engine::Resources& resources);
};
