/*
 * Supplies the ghost's timing to EnemyVoiceModel: one first burst plus two equal gaps.
 */
#include "cast/enemies/GhostModel.h"

#include <array>

namespace {
constexpr std::array kGaps{0.52f, 0.52f};
}  // namespace

const EnemyVoiceModel::VoiceTiming& GhostModel::voiceTiming() const {
  static constexpr VoiceTiming timing{0.7f, 0.15f, kGaps, SoundCall::RestartAndPlay};
  return timing;
}
