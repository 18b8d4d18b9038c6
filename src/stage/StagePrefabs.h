#pragma once
// The templates of stage play that are built in code: the star row and its star icon, and the
// effect templates that PrefabHolder hands out (collect star, enemy death, fall).

#include <string_view>

#include "cast/effects/EffectAssets.h"
#include "engine/core/Resources.h"

/// Registers the stage templates; static only.
class StagePrefabs {
 public:
  StagePrefabs() = delete;

  /// The collect-star effect.
  static constexpr std::string_view PATH_FX_COLLECT_STAR = EffectAssets::PATH_FX_COLLECT_STAR;
  /// The enemy-death effect.
  static constexpr std::string_view PATH_FX_ENEMY_DEATH = EffectAssets::PATH_FX_ENEMY_DEATH;
  /// The fall (splash) effect.
  static constexpr std::string_view PATH_FX_FALLDOWN = EffectAssets::PATH_FX_FALLDOWN;

  /// Registers the star row, the star icon and the three effects with `resources`; call once per
  /// world, before the first scene (registering again would drop the cached templates).
  static void registerWith(engine::Resources& resources);
};
