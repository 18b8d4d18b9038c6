#include "cast/enemies/MummyModel.h"

#include <utility>

#include "cast/enemies/SoundSeries.h"

void MummyModel::playAnimationHitBack(std::function<void()> onHitBack) {
  playAnimation(animHitBack, std::move(onHitBack));
  SoundSeries::play({{0.6f, SoundCall::Play, attackSoundOvr},
                     {0.5f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.48f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.45f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.4f, SoundCall::RestartAndPlay, attackSoundOvr}});
}

void MummyModel::playAnimationAttack(std::function<void()> onHit) {
  playAnimation(animAttack, std::move(onHit));
  SoundSeries::play({{0.05f, SoundCall::Play, attackSoundOvr},
                     {0.5f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.48f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.45f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.4f, SoundCall::RestartAndPlay, attackSoundOvr}});
}

void MummyModel::remapReferences(const engine::ReferenceMap& map) {
  EnemyModel::remapReferences(map);
  map.remap(attackSoundOvr);
}
