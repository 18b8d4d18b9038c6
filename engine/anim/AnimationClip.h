#pragma once
// An animation: tracks that move parts of a model over a length of time, and named events at
// moments of it. Clips are immutable once built and shared by every animator that plays them.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace engine {

/// A named moment of a clip; animators tell their listeners when playback passes it.
struct AnimationEvent {
  float time = 0;
  std::string name;
};

class AnimationClip {
 public:
  /// A clip of `length` seconds (at least a millisecond); a looping clip starts over at its end.
  AnimationClip(std::string name, float length, bool loop);

  /// The clip's name.
  const std::string& name() const { return name_; }
  /// Length in seconds.
  float length() const { return length_; }
  /// True when the clip starts over at its end.
  bool loop() const { return loop_; }
  /// Adds a track.
  void addTrack(AnimationTrack track) { tracks_.push_back(std::move(track)); }
  /// Adds an event (kept in time order).
  void addEvent(AnimationEvent event);
  /// Every track.
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  /// Every event, in time order.
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
