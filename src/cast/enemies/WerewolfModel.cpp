/*
 * Times four snarls, in an attack at 0.15, 0.65, 1.13 and 1.58 s, and adds a howl to the base
 * death.
 */
#include "cast/enemies/WerewolfModel.h"

#include <array>
#include <utility>

namespace {
constexpr std::array kGaps{0.5f, 0.48f, 0.45f};
}  // namespace

const EnemyVoiceModel::VoiceTiming& WerewolfModel::voiceTiming() const {
  static constexpr VoiceTiming timing{0.65f, 0.15f, kGaps, SoundCall::RestartAndPlay};
  return timing;
}

void WerewolfModel::playAnimationDie(std::function<void()> onComplete) {
  EnemyModel::playAnimationDie(std::move(onComplete));
  playLater(DEAD_SOUND_EXT_DELAY, deadSoundExt);
}

void WerewolfModel::remapReferences(const engine::ReferenceMap& map) {
  // The base call remaps attackSoundOvr; without it only the howl's source would be remapped here.
  EnemyVoiceModel::remapReferences(map);
  map.remap(deadSoundExt);
}
