#pragma once
// A world for the cast tests: a mixer driven by the null audio device (so playback positions move
// with the frames), the hero and enemy model files readable and the projectiles registered, and
// helpers that place a copy of a model and step to a moment.

#include <cmath>
#include <string>
#include <vector>

#include "cast/enemies/EnemyModel.h"
#include "cast/enemies/EnemyModelAssets.h"
#include "cast/enemies/GhostModel.h"
#include "cast/enemies/MummyModel.h"
#include "cast/enemies/OrcModel.h"
#include "cast/enemies/SkeletonModel.h"
#include "cast/enemies/WerewolfModel.h"
#include "cast/heroes/HeroModel.h"
#include "cast/heroes/HeroModelAssets.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/sound/GameSetting.h"
#include "stage/StagePrefabs.h"
#include "support/TestPaths.h"

namespace casttest {

/// Frames of the fixed step in `seconds`, rounded down.
inline int framesIn(float seconds) { return static_cast<int>(std::floor(seconds * 60.0f + 1e-4f)); }

/// The model's own audio sources, in the order of its fields.
inline std::vector<engine::Handle<engine::AudioSource>> voicesOf(const EnemyModel& m) {
  if (auto* g = dynamic_cast<const GhostModel*>(&m)) return {g->attackSoundOvr};
  if (auto* u = dynamic_cast<const MummyModel*>(&m)) return {u->attackSoundOvr};
  if (auto* o = dynamic_cast<const OrcModel*>(&m)) return {o->attackSoundOvr};
  if (auto* s = dynamic_cast<const SkeletonModel*>(&m))
    return {s->attack1SoundOvr, s->attack2SoundOvr, s->deadSoundExt};
  if (auto* w = dynamic_cast<const WerewolfModel*>(&m)) return {w->attackSoundOvr, w->deadSoundExt};
  return {};
}

class CastWorld {
 public:
  CastWorld() {
    world.resources().setAssetRoot(testsupport::assetDir());
    GameSetting::soundFx = 1.0f;
    GameSetting::music = 1.0f;
    StagePrefabs::registerWith(world.resources());
    HeroModelAssets::registerWith(world.resources());
    EnemyModelAssets::registerWith(world.resources());
  }

  /// A copy of hero `id`'s model at the origin, facing +z.
  HeroModel& hero(const std::string& id) {
    const engine::GameObject* prefab = ResourceLoader::getPrefabHeroModel(id);
    return *world.instantiate(*prefab).getComponent<HeroModel>();
  }
  /// A copy of a kind's model as the board hook places it: under an enemy object at `at`.
  EnemyModel& enemy(EnemyKind kind, bool boss = false, engine::Vec3 at = {}) {
    engine::GameObject& holder = world.createObject("Enemy");
    holder.transform().setPosition(at);
    return EnemyModelAssets::create(holder, EnemyModelAssets::nameOf(kind), boss);
  }
  /// Runs whole frames until `seconds` of game time have passed since the world began.
  void stepTo(double seconds) {
    while (world.clock().time + 1e-6 < seconds) world.stepFrames(1);
  }

  engine::Mixer mixer;  // made first: it outlives the world's audio sources
  engine::World world;
  engine::NullAudioDevice device{world, mixer};
};

}  // namespace casttest
