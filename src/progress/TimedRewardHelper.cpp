#include "progress/TimedRewardHelper.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRead.h"
#include "engine/services/Culture.h"
#include "engine/services/DateTime.h"
#include "engine/services/DateTimeText.h"
#include "engine/services/Iso8601.h"
#include "engine/services/LocalClock.h"
#include "progress/wallets/SavedValues.h"

namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// The date code of a fixed-hour reward's last use: 0 (never) or a real day.
std::int32_t readLastPeriod(const TimedRewardInfo& info) {
  return engine::readStoredInt(
      TimedRewardHelper::getPrefKeyLastClaimTimestamp(info.rewardId),
      {0, kIntMin, kIntMax, "0 or a day as yyyymmdd", [](int code) {
         const bool day = code > 0 && engine::DateTime::fromParts(code / 10000, code / 100 % 100, code % 100);
         return day ? code : 0;
       }});
}

// The uses left at the last use, within 0..limit.
std::int32_t readRemaining(const TimedRewardInfo& info) {
  return engine::readStoredInt(TimedRewardHelper::getPrefKeyRemainingRewardCount(info.rewardId),
                               {0, 0, info.limitCount, "a count of uses within the limit"});
}

// A timer start as it is stored: ISO 8601, or the device culture's general form of older saves.
std::optional<engine::DateTime> parseStart(const std::string& text) {
  if (std::optional<engine::DateTime> at = engine::Iso8601::parse(text)) return at;
  return engine::DateTimeText::parse(text, engine::Culture::current());
}

// When an interval reward's timer started; none when it has not. A start that cannot be read is
// logged once and counts as none, so the timer starts again instead of never running out.
std::optional<engine::DateTime> readIntervalStart(const TimedRewardInfo& info) {
  const std::string text = engine::readStoredString(
      TimedRewardHelper::getPrefKeyLastClaimTimestamp(info.rewardId), "",
      [](const std::string& t) { return t.empty() || parseStart(t).has_value(); }, "a date and time");
  if (text.empty()) return std::nullopt;
  return parseStart(text);
}

engine::DateTime nowToTheSecond() { return engine::LocalClock::now().wholeSeconds(); }

void storeIntervalStart(const TimedRewardInfo& info, const engine::DateTime& at) {
  engine::Prefs::SetString(TimedRewardHelper::getPrefKeyLastClaimTimestamp(info.rewardId),
                           engine::Iso8601::format(at.wholeSeconds()));
}

std::int64_t wholeIntervalSeconds(const TimedRewardInfo& info) {
  return static_cast<std::int64_t>(info.timedHour * 3600.0f);
}

// The period a fixed-hour reward is in now: today once the hour has passed, else yesterday.
std::int32_t currentPeriodCode(const TimedRewardInfo& info) {
  const engine::DateTime today = engine::LocalClock::now().date();
  return TimedRewardHelper::isItPastFixedTimedHour(info.timedHour) ? today.dateCode()
                                                                   : today.addDays(-1).dateCode();
}

}  // namespace

const std::vector<TimedRewardInfo>& TimedRewardHelper::listRewards() {
  static const std::vector<TimedRewardInfo> table = {
      TimedRewardInfo(TimedRewardId::Gold, TimerStyle::FixedHour, 0, 5),
      TimedRewardInfo(TimedRewardId::Diamond, TimerStyle::FixedHour, 0, 3),
      TimedRewardInfo(TimedRewardId::GoldenChestAd, TimerStyle::FixedHour, 0, 2),
      TimedRewardInfo(TimedRewardId::GoldenChestKey, TimerStyle::Interval, 7, 1),
      TimedRewardInfo(TimedRewardId::LegendaryChest, TimerStyle::Interval, 48, 1),
  };
  return table;
}

const TimedRewardInfo& TimedRewardHelper::getInfo(TimedRewardId id) {
  for (const TimedRewardInfo& info : listRewards())
    if (info.rewardId == id) return info;
  assert(false && "every timed reward has a record");
  return listRewards().front();
}

std::string TimedRewardHelper::getPrefKeyLastClaimTimestamp(TimedRewardId rewardId) {
  return SavedValues::timedRewardLastClaim(timedRewardName(rewardId));
}

std::string TimedRewardHelper::getPrefKeyRemainingRewardCount(TimedRewardId rewardId) {
  return SavedValues::timedRewardRemaining(timedRewardName(rewardId));
}

RewardSnapshot TimedRewardHelper::getRewardSnapshot(TimedRewardId id) {
  const TimedRewardInfo& info = getInfo(id);
  const std::int32_t count = getAvailableRewardCount(info);
  if (count > 0) return {count, 0};
  return {count,
          info.timedStyle == TimerStyle::Interval ? getSecondsLeftInterval(info) : getSecondsLeftFixed(info)};
}

RewardSnapshot TimedRewardHelper::countToNextReward(TimedRewardId id) {
  const TimedRewardInfo& info = getInfo(id);
  return info.timedStyle == TimerStyle::Interval ? countToNextRewardInterval(info)
                                                 : countToNextRewardFixed(info);
}

bool TimedRewardHelper::tryCountToNextReward(TimedRewardId id, RewardSnapshot* after) {
  if (getAvailableRewardCount(getInfo(id)) <= 0) return false;
  const RewardSnapshot snapshot = countToNextReward(id);
  if (after) *after = snapshot;
  return true;
}

std::int32_t TimedRewardHelper::getAvailableRewardCount(const TimedRewardInfo& info) {
  return info.timedStyle == TimerStyle::Interval ? getRewardCountInterval(info) : getRewardCountFixed(info);
}

bool TimedRewardHelper::isItPastFixedTimedHour(float timedHour) {
  const engine::DateTime now = engine::LocalClock::now();
  return now > now.date().addHours(timedHour);
}

std::int32_t TimedRewardHelper::getRewardCountFixed(const TimedRewardInfo& info) {
  const std::int32_t last = readLastPeriod(info);
  const std::int32_t period = currentPeriodCode(info);
  if (last == 0 || period > last) return info.limitCount;
  if (period == last) return readRemaining(info);
  return 0;
}

std::int64_t TimedRewardHelper::getSecondsLeftFixed(const TimedRewardInfo& info) {
  // The next renewal is today's when its hour is still to come, else tomorrow's; for midnight that
  // is always the coming midnight.
  const engine::DateTime now = engine::LocalClock::now();
  const engine::DateTime today = now.date().addHours(info.timedHour);
  const engine::DateTime renewal = now > today ? now.date().addDays(1).addHours(info.timedHour) : today;
  return static_cast<std::int64_t>(renewal.secondsSince(now));
}

RewardSnapshot TimedRewardHelper::countToNextRewardFixed(const TimedRewardInfo& info) {
  const std::int32_t remaining = std::max(getRewardCountFixed(info) - 1, 0);
  engine::Prefs::SetInt(getPrefKeyLastClaimTimestamp(info.rewardId), currentPeriodCode(info));
  engine::Prefs::SetInt(getPrefKeyRemainingRewardCount(info.rewardId), remaining);
  engine::Prefs::Save();
  return {remaining, remaining == 0 ? getSecondsLeftFixed(info) : 0};
}

std::int32_t TimedRewardHelper::getRewardCountInterval(const TimedRewardInfo& info) {
  assert(info.timedHour > 0);
  const std::optional<engine::DateTime> start = readIntervalStart(info);
  if (!start) return 0;
  const double hours = engine::LocalClock::now().secondsSince(*start) / 3600.0;
  // In double, so that a timestamp far in the past cannot overflow the count before the clamp.
  const double earned = std::trunc(hours / static_cast<double>(info.timedHour));
  const double count = std::clamp(readRemaining(info) + earned, 0.0, static_cast<double>(info.limitCount));
  return static_cast<std::int32_t>(count);
}

std::int64_t TimedRewardHelper::getSecondsLeftInterval(const TimedRewardInfo& info) {
  const std::optional<engine::DateTime> start = readIntervalStart(info);
  if (!start) {
    storeIntervalStart(info, nowToTheSecond());
    engine::Prefs::Save();
    return wholeIntervalSeconds(info);
  }
  const engine::DateTime now = engine::LocalClock::now();
  const std::int64_t step = std::llround(static_cast<double>(info.timedHour) * 3600000.0);
  std::int64_t next = start->milliseconds() + step;
  // The next interval end that is not earlier than now, in one step rather than one per interval.
  if (next < now.milliseconds()) next += (now.milliseconds() - next + step - 1) / step * step;
  return static_cast<std::int64_t>(static_cast<double>(next - now.milliseconds()) / 1000.0);
}

RewardSnapshot TimedRewardHelper::countToNextRewardInterval(const TimedRewardInfo& info) {
  const std::optional<engine::DateTime> start = readIntervalStart(info);
  const std::int32_t remaining = std::max(getRewardCountInterval(info) - 1, 0);
  const bool restart = !start || remaining == info.limitCount - 1;
  // A start read from an older save is written back in the current form.
  storeIntervalStart(info, restart ? nowToTheSecond() : *start);
  engine::Prefs::SetInt(getPrefKeyRemainingRewardCount(info.rewardId), remaining);
  engine::Prefs::Save();
  return {remaining, remaining == 0 ? getSecondsLeftInterval(info) : 0};
}
