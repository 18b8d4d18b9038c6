#pragma once
// Holds the frame loop to a target rate by sleeping until each frame's deadline. Display sync does
// nothing under Xvfb (and on some drivers), so the loop never relies on it alone.

#include <chrono>

namespace engine {

class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// Sleeps until the next frame is due at `framesPerSecond` (0 or less: returns at once). A loop that
  /// fell more than a frame behind starts counting afresh instead of rushing to catch up.
  void wait(int framesPerSecond);
  /// The time the next frame is due, for tests.
  Clock::time_point deadline() const { return next_; }

 private:
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace engine
