#include "engine/services/Iso8601.h"

#include <cctype>
#include <cstdio>

#include "engine/services/LocalClock.h"

namespace engine {

namespace {

// Reads exactly `digits` digits at `pos`.
bool fixed(std::string_view s, size_t& pos, int digits, int& out) {
  if (pos + static_cast<size_t>(digits) > s.size()) return false;
  int v = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = s[pos + static_cast<size_t>(i)];
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    v = v * 10 + (c - '0');
  }
  pos += static_cast<size_t>(digits);
  out = v;
  return true;
}

bool take(std::string_view s, size_t& pos, char c) {
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

std::string Iso8601::format(const DateTime& v) {
  char buf[40];
  if (v.millisecond() != 0)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", v.year(), v.month(), v.day(),
                  v.hour(), v.minute(), v.second(), v.millisecond());
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", v.year(), v.month(), v.day(), v.hour(),
                  v.minute(), v.second());
  return buf;
}

std::optional<DateTime> Iso8601::parse(std::string_view s) {
  size_t pos = 0;
  int year, month, day, hour = 0, minute = 0, second = 0, ms = 0;
  if (!fixed(s, pos, 4, year)) return std::nullopt;
  // The extended form separates with '-' and ':'; the basic form runs the digits together.
  const bool extended = take(s, pos, '-');
  if (!fixed(s, pos, 2, month)) return std::nullopt;
  if (extended && !take(s, pos, '-')) return std::nullopt;
  if (!fixed(s, pos, 2, day)) return std::nullopt;
  bool zoned = false;
  int offsetMinutes = 0;
  if (pos < s.size()) {
    if (!take(s, pos, 'T') && !take(s, pos, 't') && !take(s, pos, ' ')) return std::nullopt;
    if (!fixed(s, pos, 2, hour)) return std::nullopt;
    if (extended && !take(s, pos, ':')) return std::nullopt;
    if (!fixed(s, pos, 2, minute)) return std::nullopt;
    const bool hasSeconds =
        extended ? take(s, pos, ':') : (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])));
    if (hasSeconds) {
      if (!fixed(s, pos, 2, second)) return std::nullopt;
      if (take(s, pos, '.') || take(s, pos, ',')) {
        // Any number of fraction digits; milliseconds are kept, the rest dropped.
        int digits = 0;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
          if (digits < 3) ms = ms * 10 + (s[pos] - '0');
          ++digits;
          ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (int d = digits; d < 3; ++d) ms *= 10;
      }
    }
    if (take(s, pos, 'Z') || take(s, pos, 'z')) {
      zoned = true;
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
      const int sign = s[pos] == '-' ? -1 : 1;
      ++pos;
      int oh = 0, om = 0;
      if (!fixed(s, pos, 2, oh)) return std::nullopt;
      take(s, pos, ':');
      if (pos < s.size() && !fixed(s, pos, 2, om)) return std::nullopt;
      if (oh > 23 || om > 59) return std::nullopt;
      zoned = true;
      offsetMinutes = sign * (oh * 60 + om);
    }
  }
  if (pos != s.size()) return std::nullopt;
  const auto wall = DateTime::fromParts(year, month, day, hour, minute, second, ms);
  if (!wall || !zoned) return wall;
  // A zoned time names an instant; show it as the device's local time. Near the ends of the calendar
  // that can fall outside it (9999-12-31T23:00-05:00 is in the year 10000 in UTC): no such moment.
  const std::int64_t utcSeconds = wall->wholeSeconds().milliseconds() / 1000 - offsetMinutes * 60;
  return LocalClock::tryFromUnixSeconds(utcSeconds, ms);
}

}  // namespace engine
