#pragma once
// What a timed reward offers at one moment.

#include <cstdint>

/// The uses available now and, when there are none, the whole seconds until the next one.
struct RewardSnapshot {
  /// Uses available now.
  std::int32_t rewardCount = 0;
  /// When rewardCount is 0: whole seconds until the next use. Otherwise 0.
  std::int64_t secondsLeft = 0;

  /// Both values in declaration order.
  constexpr RewardSnapshot(std::int32_t rewardCount_ = 0, std::int64_t secondsLeft_ = 0)
      : rewardCount(rewardCount_), secondsLeft(secondsLeft_) {}
};
