#pragma once
// The one-time bundle a cleared chapter earns.

#include <cstdint>
#include <utility>
#include <vector>

#include "progress/Reward.h"

/// A chapter's bundle.
struct ProgressionReward {
  /// The chapter whose clearing earns the bundle.
  std::int32_t chapter = 0;
  /// The bundle, in payment order.
  std::vector<Reward> rewards;

  ProgressionReward() = default;
  /// The bundle of `chapterNumber`.
  ProgressionReward(std::int32_t chapterNumber, std::vector<Reward> list)
      : chapter(chapterNumber), rewards(std::move(list)) {}
};
