#include "cast/enemies/OrcModel.h"

#include <utility>

#include "cast/enemies/SoundSeries.h"

void OrcModel::playAnimationHitBack(std::function<void()> onHitBack) {
  playAnimation(animHitBack, std::move(onHitBack));
  SoundSeries::play({{0.6f, SoundCall::Play, attackSoundOvr},
                     {0.5f, SoundCall::Restart, attackSoundOvr},
                     {0.5f, SoundCall::Restart, attackSoundOvr}});
}

void OrcModel::playAnimationAttack(std::function<void()> onHit) {
  playAnimation(animAttack, std::move(onHit));
  SoundSeries::play({{0.05f, SoundCall::Play, attackSoundOvr},
                     {0.5f, SoundCall::Restart, attackSoundOvr},
                     {0.5f, SoundCall::Restart, attackSoundOvr}});
}

void OrcModel::remapReferences(const engine::ReferenceMap& map) {
  EnemyModel::remapReferences(map);
  map.remap(attackSoundOvr);
}
