#pragma once
// The free rewards limited per period: how many of each are available now, how long until the next
// one, and each use. The clock is the device's local date and time (engine::LocalClock).
//
// A fixed-hour reward renews its whole allowance once a day at a local hour. An interval reward
// earns one use per so many hours, up to its limit, counted from the moment its timer started; the
// timer starts the first time a screen asks for the reward's snapshot.
//
// Stored values, with <name> the reward's name (timedRewardName):
//   "tr_last_claim_timestamp_<name>"    fixed-hour: integer, the date code (year x 10000 + month x
//                                       100 + day) of the period of the last use, 0 or absent for
//                                       never; interval: text, when the timer last started, written
//                                       in ISO 8601 ("2024-03-14T21:05:07"). Text in the device
//                                       culture's general date and long time form, as older saves
//                                       hold it, is still read.
//   "tr_remaining_reward_count_<name>"  integer, the uses left at the last use.
// The store is outside input (checked with engine/prefs/StoredRead, which names a bad key once per
// store). A value of the wrong kind or a date code that names no day is read as never used, a count
// outside 0..limit as the nearest count. An interval timestamp that cannot be read counts as a timer
// not started, so the next snapshot starts it again now instead of leaving the reward unavailable
// for good.

#include <cstdint>
#include <string>
#include <vector>

#include "progress/RewardSnapshot.h"
#include "progress/TimedRewardId.h"
#include "progress/TimedRewardInfo.h"

/// The static holder of the timed rewards.
class TimedRewardHelper {
 public:
  TimedRewardHelper() = delete;

  /// The timed rewards in their fixed order; built on first use.
  static const std::vector<TimedRewardInfo>& listRewards();
  /// The first record of `id` in listRewards().
  static const TimedRewardInfo& getInfo(TimedRewardId id);
  /// "tr_last_claim_timestamp_<name>".
  static std::string getPrefKeyLastClaimTimestamp(TimedRewardId rewardId);
  /// "tr_remaining_reward_count_<name>".
  static std::string getPrefKeyRemainingRewardCount(TimedRewardId rewardId);

  /// The uses available now and, when there are none, the seconds until the next one. Uses nothing,
  /// but starts an interval reward's timer when it has not started.
  static RewardSnapshot getRewardSnapshot(TimedRewardId id);
  /// Uses one and returns the state after the use. Does not check that one is available: callers
  /// that have not checked use tryCountToNextReward.
  static RewardSnapshot countToNextReward(TimedRewardId id);
  /// Uses one when one is available now, fills `after` (when given) with the state after the use and
  /// returns true; returns false and changes nothing when none is left.
  static bool tryCountToNextReward(TimedRewardId id, RewardSnapshot* after = nullptr);
  /// The uses available now, by the reward's style.
  static std::int32_t getAvailableRewardCount(const TimedRewardInfo& info);

  /// True when now is strictly later than today's midnight plus `timedHour` hours.
  static bool isItPastFixedTimedHour(float timedHour);
  /// Fixed hour: the full allowance in a new period, the stored count in the period of the last use,
  /// 0 when the last use lies in a later period than now (the clock went back).
  static std::int32_t getRewardCountFixed(const TimedRewardInfo& info);
  /// Fixed hour: whole seconds from now to the next renewal: today's midnight plus the reward's hour
  /// while that is still to come, else tomorrow's.
  static std::int64_t getSecondsLeftFixed(const TimedRewardInfo& info);
  /// Fixed hour: uses one (never below 0), stores the period and the count, flushes.
  static RewardSnapshot countToNextRewardFixed(const TimedRewardInfo& info);

  /// Interval: the stored count plus one per whole interval since the timer started, within
  /// 0..limit; 0 while the timer has not started or its timestamp cannot be read.
  static std::int32_t getRewardCountInterval(const TimedRewardInfo& info);
  /// Interval: whole seconds until the next interval ends. Starts the timer now (stored, flushed)
  /// when it has not started or its timestamp cannot be read, giving a whole interval.
  static std::int64_t getSecondsLeftInterval(const TimedRewardInfo& info);
  /// Interval: uses one (never below 0); the timer restarts now when it had not started or the use
  /// leaves one less than the limit. Stores the timestamp and the count, flushes.
  static RewardSnapshot countToNextRewardInterval(const TimedRewardInfo& info);
};
