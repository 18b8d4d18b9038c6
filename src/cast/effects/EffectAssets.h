#pragma once
// The play effects that the effect holder hands out, built in code: the burst of stars where a star
// is collected, the puff where an enemy dies, and the splash where something falls into the water.
// Each is a root with a few particle systems and spreading rings that removes itself once it has
// played (EffectLifetime on the root), named as the spawning code and its tests expect.

#include <string_view>

#include "engine/core/Resources.h"

/// Registers the play effects; static only.
class EffectAssets {
 public:
  EffectAssets() = delete;

  /// The collect-star burst.
  static constexpr std::string_view PATH_FX_COLLECT_STAR = "Effects/CollectStar";
  /// The enemy-death puff.
  static constexpr std::string_view PATH_FX_ENEMY_DEATH = "Effects/EnemyDeath";
  /// The fall splash.
  static constexpr std::string_view PATH_FX_FALLDOWN = "Effects/Falldown";

  /// Seconds the collect-star burst lasts.
  static constexpr float COLLECT_STAR_LIFETIME = 1.1f;
  /// Seconds the enemy-death puff lasts.
  static constexpr float ENEMY_DEATH_LIFETIME = 1.6f;
  /// Seconds the fall splash lasts.
  static constexpr float FALLDOWN_LIFETIME = 1.5f;

  /// Registers the three effects under their paths, replacing any template registered there
  /// before.
  static void registerWith(engine::Resources& resources);
};
