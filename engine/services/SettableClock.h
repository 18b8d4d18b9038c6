#pragma once
// A clock that a player or a test sets: it starts at a given local date and time, runs on from
// there with the elapsed seconds it is fed (the frame loop's real time, so a headless run with a
// fixed step sees one clock second per second of frames), and can be moved on or back at any time.
// While it runs, LocalClock::now() reads it.
//
// The clock keeps an instant (seconds since 1970-01-01 00:00 UTC) and shows it as the local wall
// time of the system's time zone, as a device does: across a daylight-saving change the wall time
// jumps an hour forward or back while the instant runs on evenly.

#include <cstdint>
#include <functional>

#include "engine/services/DateTime.h"

namespace engine {

class SettableClock {
 public:
  SettableClock() = delete;

  /// Reads seconds that have run, from any origin; only differences count.
  using Elapsed = std::function<double()>;

  /// Where the running clock takes its elapsed seconds from; an empty function is the system's
  /// steady clock. A running clock goes on from the time it shows now.
  static void setElapsedSource(Elapsed elapsed);
  /// Takes over LocalClock, showing the local wall time `start` now (for a time that a clock change
  /// skips or repeats, the system's choice).
  static void start(const DateTime& start);
  /// Moves the clock by `seconds` (back when negative). A clock not running starts at the device's
  /// time now first.
  static void advance(double seconds);
  /// True while the clock has LocalClock.
  static bool isRunning();
  /// Gives LocalClock back to the system and forgets the elapsed source.
  static void stop();
  /// The instant shown now, in milliseconds since 1970-01-01 00:00 UTC (the device's when not
  /// running).
  static std::int64_t instantMilliseconds();
};

}  // namespace engine
