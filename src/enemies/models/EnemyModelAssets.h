#pragma once
// The enemy models by kind. A board names an enemy's model by its `kind`: the five modelled kinds
// are "ghost", "mummy", "orc", "skeleton" and "werewolf", and the older names "e1" to "e5" stand
// for them in that order. Each kind's look is built in code (GhostLook, MummyLook, ...) and hung
// from a child "Model" of the enemy; a boss's model is the same kind at twice the size, with the
// extra gear of a leader. The looks are also registered as templates under "Enemies/<kind>" and
// "Enemies/<kind>_boss", so that tools and tests load them by path like any other asset.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "enemies/EnemyModel.h"
#include "enemies/models/EnemyKind.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

/// The enemy model templates; static only.
class EnemyModelAssets {
 public:
  EnemyModelAssets() = delete;

  /// Every modelled kind, in the order of their older names e1 to e5.
  static constexpr std::array<EnemyKind, 5> KINDS = {EnemyKind::Ghost, EnemyKind::Mummy, EnemyKind::Orc,
                                                     EnemyKind::Skeleton, EnemyKind::Werewolf};

  /// The kind a board's `kind` names ("ghost" or "e1", ...), or none for a kind without a model.
  static std::optional<EnemyKind> kindOf(std::string_view kind);
  /// The board name of a kind ("ghost", ...).
  static std::string_view nameOf(EnemyKind kind);
  /// "Enemies/<kind>", or "Enemies/<kind>_boss" for the boss.
  static std::string path(EnemyKind kind, bool boss);
  /// The detached model tree of a kind: a root "Model" with the look, its animator, its model
  /// component and its voices.
  static std::unique_ptr<engine::GameObject> build(EnemyKind kind, bool boss);
  /// The animation states of a kind, shared by every model of it.
  static std::shared_ptr<const engine::AnimatorController> controller(EnemyKind kind);
  /// Seconds from the start of a kind's death to the removal of the enemy.
  static float dieCallback(EnemyKind kind);

  /// Hangs the model that `kind` names under `enemy` and returns its model component. A kind without
  /// a model of its own gets the stand-in look of EnemyPlaceholderModel.
  static EnemyModel& create(engine::GameObject& enemy, std::string_view kind, bool boss);
  /// Registers every kind's ordinary and boss model under its path.
  static void registerWith(engine::Resources& resources);
};
