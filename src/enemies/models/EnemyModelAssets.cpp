/*
 * Resolves a board's kind string to an enemy model and leaves the modelling to the look class of
 * that kind. kindOf turns the string into an EnemyKind, and path, build, controller and
 * dieCallback then map that value onward without keeping state. create hangs a newly built tree
 * under an enemy, while registerWith gives the same build function to the resource system, so both
 * routes yield the same model.
 */
#include "enemies/models/EnemyModelAssets.h"

#include <utility>

#include "enemies/EnemyPlaceholderModel.h"
#include "enemies/models/EnemyLookKit.h"
#include "enemies/models/GhostLook.h"
#include "enemies/models/MummyLook.h"
#include "enemies/models/OrcLook.h"
#include "enemies/models/SkeletonLook.h"
#include "enemies/models/WerewolfLook.h"
#include "engine/core/Transform.h"

namespace {

// kindOf pairs this table with KINDS by position and nameOf indexes it by the enumerator's value,
// so a new kind must take the same place in all three.
constexpr std::array<std::string_view, 5> kNames = {"ghost", "mummy", "orc", "skeleton", "werewolf"};

std::size_t indexOf(EnemyKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

std::optional<EnemyKind> EnemyModelAssets::kindOf(std::string_view kind) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kind == kNames[i]) return KINDS[i];
  // "e3" gives '3' - '1' = 2, hence KINDS[2], the orc; "e0", "e6" and "e10" fall through to none.
  if (kind.size() == 2 && kind[0] == 'e' && kind[1] >= '1' && kind[1] <= '5')
    return KINDS[static_cast<std::size_t>(kind[1] - '1')];
  return std::nullopt;
}

std::string_view EnemyModelAssets::nameOf(EnemyKind kind) { return kNames[indexOf(kind)]; }

std::string EnemyModelAssets::path(EnemyKind kind, bool boss) {
  return "Enemies/" + std::string(nameOf(kind)) + (boss ? "_boss" : "");
}

std::unique_ptr<engine::GameObject> EnemyModelAssets::build(EnemyKind kind, bool boss) {
  auto root = engine::GameObject::createDetached(EnemyLookKit::MODEL);
  // Scaling the root enlarges whatever the look hangs below it.
  root->transform().setLocalScale(engine::Vec3::one() * (boss ? EnemyLookKit::BOSS_SCALE : 1.0f));
  switch (kind) {
    case EnemyKind::Ghost:
      GhostLook::build(*root, boss);
      break;
    case EnemyKind::Mummy:
      MummyLook::build(*root, boss);
      break;
    case EnemyKind::Orc:
      OrcLook::build(*root, boss);
      break;
    case EnemyKind::Skeleton:
      SkeletonLook::build(*root, boss);
      break;
    case EnemyKind::Werewolf:
      WerewolfLook::build(*root, boss);
      break;
  }
  return root;
}

std::shared_ptr<const engine::AnimatorController> EnemyModelAssets::controller(EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Ghost:
      return GhostLook::controller();
    case EnemyKind::Mummy:
      return MummyLook::controller();
    case EnemyKind::Orc:
      return OrcLook::controller();
    case EnemyKind::Skeleton:
      return SkeletonLook::controller();
    case EnemyKind::Werewolf:
      return WerewolfLook::controller();
  }
  return nullptr;
}

float EnemyModelAssets::dieCallback(EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Ghost:
      return GhostLook::DIE_CALLBACK;
    case EnemyKind::Mummy:
      return MummyLook::DIE_CALLBACK;
    case EnemyKind::Orc:
      return OrcLook::DIE_CALLBACK;
    case EnemyKind::Skeleton:
      return SkeletonLook::DIE_CALLBACK;
    case EnemyKind::Werewolf:
      return WerewolfLook::DIE_CALLBACK;
  }
  return 0;
}

EnemyModel& EnemyModelAssets::create(engine::GameObject& enemy, std::string_view kind, bool boss) {
  const std::optional<EnemyKind> modelled = kindOf(kind);
  if (!modelled) return EnemyPlaceholderModel::create(enemy, kind, boss);
  engine::GameObject& model = enemy.addChild(build(*modelled, boss));
  // The lookup is on the model's root, so each look's build must put its EnemyModel there and not
  // on a child.
  return *model.getComponent<EnemyModel>();
}

void EnemyModelAssets::registerWith(engine::Resources& resources) {
  // The lambda copies kind and boss, because it runs after these loop variables are gone.
  for (EnemyKind kind : KINDS)
    for (bool boss : {false, true})
      resources.registerBuilder(path(kind, boss), [kind, boss] { return build(kind, boss); });
}
