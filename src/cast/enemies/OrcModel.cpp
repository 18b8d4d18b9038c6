/*
 * Times one roar and two rewinds; in an attack they fall at 0.05, 0.55 and 1.05 s.
 */
#include "cast/enemies/OrcModel.h"

#include <array>

namespace {
constexpr std::array kGaps{0.5f, 0.5f};
}  // namespace

const EnemyVoiceModel::VoiceTiming& OrcModel::voiceTiming() const {
  static constexpr VoiceTiming timing{0.6f, 0.05f, kGaps, SoundCall::Restart};
  return timing;
}
