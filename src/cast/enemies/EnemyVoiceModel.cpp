/*
 * Turns a kind's voiceTiming() into sound steps for SoundSeries, started beside the animation, so
 * the bursts run on their own sequence and not on the blow's callback.
 */
#include "cast/enemies/EnemyVoiceModel.h"

#include <utility>
#include <vector>

#include "cast/enemies/SoundSeries.h"

void EnemyVoiceModel::playAnimationHitBack(std::function<void()> onHitBack) {
  playAnimation(animHitBack, std::move(onHitBack));
  playVoice(voiceTiming().hitBackFirst);
}

void EnemyVoiceModel::playAnimationAttack(std::function<void()> onHit) {
  playAnimation(animAttack, std::move(onHit));
  playVoice(voiceTiming().attackFirst);
}

void EnemyVoiceModel::remapReferences(const engine::ReferenceMap& map) {
  EnemyModel::remapReferences(map);
  map.remap(attackSoundOvr);
}

void EnemyVoiceModel::playVoice(float first) const {
  const VoiceTiming& timing = voiceTiming();
  std::vector<SoundStep> steps{{first, SoundCall::Play, attackSoundOvr}};
  // Each gap counts from the previous burst, so delaying the first one shifts the whole series.
  for (float gap : timing.gaps) steps.push_back({gap, timing.repeat, attackSoundOvr});
  SoundSeries::play(steps);
}
