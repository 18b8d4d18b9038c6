#pragma once
// How a timed reward renews.

#include <cstdint>

/// FixedHour: the whole allowance renews once a day at a local hour. Interval: one use is earned per
/// so many hours, up to the limit.
enum class TimerStyle : std::int32_t {
  FixedHour = 0,
  Interval = 1,
};
