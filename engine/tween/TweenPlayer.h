#pragma once
// Moves the playhead of tweens and sequences: delays, start-value capture, loops, the timeline of a
// sequence and the callbacks each move crosses. The manager decides which records to advance; the
// player decides what advancing means.
//
// Callbacks may do anything, including killing, restarting or completing the record that is running
// them and creating new tweens: records are never recycled while the player is on the stack, and
// every step checks afterwards whether its record was killed or jumped elsewhere.

#include <cstdint>

#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenManager;

class TweenPlayer {
 public:
  /// A player that reports deaths to `manager`.
  explicit TweenPlayer(TweenManager& manager) : manager_(manager) {}

  /// Advances a top-level record by `dt` seconds: its delay first, then its start, then its loops.
  void advance(TweenRecord& record, double dt);
  /// Jumps a top-level record to its end (an infinite one to the end of its present loop). Its own
  /// callbacks run; the callbacks inside a sequence's timeline are skipped.
  void complete(TweenRecord& record);
  /// Puts a record back at the start of its first loop, with its delay to wait again.
  void restart(TweenRecord& record);
  /// Runs a callback slot if it is set; the callback may replace itself or kill its tween meanwhile.
  static void fire(std::function<void()>& slot);

 private:
  struct Place {
    int loop = 0;
    double local = 0;
  };

  bool start(TweenRecord& r, bool callbacks);
  void seek(TweenRecord& r, Place to, bool ownCallbacks, bool itemCallbacks, bool forceEnd);
  bool renderLoops(TweenRecord& r, Place from, Place to, bool forward, bool callbacks);
  void render(TweenRecord& seq, double from, double to, bool includeFrom, bool callbacks);
  void seekChild(TweenRecord& child, double position, bool callbacks);
  void rewind(TweenRecord& r);
  void rewindChildren(TweenRecord& seq);
  static Place placeAt(const TweenRecord& r, double position);
  static double timelineAt(const TweenRecord& r, int loop, double local);
  static float easedAt(const TweenRecord& r, int loop, double local);

  TweenManager& manager_;
};

}  // namespace engine
