#pragma once
// A timed series of sound bursts matched to an enemy's animation: waits and calls on the enemy
// model's own audio sources, run as one tween sequence that belongs to no object. A source that is
// gone by the time its call comes (its enemy destroyed) is skipped, so a series never outlives what
// it plays on.

#include <vector>

#include "cast/enemies/SoundStep.h"
#include "engine/audio/AudioSource.h"

/// Plays series of sound steps; static only.
class SoundSeries {
 public:
  SoundSeries() = delete;

  /// Starts `steps` now, on a tween sequence of its own.
  static void play(const std::vector<SoundStep>& steps);
  /// Applies one call to `source` at once.
  static void apply(SoundCall call, engine::AudioSource& source);
};
