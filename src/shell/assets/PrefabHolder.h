#pragma once
// The effect templates used during play. One live instance survives scene changes; a later copy
// destroys itself and the first one's templates stay in use.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// Holds the collect-star, enemy-death and fall effect templates.
class PrefabHolder : public engine::Component {
  ENGINE_COMPONENT(PrefabHolder)
 public:
  /// The one live holder, or empty before the first is created.
  static inline engine::Handle<PrefabHolder> instance;

  /// Configured only; star rows are loaded through ResourceLoader.
  engine::Handle<const engine::GameObject> prefabStarCounter;
  /// Configured only; star icons are loaded through ResourceLoader.
  engine::Handle<const engine::GameObject> prefabStar;
  /// Played where a star is collected.
  engine::Handle<const engine::GameObject> prefabFxOnCollectStar;
  /// Played where an enemy dies or runs off the board.
  engine::Handle<const engine::GameObject> prefabFxEnemyDeath;
  /// Played where the hero or an enemy falls, and where a trapdoor drops its load.
  engine::Handle<const engine::GameObject> prefabFxFalldown;

 protected:
  /// Becomes `instance` and survives scene changes, or destroys itself when one already exists.
  void awake() override;
};
