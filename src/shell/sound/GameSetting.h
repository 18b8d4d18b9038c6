#pragma once
// The two volume settings, effects and music, for the whole process. They are read once at start-up
// and written back to the preference store by the settings page.
//
// Stored values: "sound_fx" and "music" (floats, 1 when absent). The store is outside input: a value
// outside 0..1 (or not a number) is brought back into range when it is read.

/// The static holder of the volume settings.
class GameSetting {
 public:
  GameSetting() = delete;

  /// Volume of sound effects, 0 (silent) to 1 (full).
  static inline float soundFx = 1.0f;
  /// Volume of music, 0 to 1.
  static inline float music = 1.0f;

  /// Reads both volumes from the preference store (1 when absent).
  static void init();
  /// Sets the effects volume, stores it under "sound_fx" and flushes the store.
  static void setSoundFxVolume(float value);
  /// Sets the music volume, stores it under "music" and flushes the store.
  static void setMusicVolume(float value);
  /// `value` limited to 0..1; a value that is not a number gives `fallback`.
  static float clampVolume(float value, float fallback = 1.0f);
};
