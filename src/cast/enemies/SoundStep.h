#pragma once
// One step of an enemy's sound series: a wait, then a call on one of the model's audio sources.

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// What one step of a series does to its source.
enum class SoundCall {
  Play,            // start the source's clip
  RestartAndPlay,  // move the clip back to its beginning, then start it
  Restart,         // move the clip back to its beginning only: a finished clip stays silent
};

/// One step: a wait, then a call.
struct SoundStep {
  /// Seconds after the previous step (the first counts from the start of the series).
  float wait = 0;
  /// What happens to the source.
  SoundCall call = SoundCall::Play;
  /// The source played on.
  engine::Handle<engine::AudioSource> source;
};
