#pragma once
// Where the game's sounds come from: one synthesiser library for the whole process, and the sound
// service object configured with every named effect of that library.

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"

namespace engine {
class World;
}
class SoundManager;

/// Static access to the game's sounds.
class GameSounds {
 public:
  GameSounds() = delete;

  /// Number of effect voices the service rotates through.
  static constexpr int NUM_EFFECT_VOICES = 8;

  /// The process's sound library, made at first use at the current mixer's rate (48 kHz without one).
  static engine::SoundLibrary& library();
  /// Main-thread time a frame gives the sound rendering in builds without threads, in ms.
  static constexpr double PUMP_BUDGET_MS = 3.0;

  /// Starts rendering every sound in the background, so that the first plays do not wait.
  static void startRendering();
  /// In builds without threads: renders the next slice of the background work on this thread (the
  /// sound service calls it once a frame); true while work is left. Does nothing with threads.
  static bool pumpRendering();
  /// The library clip called `name` (see SoundNames.h); nullptr for an unknown name. A clip not
  /// made yet comes at once as a pending clip, moved to the front of the background render.
  static engine::ClipRef clip(std::string_view name);
  /// Sets every named clip of `service` from the library (see clip()).
  static void configure(SoundManager& service);
  /// Creates the sound service in `world` (an object "SoundManager" with its voices) unless one
  /// exists; returns the live service either way.
  static SoundManager& createService(engine::World& world);
};
