#pragma once
// The chapter progression rewards: one bundle per chapter, earned when the chapter is cleared and
// claimed once. A bundle's position is its index in the list, from 0.
//
// Stored values: "claimed_progression_reward_{position}" (integer; absent or 0 = not claimed; the
// game writes 1 and reads anything above 0 as claimed).

#include <cstdint>
#include <string>
#include <vector>

#include "progress/ProgressionReward.h"

/// The static holder of the chapter progression rewards.
class ProgressionRewardHelper {
 public:
  ProgressionRewardHelper() = delete;

  /// The bundles, in order; built on first use.
  static const std::vector<ProgressionReward>& listRewards();
  /// Number of bundles.
  static std::int32_t count();
  /// True for a position of the list.
  static bool isValidIndex(std::int32_t index);
  /// The chapter of the bundle at `index` (0 outside the list).
  static std::int32_t getChapterFromRewardIndex(std::int32_t index);
  /// True when the bundle at `index` was claimed.
  static bool isClaimedReward(std::int32_t index);
  /// Stores the bundle at `index` as claimed and flushes the store (nothing outside the list).
  static void setClaimedReward(std::int32_t index);
  /// True when a bundle's chapter is cleared (below the best chapter) and the bundle unclaimed.
  static bool hasUnclaimedReward();
  /// True when the bundle at `index` is earned: its chapter is cleared.
  static bool isEarned(std::int32_t index);
  /// The stored key of the bundle at `index`.
  static std::string keyOf(std::int32_t index);
};
