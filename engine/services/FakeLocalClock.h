#pragma once
// A clock for tests: while one exists, LocalClock::now() reads its time instead of the system's.

#include "engine/services/DateTime.h"

namespace engine {

class FakeLocalClock {
 public:
  /// Takes over the local clock, showing `start`.
  explicit FakeLocalClock(DateTime start);
  /// Gives the local clock back to the system.
  ~FakeLocalClock();
  FakeLocalClock(const FakeLocalClock&) = delete;
  FakeLocalClock& operator=(const FakeLocalClock&) = delete;

  /// Sets the time shown.
  void set(DateTime now) { now_ = now; }
  /// Moves the time shown forward (or back, when negative).
  void advance(double seconds) { now_ = now_.addSeconds(seconds); }
  /// The time shown.
  DateTime now() const { return now_; }

 private:
  DateTime now_;
};

}  // namespace engine
