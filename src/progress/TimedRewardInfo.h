#pragma once
// The fixed record of one timed reward.

#include <cstdint>

#include "progress/TimedRewardId.h"
#include "progress/TimerStyle.h"

/// A timed reward: which one, how it renews, its hour and its limit.
struct TimedRewardInfo {
  /// Which reward.
  TimedRewardId rewardId = TimedRewardId::Gold;
  /// How it renews.
  TimerStyle timedStyle = TimerStyle::FixedHour;
  /// FixedHour: the local hour of the day the allowance renews at (0 = midnight). Interval: hours
  /// per use.
  float timedHour = 0;
  /// Most uses available at once.
  std::int32_t limitCount = 0;

  /// The values in declaration order.
  constexpr TimedRewardInfo(TimedRewardId rewardId_, TimerStyle timedStyle_, float timedHour_,
                            std::int32_t limitCount_)
      : rewardId(rewardId_), timedStyle(timedStyle_), timedHour(timedHour_), limitCount(limitCount_) {}
};
