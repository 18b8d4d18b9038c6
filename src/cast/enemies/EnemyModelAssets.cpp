/*
 * Finds the model for a board's kind name and hangs it under the enemy. The name becomes an
 * EnemyKind, the kind and the boss flag become a resource path, and the template loaded from there
 * is cloned. When any of these steps yields nothing, the placeholder model is built instead, so
 * create returns a model component either way.
 */
#include "cast/enemies/EnemyModelAssets.h"

#include "cast/CastModelFiles.h"
#include "cast/enemies/EnemyPlaceholderModel.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace {

// Must keep the order of KINDS and of the enum's values: kindOf pairs names with KINDS by
// position, while nameOf indexes by the enum value.
constexpr std::array<std::string_view, 5> kNames = {"ghost", "mummy", "orc", "skeleton", "werewolf"};

std::size_t indexOf(EnemyKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

std::optional<EnemyKind> EnemyModelAssets::kindOf(std::string_view kind) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kind == kNames[i]) return KINDS[i];
  // For "e3", '3' - '1' gives 2, which is Orc; "e0", "e6" and "e10" name no kind.
  if (kind.size() == 2 && kind[0] == 'e' && kind[1] >= '1' && kind[1] <= '5')
    return KINDS[static_cast<std::size_t>(kind[1] - '1')];
  return std::nullopt;
}

std::string_view EnemyModelAssets::nameOf(EnemyKind kind) { return kNames[indexOf(kind)]; }

std::string EnemyModelAssets::path(EnemyKind kind, bool boss) {
  return "Enemies/" + std::string(nameOf(kind)) + (boss ? "_boss" : "");
}

EnemyModel& EnemyModelAssets::create(engine::GameObject& enemy, std::string_view kind, bool boss) {
  const std::optional<EnemyKind> modelled = kindOf(kind);
  engine::World* world = engine::World::currentOrNull();
  const engine::GameObject* prefab =
      modelled && world ? world->resources().load(path(*modelled, boss)) : nullptr;
  // The dereference after cloning relies on this check that the template's root carries an
  // EnemyModel.
  if (prefab && prefab->getComponent<EnemyModel>()) {
    // A board under construction is a detached template: the copy joins it the same way.
    engine::GameObject& model = enemy.addChild(prefab->cloneTree());
    return *model.getComponent<EnemyModel>();
  }
  return EnemyPlaceholderModel::create(enemy, kind, boss);
}

void EnemyModelAssets::registerWith(engine::Resources& resources) { CastModelFiles::use(resources); }
