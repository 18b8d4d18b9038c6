#pragma once
// The orc's model: one heavy blow with a roar on its own audio source, which is pushed back to its
// start twice while it lasts, so a long roar swells again; a short one has ended and stays quiet.

#include "cast/enemies/EnemyVoiceModel.h"

/// The model of the orc kind.
class OrcModel : public EnemyVoiceModel {
  ENGINE_COMPONENT(OrcModel)
 protected:
  /// Strikes once; the roar at 0.6 s into a hit back or 0.05 s into an attack, pushed back to its
  /// start 0.5 s and 1.0 s later.
  const VoiceTiming& voiceTiming() const override;
};
