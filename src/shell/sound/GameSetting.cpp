/*
 * Keeps the two volumes in static fields, filled by init() and changed by setters that limit a
 * value before storing it and saving at once.
 */
#include "shell/sound/GameSetting.h"

#include <cmath>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRead.h"

namespace {
constexpr const char* kKeySoundFx = "sound_fx";
constexpr const char* kKeyMusic = "music";
}  // namespace

float GameSetting::clampVolume(float value, float fallback) {
  // Tested first because fmax(0, NaN) returns 0, which would turn such a value into silence
  // instead of the fallback.
  if (std::isnan(value)) return fallback;
  return std::fmin(1.0f, std::fmax(0.0f, value));
}

void GameSetting::init() {
  soundFx = engine::readStoredFloat(kKeySoundFx, 1.0f, 0.0f, 1.0f, "a volume from 0 to 1");
  music = engine::readStoredFloat(kKeyMusic, 1.0f, 0.0f, 1.0f, "a volume from 0 to 1");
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
