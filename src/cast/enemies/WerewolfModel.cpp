#include "cast/enemies/WerewolfModel.h"

#include <utility>

#include "cast/enemies/SoundSeries.h"
#include "engine/core/Sequence.h"

namespace {

engine::Sequence playAfter(float delay, engine::Handle<engine::AudioSource> source) {
  co_await engine::waitSeconds(delay);
  if (engine::AudioSource* s = source.get()) s->play();
}

}  // namespace

void WerewolfModel::playAnimationDie(std::function<void()> onComplete) {
  EnemyModel::playAnimationDie(std::move(onComplete));
  // On the model's own sequence: the sound is dropped with the model, as its source would be.
  startSequence(playAfter(DEAD_SOUND_EXT_DELAY, deadSoundExt));
}

void WerewolfModel::playAnimationHitBack(std::function<void()> onHitBack) {
  playAnimation(animHitBack, std::move(onHitBack));
  SoundSeries::play({{0.65f, SoundCall::Play, attackSoundOvr},
                     {0.5f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.48f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.45f, SoundCall::RestartAndPlay, attackSoundOvr}});
}

void WerewolfModel::playAnimationAttack(std::function<void()> onHit) {
  playAnimation(animAttack, std::move(onHit));
  SoundSeries::play({{0.15f, SoundCall::Play, attackSoundOvr},
                     {0.5f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.48f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.45f, SoundCall::RestartAndPlay, attackSoundOvr}});
}

void WerewolfModel::remapReferences(const engine::ReferenceMap& map) {
  EnemyModel::remapReferences(map);
  map.remap(attackSoundOvr);
  map.remap(deadSoundExt);
}
