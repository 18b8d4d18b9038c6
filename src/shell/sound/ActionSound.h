#pragma once
// A sound timed against an animation: the clip plays `delay` seconds after play() is called, on a
// timed sequence of the component passed in, so the sound is dropped when that component's object
// is destroyed or deactivated first.

#include "engine/audio/AudioClip.h"

namespace engine {
class Component;
}

/// A clip with a delay, configured inside model assets.
struct ActionSound {
  /// The clip to play; may be empty, in which case nothing is heard.
  engine::ClipRef clip;
  /// Seconds of game time between play() and the sound.
  float delay = 0;

  /// Plays `clip` after `delay` on a sequence owned by `context`; skipped when no sound service exists.
  void play(engine::Component& context) const;
};
