#include "stage/EffectSpawner.h"

#include "engine/core/World.h"
#include "shell/assets/PrefabHolder.h"

engine::GameObject* EffectSpawner::spawn(const engine::Handle<const engine::GameObject>& effect,
                                         engine::Vec3 position) {
  engine::World* world = engine::World::currentOrNull();
  if (!effect || !world) return nullptr;
  return &world->instantiate(*effect, position, engine::Quat::identity());
}

engine::GameObject* EffectSpawner::spawnEnemyDeath(engine::Vec3 position) {
  PrefabHolder* holder = PrefabHolder::instance.get();
  return holder ? spawn(holder->prefabFxEnemyDeath, position) : nullptr;
}

engine::GameObject* EffectSpawner::spawnFalldown(engine::Vec3 position) {
  PrefabHolder* holder = PrefabHolder::instance.get();
  return holder ? spawn(holder->prefabFxFalldown, position) : nullptr;
}
