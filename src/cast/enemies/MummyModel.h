#pragma once
// The mummy's model: its hit back and its attack are a rain of five blows, each with a rasping
// grunt on its own audio source, slowing as it goes.

#include <functional>

#include "cast/enemies/EnemyModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// The model of the mummy kind.
class MummyModel : public EnemyModel {
  ENGINE_COMPONENT(MummyModel)
 public:
  /// The grunt of its blows, restarted for each.
  engine::Handle<engine::AudioSource> attackSoundOvr;

  /// Pummels five times; a grunt at 0.6 s, then 0.5, 0.48, 0.45 and 0.4 s apart.
  void playAnimationHitBack(std::function<void()> onHitBack) override;
  /// Pummels five times; a grunt at 0.05 s, then 0.5, 0.48, 0.45 and 0.4 s apart.
  void playAnimationAttack(std::function<void()> onHit) override;

 protected:
  /// Points the model's audio sources at their copies when the model is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
