#pragma once
// The ghost's model: its hit back and its attack are each a wail heard three times, on its own
// audio source, over the three swipes of its animation.

#include <functional>

#include "cast/enemies/EnemyModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// The model of the ghost kind.
class GhostModel : public EnemyModel {
  ENGINE_COMPONENT(GhostModel)
 public:
  /// The wail of its blows, restarted for each swipe.
  engine::Handle<engine::AudioSource> attackSoundOvr;

  /// Swipes three times; the wail at 0.7 s, 1.22 s and 1.74 s.
  void playAnimationHitBack(std::function<void()> onHitBack) override;
  /// Swipes three times; the wail at 0.15 s, 0.67 s and 1.19 s.
  void playAnimationAttack(std::function<void()> onHit) override;

 protected:
  /// Points the model's audio sources at their copies when the model is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
