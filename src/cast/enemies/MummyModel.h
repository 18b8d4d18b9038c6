#pragma once
// The mummy's model: its hit back and its attack are a rain of five blows, each with a rasping
// grunt on its own audio source, slowing as it goes.

#include "cast/enemies/EnemyVoiceModel.h"

/// The model of the mummy kind.
class MummyModel : public EnemyVoiceModel {
  ENGINE_COMPONENT(MummyModel)
 protected:
  /// Pummels five times; a grunt at 0.6 s into a hit back or 0.05 s into an attack, then 0.5,
  /// 0.48, 0.45 and 0.4 s apart.
  const VoiceTiming& voiceTiming() const override;
};
