#pragma once
// The orc's model: one heavy blow with a roar on its own audio source, which is pushed back to its
// start twice while it lasts, so a long roar swells again; a short one has ended and stays quiet.

#include <functional>

#include "cast/enemies/EnemyModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// The model of the orc kind.
class OrcModel : public EnemyModel {
  ENGINE_COMPONENT(OrcModel)
 public:
  /// The roar of its blow.
  engine::Handle<engine::AudioSource> attackSoundOvr;

  /// Strikes once; the roar at 0.6 s, restarted at 1.1 s and 1.6 s if still sounding.
  void playAnimationHitBack(std::function<void()> onHitBack) override;
  /// Strikes once; the roar at 0.05 s, restarted at 0.55 s and 1.05 s if still sounding.
  void playAnimationAttack(std::function<void()> onHit) override;

 protected:
  /// Points the model's audio sources at their copies when the model is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
