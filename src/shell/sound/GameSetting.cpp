#include "shell/sound/GameSetting.h"

#include <cmath>

#include "engine/prefs/Prefs.h"

namespace {
constexpr const char* kKeySoundFx = "sound_fx";
constexpr const char* kKeyMusic = "music";
}  // namespace

float GameSetting::clampVolume(float value, float fallback) {
  if (std::isnan(value)) return fallback;
  return std::fmin(1.0f, std::fmax(0.0f, value));
}

void GameSetting::init() {
  soundFx = clampVolume(engine::Prefs::GetFloat(kKeySoundFx, 1.0f));
  music = clampVolume(engine::Prefs::GetFloat(kKeyMusic, 1.0f));
}

void GameSetting::setSoundFxVolume(float value) {
  soundFx = clampVolume(value);
  engine::Prefs::SetFloat(kKeySoundFx, soundFx);
  engine::Prefs::Save();
}

void GameSetting::setMusicVolume(float value) {
  music = clampVolume(value);
  engine::Prefs::SetFloat(kKeyMusic, music);
  engine::Prefs::Save();
}
