#pragma once
// The eight heroes' models as the game loads them: each is a model file under "Heroes/<id>"
// (assets/Heroes/<id>.model, written by the model authoring tool), and its projectile a template
// built in code under "Heroes/Projectiles/<id>" from the look its row of the hero table
// (HeroTable) gives. The roster is that table seen from the models: whether each hero holds its
// bow in an idle of its own and whether it shoots magic bolts rather than arrows.
//
// Every model has the animation states "Idle", "IdleBow", "AttackSword", "AttackBow" and "Die", and
// its AnimationInfo callback delays are the moments its animations show the blow landing and the
// projectile leaving.

#include <span>
#include <string_view>

#include "engine/core/Resources.h"
#include "progress/HeroTable.h"

/// The hero model table and its registration; static only.
class HeroModelAssets {
 public:
  HeroModelAssets() = delete;

  /// One hero of the cast, as its row of the hero table says.
  struct Entry {
    /// The hero id of the hero table ("h1" ...).
    std::string_view id;
    /// True when the hero holds its bow in an idle of its own (a HeroModel2IdleStyle).
    bool bowIdle = true;
    /// True when the hero shoots a magic bolt rather than an arrow.
    bool magic = false;
  };

  /// The arrow that the h1 model shoots.
  static constexpr std::string_view PATH_ARROW_H1 = "Heroes/Projectiles/h1";
  /// Seconds from the start of the h1 sword swing to the blow.
  static constexpr float H1_SWORD_HIT_DELAY = HeroTable::H1_MOTION.swordHit;
  /// Seconds from the start of the h1 bow animation to the arrow's launch.
  static constexpr float H1_BOW_RELEASE_DELAY = HeroTable::H1_MOTION.bowRelease;
  /// Seconds the h1 death takes before its callback.
  static constexpr float H1_DIE_DURATION = HeroTable::H1_MOTION.dieDuration;

  /// Every hero of the cast, in the order of the hero table.
  static std::span<const Entry> roster();
  /// The entry of hero `id`, or nullptr.
  static const Entry* find(std::string_view id);
  /// Makes `resources` ready to load the cast: the projectiles, the magic effects and the play
  /// effects (EffectAssets) as templates, and the model files of heroes and enemies (CastModelFiles);
  /// call once per world before the hero starts (registering again drops the cached projectiles).
  static void registerWith(engine::Resources& resources);
};
