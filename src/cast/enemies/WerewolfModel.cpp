#include "cast/enemies/WerewolfModel.h"

#include <array>
#include <utility>

#include "engine/core/Sequence.h"

namespace {

constexpr std::array kGaps{0.5f, 0.48f, 0.45f};

engine::Sequence playAfter(float delay, engine::Handle<engine::AudioSource> source) {
  co_await engine::waitSeconds(delay);
  if (engine::AudioSource* s = source.get()) s->play();
}

}  // namespace

const EnemyVoiceModel::VoiceTiming& WerewolfModel::voiceTiming() const {
  static constexpr VoiceTiming timing{0.65f, 0.15f, kGaps, SoundCall::RestartAndPlay};
  return timing;
}

void WerewolfModel::playAnimationDie(std::function<void()> onComplete) {
  EnemyModel::playAnimationDie(std::move(onComplete));
  // On the model's own sequence: the sound is dropped with the model, as its source would be.
  startSequence(playAfter(DEAD_SOUND_EXT_DELAY, deadSoundExt));
}

void WerewolfModel::remapReferences(const engine::ReferenceMap& map) {
  EnemyVoiceModel::remapReferences(map);
  map.remap(deadSoundExt);
}
