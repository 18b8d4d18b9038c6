/*
 * Finds an enemy kind in one constant table and passes the request on to the look class in its
 * row. The three public calls share lookOf(), so a kind without a row yields a bare, scaled root,
 * a null controller or a delay of 0 instead of an error.
 */
#include "models/EnemyModelBuilder.h"

#include <array>

#include "engine/core/Transform.h"
#include "models/EnemyLookKit.h"
#include "models/GhostLook.h"
#include "models/MummyLook.h"
#include "models/OrcLook.h"
#include "models/SkeletonLook.h"
#include "models/WerewolfLook.h"

namespace {

/// The look class of one kind.
struct KindLook {
  EnemyKind kind;
  EnemyModel& (*build)(engine::GameObject& root, bool boss);
  std::shared_ptr<const engine::AnimatorController> (*controller)();
  float dieCallback;
};

// Raise the array size with each new row: a row too many does not compile, but a size too large
// leaves a zeroed row with null function pointers.
const std::array<KindLook, 5> kLooks = {{
    {EnemyKind::Ghost, GhostLook::build, GhostLook::controller, GhostLook::DIE_CALLBACK},
    {EnemyKind::Mummy, MummyLook::build, MummyLook::controller, MummyLook::DIE_CALLBACK},
    {EnemyKind::Orc, OrcLook::build, OrcLook::controller, OrcLook::DIE_CALLBACK},
    {EnemyKind::Skeleton, SkeletonLook::build, SkeletonLook::controller, SkeletonLook::DIE_CALLBACK},
    {EnemyKind::Werewolf, WerewolfLook::build, WerewolfLook::controller, WerewolfLook::DIE_CALLBACK},
}};

const KindLook* lookOf(EnemyKind kind) {
  for (const KindLook& look : kLooks)
    if (look.kind == kind) return &look;
  return nullptr;
}

}  // namespace

std::unique_ptr<engine::GameObject> EnemyModelBuilder::build(EnemyKind kind, bool boss) {
  auto root = engine::GameObject::createDetached(EnemyLookKit::MODEL);
  // The size sits on the root alone, so a look places its parts in the same units for a boss as
  // for the others.
  root->transform().setLocalScale(engine::Vec3::one() * (boss ? EnemyLookKit::BOSS_SCALE : 1.0f));
  if (const KindLook* look = lookOf(kind)) look->build(*root, boss);
  return root;
}

std::shared_ptr<const engine::AnimatorController> EnemyModelBuilder::controller(EnemyKind kind) {
  const KindLook* look = lookOf(kind);
  return look ? look->controller() : nullptr;
}

float EnemyModelBuilder::dieCallback(EnemyKind kind) {
  const KindLook* look = lookOf(kind);
  return look ? look->dieCallback : 0;
}
