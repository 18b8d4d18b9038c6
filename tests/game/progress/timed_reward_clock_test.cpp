// The timed rewards on the set clock across daylight-saving changes and a clock moved back: every
// count stays within its limit, no time left is negative, and no day gives more uses than its
// allowance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/services/LocalClock.h"
#include "engine/services/SettableClock.h"
#include "progress/TimedRewardHelper.h"
#include "support/LogCapture.h"

namespace {

using Id = TimedRewardId;

engine::DateTime at(int y, int mo, int d, int h = 0, int mi = 0) {
  return *engine::DateTime::fromParts(y, mo, d, h, mi);
}

class ZoneAndClock : public ::testing::Test {
 protected:
  ZoneAndClock() {
    if (const char* old = std::getenv("TZ")) oldZone_ = old;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    engine::SettableClock::setElapsedSource([this] { return elapsed; });
  }
  ~ZoneAndClock() override {
    engine::SettableClock::stop();
    if (oldZone_)
      setenv("TZ", oldZone_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  double elapsed = 0;
  engine::World world;
  testsupport::LogCapture quiet;

 private:
  std::optional<std::string> oldZone_;
};

struct DstDay {
  const char* name;
  engine::DateTime start;
};

class TimedRewardsAcrossDst : public ZoneAndClock, public ::testing::WithParamInterface<DstDay> {};

TEST_P(TimedRewardsAcrossDst, CountsStaySoundAndNoDayGivesMoreThanItsAllowance) {
  engine::SettableClock::start(GetParam().start);
  std::map<int, int> goldUsesByDay;
  int keyUses = 0;
  const int steps = 36 * 6;  // 36 hours in steps of 10 minutes
  for (int step = 0; step <= steps; ++step) {
    SCOPED_TRACE(engine::LocalClock::now().hour() * 100 + engine::LocalClock::now().minute());
    for (const TimedRewardInfo& info : TimedRewardHelper::listRewards()) {
      const RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(info.rewardId);
      ASSERT_GE(s.rewardCount, 0);
      ASSERT_LE(s.rewardCount, info.limitCount);
      ASSERT_GE(s.secondsLeft, 0) << timedRewardName(info.rewardId);
      if (s.rewardCount == 0) {
        ASSERT_LE(s.secondsLeft, static_cast<std::int64_t>(info.timedHour * 3600) + 25 * 3600);
      }
    }
    // Take a free gold pack every half hour while any is left, and a golden key whenever one is.
    if (step % 3 == 0 && TimedRewardHelper::tryCountToNextReward(Id::Gold))
      ++goldUsesByDay[engine::LocalClock::now().dateCode()];
    if (TimedRewardHelper::tryCountToNextReward(Id::GoldenChestKey)) ++keyUses;
    engine::SettableClock::advance(600);
  }
  for (const auto& [day, uses] : goldUsesByDay) EXPECT_LE(uses, 5) << day;
  // 36 hours give at most five 7-hour keys (the timer started with the first query).
  EXPECT_LE(keyUses, 5);
  EXPECT_GE(keyUses, 4);
}

INSTANTIATE_TEST_SUITE_P(Changes, TimedRewardsAcrossDst,
                         ::testing::Values(DstDay{"spring", at(2026, 3, 28, 20)},
                                           DstDay{"autumn", at(2026, 10, 24, 20)}),
                         [](const ::testing::TestParamInfo<DstDay>& p) { return std::string(p.param.name); });

TEST_F(ZoneAndClock, AClockMovedBackGivesNothingExtra) {
  engine::SettableClock::start(at(2026, 12, 25, 23, 30));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(TimedRewardHelper::tryCountToNextReward(Id::Gold));
  const RewardSnapshot key = TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey);  // starts its timer
  EXPECT_EQ(key.secondsLeft, 7 * 3600);
  engine::SettableClock::advance(-2 * 86400);
  const RewardSnapshot gold = TimedRewardHelper::getRewardSnapshot(Id::Gold);
  EXPECT_EQ(gold.rewardCount, 0) << "an earlier day than the last use gives nothing";
  EXPECT_GE(gold.secondsLeft, 0);
  EXPECT_FALSE(TimedRewardHelper::tryCountToNextReward(Id::Gold));
  const RewardSnapshot back = TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey);
  EXPECT_EQ(back.rewardCount, 0);
  EXPECT_GT(back.secondsLeft, 0);
  engine::SettableClock::advance(2 * 86400 + 3600);  // the next day, after midnight
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::Gold).rewardCount, 5);
}

}  // namespace
