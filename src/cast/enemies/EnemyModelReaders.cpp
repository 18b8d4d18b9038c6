/*
 * Describes to the model file code which fields each enemy model component has. A shared template
 * lists the fields common to all enemy models, and registerAll extends that list with the voices
 * of each kind before registering it under its type name. The quoted names are the keys and types
 * used in the model files, so changing one here means changing the files too.
 */
#include "cast/enemies/EnemyModelReaders.h"

#include "cast/ComponentFields.h"
#include "cast/enemies/EnemyModel.h"
#include "cast/enemies/GhostModel.h"
#include "cast/enemies/MummyModel.h"
#include "cast/enemies/OrcModel.h"
#include "cast/enemies/SkeletonModel.h"
#include "cast/enemies/WerewolfModel.h"
#include "shell/sound/SoundVolumeDispatcher.h"

namespace {

// The fields every enemy model has; a kind with voices of its own lists them after these.
template <class T>
ComponentFields<T> enemyFields() {
  // Built anew for each T, so the list is bound to the concrete component type; T has to be
  // EnemyModel or have the same members.
  ComponentFields<T> fields;
  fields.animator("animator", &T::animator)
      .animation("animIdle", &T::animIdle)
      .animation("animDie", &T::animDie)
      .animation("animHitBack", &T::animHitBack)
      .animation("animPanic", &T::animPanic)
      .animation("animAttack", &T::animAttack)
      .sound("panicSound", &T::panicSound)
      .sound("hitBackSound", &T::hitBackSound)
      .sound("attackSound", &T::attackSound)
      .sound("deadSound", &T::deadSound);
  return fields;
}

}  // namespace

void EnemyModelReaders::registerAll() {
  // The base type is registered as well, for models that have no voices of their own.
  enemyFields<EnemyModel>().registerAs("EnemyModel");
  enemyFields<GhostModel>().part("attackSoundOvr", &GhostModel::attackSoundOvr).registerAs("GhostModel");
  enemyFields<MummyModel>().part("attackSoundOvr", &MummyModel::attackSoundOvr).registerAs("MummyModel");
  enemyFields<OrcModel>().part("attackSoundOvr", &OrcModel::attackSoundOvr).registerAs("OrcModel");
  // The skeleton lists two attack voices where the other kinds have one, plus an extra death
  // voice.
  enemyFields<SkeletonModel>()
      .part("attack1SoundOvr", &SkeletonModel::attack1SoundOvr)
      .part("attack2SoundOvr", &SkeletonModel::attack2SoundOvr)
      .part("deadSoundExt", &SkeletonModel::deadSoundExt)
      .registerAs("SkeletonModel");
  enemyFields<WerewolfModel>()
      .part("attackSoundOvr", &WerewolfModel::attackSoundOvr)
      .part("deadSoundExt", &WerewolfModel::deadSoundExt)
      .registerAs("WerewolfModel");
  // Not an enemy model, so it starts from an empty field list instead of enemyFields.
  ComponentFields<SoundVolumeDispatcher>()
      .part("audioSource", &SoundVolumeDispatcher::audioSource)
      .registerAs("SoundVolumeDispatcher");
}
