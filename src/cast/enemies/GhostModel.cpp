#include "cast/enemies/GhostModel.h"

#include <utility>

#include "cast/enemies/SoundSeries.h"

void GhostModel::playAnimationHitBack(std::function<void()> onHitBack) {
  playAnimation(animHitBack, std::move(onHitBack));
  SoundSeries::play({{0.7f, SoundCall::Play, attackSoundOvr},
                     {0.52f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.52f, SoundCall::RestartAndPlay, attackSoundOvr}});
}

void GhostModel::playAnimationAttack(std::function<void()> onHit) {
  playAnimation(animAttack, std::move(onHit));
  SoundSeries::play({{0.15f, SoundCall::Play, attackSoundOvr},
                     {0.52f, SoundCall::RestartAndPlay, attackSoundOvr},
                     {0.52f, SoundCall::RestartAndPlay, attackSoundOvr}});
}

void GhostModel::remapReferences(const engine::ReferenceMap& map) {
  EnemyModel::remapReferences(map);
  map.remap(attackSoundOvr);
}
