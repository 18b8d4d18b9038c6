#pragma once
// A weak reference to a running tween or tween sequence. It reads as inactive once the tween has
// been killed (which a finished tween is, unless it was told not to be) or its world has gone;
// every query on a dead tween answers "nothing" and every command on it does nothing. Copies
// refer to the same tween.

#include <cstdint>
#include <memory>

namespace engine {

class TweenManager;
class TweenSequence;
struct TweenRecord;

class TweenRef {
 public:
  /// A reference to no tween.
  TweenRef() = default;

  /// True while the tween exists (playing, paused, waiting out its delay or kept after completing).
  bool isActive() const { return record() != nullptr; }
  /// Same as isActive().
  explicit operator bool() const { return isActive(); }
  /// True while it exists, is not paused and has not completed.
  bool isPlaying() const;
  /// True once it has reached its end (only observable on tweens that are not killed on completion).
  bool isComplete() const;
  /// True when a sequence drives it; such a tween ignores the commands below.
  bool isInSequence() const;

  /// Seconds played since the delay ended, all loops included (0 for a dead tween).
  float elapsed() const;
  /// Length of one loop in seconds; a speed-based tween knows it once it has started.
  float duration() const;
  /// The delay before the tween starts.
  float delay() const;
  /// Number of loops (-1: infinite).
  int loops() const;
  /// Loops finished so far.
  int completedLoops() const;
  /// The object the tween works on, as kill-by-target sees it (nullptr when none or dead).
  const void* target() const;

  /// Jumps to the end: the end value is set and the completion callbacks run; a tween that is killed
  /// on completion (the default) dies. An infinitely looping tween ends its present loop.
  void complete();
  /// Stops the tween for good, optionally completing it first; onKill runs.
  void kill(bool complete = false);
  /// Back to the start value and its delay, playing; the start values stay those first captured.
  void restart();
  /// Toggles between paused and playing.
  void togglePause();

  /// Forgets the tween (the tween itself goes on).
  void reset() { *this = TweenRef(); }
  /// Same tween (two dead references compare equal).
  bool operator==(const TweenRef& other) const { return record() == other.record(); }

 protected:
  /// The record, or nullptr once the tween is dead.
  TweenRecord* record() const;

 private:
  friend class TweenManager;
  friend class TweenSequence;
  TweenRef(TweenRecord& record, std::weak_ptr<const bool> managerLife);

  std::weak_ptr<const bool> managerLife_;
  TweenRecord* record_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
