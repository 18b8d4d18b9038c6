/*
 * Adds the skeleton's sounds to its animations: two rattles per blow through SoundSeries, and a
 * late clatter queued after the base class has started the death.
 */
#include "cast/enemies/SkeletonModel.h"

#include <utility>

#include "cast/enemies/SoundSeries.h"

void SkeletonModel::playAnimationDie(std::function<void()> onComplete) {
  EnemyModel::playAnimationDie(std::move(onComplete));
  playLater(DEAD_SOUND_EXT_DELAY, deadSoundExt);
}

void SkeletonModel::playAnimationHitBack(std::function<void()> onHitBack) {
  playAnimation(animHitBack, std::move(onHitBack));
  // The second wait counts from the first rattle, so they sound at 1.0 and 1.35 s.
  SoundSeries::play({{1.0f, SoundCall::Play, attack1SoundOvr}, {0.35f, SoundCall::Play, attack2SoundOvr}});
}

void SkeletonModel::playAnimationAttack(std::function<void()> onHit) {
  playAnimation(animAttack, std::move(onHit));
  // Same spacing, earlier start: 0.5 and 0.85 s.
  SoundSeries::play({{0.5f, SoundCall::Play, attack1SoundOvr}, {0.35f, SoundCall::Play, attack2SoundOvr}});
}

void SkeletonModel::remapReferences(const engine::ReferenceMap& map) {
  EnemyModel::remapReferences(map);
  map.remap(attack1SoundOvr);
  map.remap(attack2SoundOvr);
  map.remap(deadSoundExt);
}
