#include "models/EnemyModelBuilder.h"

#include "engine/core/Transform.h"
#include "models/EnemyLookKit.h"
#include "models/GhostLook.h"
#include "models/MummyLook.h"
#include "models/OrcLook.h"
#include "models/SkeletonLook.h"
#include "models/WerewolfLook.h"

std::unique_ptr<engine::GameObject> EnemyModelBuilder::build(EnemyKind kind, bool boss) {
  auto root = engine::GameObject::createDetached(EnemyLookKit::MODEL);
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

std::shared_ptr<const engine::AnimatorController> EnemyModelBuilder::controller(EnemyKind kind) {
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

float EnemyModelBuilder::dieCallback(EnemyKind kind) {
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
