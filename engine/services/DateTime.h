#pragma once
// A local calendar date and wall-clock time to the millisecond, as the device's clock shows it, with
// no time zone attached. Differences and additions count wall-clock time (a clock change for
// daylight saving moves with the clock, as it does on the device).

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

class DateTime {
 public:
  /// Midnight at the start of 1 January 1970.
  DateTime() = default;
  /// The date and time from its parts, or none when they do not name a real moment (for example
  /// 30 February, hour 24, or a year outside 1..9999).
  static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
  /// The moment `milliseconds` after midnight at the start of 1 January 1970, local wall time.
  static DateTime fromMilliseconds(std::int64_t milliseconds) { return DateTime(milliseconds); }
  /// Number of days in a month of a year.
  static int daysInMonth(int year, int month);

  /// The year, 1..9999.
  int year() const;
  /// 1..12.
  int month() const;
  /// 1..31.
  int day() const;
  /// 0..23.
  int hour() const;
  /// 0..59.
  int minute() const;
  /// 0..59.
  int second() const;
  /// 0..999.
  int millisecond() const;
  /// 0 = Sunday .. 6 = Saturday.
  int dayOfWeek() const;
  /// year × 10000 + month × 100 + day, for example 20240314.
  int dateCode() const;

  /// Milliseconds since midnight at the start of 1 January 1970, wall time.
  std::int64_t milliseconds() const { return ms_; }
  /// Midnight at the start of the same day.
  DateTime date() const;
  /// The same moment without its milliseconds.
  DateTime wholeSeconds() const;
  /// A moment `ms` milliseconds later (earlier when negative).
  DateTime addMilliseconds(std::int64_t ms) const { return DateTime(ms_ + ms); }
  /// A moment `seconds` later, rounded to the millisecond.
  DateTime addSeconds(double seconds) const;
  /// A moment `hours` later, rounded to the millisecond.
  DateTime addHours(double hours) const { return addSeconds(hours * 3600.0); }
  /// The same time of day `days` calendar days later.
  DateTime addDays(int days) const { return DateTime(ms_ + static_cast<std::int64_t>(days) * kMsPerDay); }
  /// Seconds from `earlier` to this moment (negative when this one is earlier).
  double secondsSince(const DateTime& earlier) const {
    return static_cast<double>(ms_ - earlier.ms_) / 1000.0;
  }

  /// Earlier moments compare less.
  auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kMsPerDay = 86400000;
  explicit DateTime(std::int64_t ms) : ms_(ms) {}
  std::int64_t ms_ = 0;
};

/// Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
std::int64_t daysFromCivil(int year, int month, int day);
/// The civil date `days` after 1970-01-01.
void civilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace engine
