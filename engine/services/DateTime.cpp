/*
 * Converts between a single count of milliseconds from the start of 1970 and calendar fields.
 * fromParts checks the fields and goes through daysFromCivil; the year, month and day getters go
 * back through civilFromDays, computing afresh on each call. Splits into days, hours or seconds
 * round down rather than towards zero, so moments before 1970 still give a time of day counted
 * forward from midnight.
 */
#include "engine/services/DateTime.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Plain division truncates towards zero, so one is taken off when there is a remainder and the
// signs differ: floorDiv(-1, 86400000) is 0 - 1 = -1, the day before the epoch.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::int64_t daysFromCivil(int year, int month, int day) {
  // Count from 1 March of year 0 so the leap day falls at the end of each counted year; an era is
  // the 400-year cycle of the Gregorian calendar (146097 days).
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
  const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1 January 1970, y is 1969, era 4, yearOfEra 369 and dayOfYear 306, so dayOfEra is 135080
  // and 4 * 146097 + 135080 - 719468 gives 0.
  return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  // The corrections take out leap days before dividing by 365: on the last day of an era, 146096 -
  // 100 + 4 - 1 = 145999 gives year 399, where 146096 / 365 would give 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return std::nullopt;
  const std::int64_t ms = daysFromCivil(year, month, day) * kMsPerDay +
                          ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 +
                          millisecond;
  return DateTime(ms);
}

int DateTime::year() const {
  int y, m, d;
  civilFromDays(floorDiv(ms_, kMsPerDay), y, m, d);
  return y;
}

int DateTime::month() const {
  int y, m, d;
  civilFromDays(floorDiv(ms_, kMsPerDay), y, m, d);
  return m;
}

int DateTime::day() const {
  int y, m, d;
  civilFromDays(floorDiv(ms_, kMsPerDay), y, m, d);
  return d;
}

int DateTime::hour() const {
  return static_cast<int>((ms_ - floorDiv(ms_, kMsPerDay) * kMsPerDay) / 3600000);
}

int DateTime::minute() const { return static_cast<int>((ms_ - floorDiv(ms_, 3600000) * 3600000) / 60000); }

int DateTime::second() const { return static_cast<int>((ms_ - floorDiv(ms_, 60000) * 60000) / 1000); }

int DateTime::millisecond() const { return static_cast<int>(ms_ - floorDiv(ms_, 1000) * 1000); }

int DateTime::dayOfWeek() const {
  // 1 January 1970 was a Thursday.
  const std::int64_t days = floorDiv(ms_, kMsPerDay);
  // The second % 7 handles days before the epoch: for -5, (-5 + 4) % 7 is -1, and adding 7 gives
  // 6, Saturday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

int DateTime::dateCode() const {
  int y, m, d;
  civilFromDays(floorDiv(ms_, kMsPerDay), y, m, d);
  return y * 10000 + m * 100 + d;
}

DateTime DateTime::date() const { return DateTime(floorDiv(ms_, kMsPerDay) * kMsPerDay); }

DateTime DateTime::wholeSeconds() const { return DateTime(floorDiv(ms_, 1000) * 1000); }

DateTime DateTime::addSeconds(double seconds) const {
  // Halves go away from zero: 0.0625 seconds is 62.5 ms and adds 63, and -0.0625 takes off 63.
  return DateTime(ms_ + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

}  // namespace engine
