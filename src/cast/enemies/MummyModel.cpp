/*
 * Times five grunts with shrinking gaps: an attack sounds at 0.05, 0.55, 1.03, 1.48 and 1.88 s.
 */
#include "cast/enemies/MummyModel.h"

#include <array>

namespace {
constexpr std::array kGaps{0.5f, 0.48f, 0.45f, 0.4f};
}  // namespace

const EnemyVoiceModel::VoiceTiming& MummyModel::voiceTiming() const {
  static constexpr VoiceTiming timing{0.6f, 0.05f, kGaps, SoundCall::RestartAndPlay};
  return timing;
}
