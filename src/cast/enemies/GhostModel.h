#pragma once
// The ghost's model: its hit back and its attack are each a wail heard three times, on its own
// audio source, over the three swipes of its animation.

#include "cast/enemies/EnemyVoiceModel.h"

/// The model of the ghost kind.
class GhostModel : public EnemyVoiceModel {
  ENGINE_COMPONENT(GhostModel)
 protected:
  /// Swipes three times; the wail at 0.7 s, 1.22 s and 1.74 s into a hit back, and at 0.15 s,
  /// 0.67 s and 1.19 s into an attack.
  const VoiceTiming& voiceTiming() const override;
};
