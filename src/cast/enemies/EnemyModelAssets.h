#pragma once
// The enemy models by kind. A board names an enemy's model by its `kind`: the five modelled kinds
// are "ghost", "mummy", "orc", "skeleton" and "werewolf", and the older names "e1" to "e5" stand
// for them in that order. Each kind's model is a model file under "Enemies/<kind>" (and the boss,
// the same kind at twice the size with the extra gear of a leader, under "Enemies/<kind>_boss"),
// written by the model authoring tool; a copy of it hangs from a child "Model" of the enemy.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cast/enemies/EnemyKind.h"
#include "cast/enemies/EnemyModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

/// The enemy model paths and their placement; static only.
class EnemyModelAssets {
 public:
  EnemyModelAssets() = delete;

  /// Every modelled kind, in the order of their older names e1 to e5.
  static constexpr std::array<EnemyKind, 5> KINDS = {EnemyKind::Ghost, EnemyKind::Mummy, EnemyKind::Orc,
                                                     EnemyKind::Skeleton, EnemyKind::Werewolf};
  /// Name of the model's root object below the enemy.
  static constexpr const char* MODEL = "Model";

  /// The kind a board's `kind` names ("ghost" or "e1", ...), or none for a kind without a model.
  static std::optional<EnemyKind> kindOf(std::string_view kind);
  /// The board name of a kind ("ghost", ...).
  static std::string_view nameOf(EnemyKind kind);
  /// "Enemies/<kind>", or "Enemies/<kind>_boss" for the boss.
  static std::string path(EnemyKind kind, bool boss);

  /// Hangs a copy of the model that `kind` names under `enemy` (loaded through the current world's
  /// resources) and returns its model component. A kind without a model of its own, or one whose
  /// file does not load, gets the stand-in look of EnemyPlaceholderModel.
  static EnemyModel& create(engine::GameObject& enemy, std::string_view kind, bool boss);
  /// Makes `resources` read the enemy model files (see CastModelFiles).
  static void registerWith(engine::Resources& resources);
};
