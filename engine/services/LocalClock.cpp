#include "engine/services/LocalClock.h"

#include <ctime>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
  std::mutex mutex;
  std::function<DateTime()> source;
};

ClockState& state() {
  static ClockState s;
  return s;
}

}  // namespace

DateTime LocalClock::now() {
  {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.source) return s.source();
  }
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return fromUnixSeconds(ts.tv_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

void LocalClock::setSource(std::function<DateTime()> source) {
  ClockState& s = state();
  std::lock_guard lock(s.mutex);
  s.source = std::move(source);
}

DateTime LocalClock::fromUnixSeconds(std::int64_t seconds, int millisecond) {
  return tryFromUnixSeconds(seconds, millisecond).value_or(DateTime{});
}

std::optional<DateTime> LocalClock::tryFromUnixSeconds(std::int64_t seconds, int millisecond) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return std::nullopt;
  // The broken-down local time is exact to the second; the zone offset it implies is applied by
  // building the wall time from its parts, which refuses a year outside the calendar.
  return DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec, millisecond);
}

std::int64_t LocalClock::toUnixSeconds(const DateTime& local) {
  std::tm tm{};
  tm.tm_year = local.year() - 1900;
  tm.tm_mon = local.month() - 1;
  tm.tm_mday = local.day();
  tm.tm_hour = local.hour();
  tm.tm_min = local.minute();
  tm.tm_sec = local.second();
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(mktime(&tm));
}

}  // namespace engine
