#pragma once
// The device's local date and time. Game code asks this clock, never the system directly, so that
// tests can set the time (see FakeLocalClock).

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/services/DateTime.h"

namespace engine {

class LocalClock {
 public:
  /// The local date and time now, to the millisecond.
  static DateTime now();
  /// Replaces where now() reads the time from; an empty function goes back to the system clock.
  static void setSource(std::function<DateTime()> source);
  /// The local wall time of a moment given as seconds since 1970-01-01 00:00 UTC, in the system's
  /// time zone; midnight of 1970-01-01 when it falls outside the years 1..9999.
  static DateTime fromUnixSeconds(std::int64_t seconds, int millisecond = 0);
  /// The same, or none when the local wall time falls outside the years 1..9999.
  static std::optional<DateTime> tryFromUnixSeconds(std::int64_t seconds, int millisecond = 0);
  /// Seconds since 1970-01-01 00:00 UTC of a local wall time (for a time that a clock change skips
  /// or repeats, the system's choice).
  static std::int64_t toUnixSeconds(const DateTime& local);
};

}  // namespace engine
