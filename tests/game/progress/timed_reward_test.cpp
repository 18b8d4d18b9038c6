/*
 * Checks the timed rewards on a clock set by hand, comparing the counts and seconds returned with
 * the values left in Prefs. A fixed-hour reward stores the date code of its period and a remaining
 * count, and gets its full allowance back once its hour has passed on a later day. An interval
 * reward stores its start time as text and gains a use per full interval since then, up to its
 * limit. A query can start an interval timer but takes no use, so the order of queries and uses
 * matters in these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Culture.h"
#include "engine/services/DateTime.h"
#include "engine/services/FakeLocalClock.h"
#include "engine/services/Iso8601.h"
#include "progress/TimedRewardHelper.h"
#include "support/LogCapture.h"

namespace {

using engine::Prefs;
using Id = TimedRewardId;

// The parts must form a real date, because the optional result is dereferenced without a check.
engine::DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *engine::DateTime::fromParts(y, mo, d, h, mi, s, ms);
}

std::string stampKey(Id id) { return TimedRewardHelper::getPrefKeyLastClaimTimestamp(id); }
std::string countKey(Id id) { return TimedRewardHelper::getPrefKeyRemainingRewardCount(id); }

// Members are built before SetUp and destroyed after TearDown in reverse order, so the log capture
// outlives the world. GoogleTest makes a new fixture for each test, so the clock starts again from
// the same moment.
class TimedRewardTest : public ::testing::Test {
 protected:
  // Some tests switch the culture through a static call, outside the fixture's members, so it has
  // to be chosen again before each test.
  void SetUp() override { engine::Culture::setCurrent("en-US"); }
  void TearDown() override { engine::Culture::setCurrent(""); }

  // Uses `id` `times` times through the checked call, each of which must be granted.
  void use(Id id, int times) {
    // A failed ASSERT_TRUE returns from this helper only, and the calling test goes on. The
    // streamed index tells which use was refused.
    for (int i = 0; i < times; ++i) ASSERT_TRUE(TimedRewardHelper::tryCountToNextReward(id)) << i;
  }
  // Lines of the log that name `key`.
  int linesNaming(const std::string& key) const {
    int n = 0;
    // The key is searched together with its quotes, so a longer key that contains it does not
    // match. The comparison adds 0 or 1, so a line naming the key twice still counts once.
    for (const std::string& line : log.lines()) n += line.find("\"" + key + "\"") != std::string::npos;
    return n;
  }

  testsupport::LogCapture log;
  engine::World world;
  // 21:00 is three hours before midnight, which gives the 3 * 3600 seconds expected for rewards
  // that renew at hour 0.
  engine::FakeLocalClock clock{at(2026, 3, 14, 21, 0, 0)};
};

TEST_F(TimedRewardTest, TheTableListsEachRewardWithItsStyleHourAndLimit) {
  struct Row {
    Id id;
    TimerStyle style;
    float hour;
    int limit;
    const char* stampKey;
  };
  const Row rows[] = {
      {Id::Gold, TimerStyle::FixedHour, 0, 5, "tr_last_claim_timestamp_Gold"},
      {Id::Diamond, TimerStyle::FixedHour, 0, 3, "tr_last_claim_timestamp_Diamond"},
      {Id::GoldenChestAd, TimerStyle::FixedHour, 0, 2, "tr_last_claim_timestamp_GoldenChestAd"},
      {Id::GoldenChestKey, TimerStyle::Interval, 7, 1, "tr_last_claim_timestamp_GoldenChestKey"},
      {Id::LegendaryChest, TimerStyle::Interval, 48, 1, "tr_last_claim_timestamp_LegendaryChest"},
  };
  const auto& table = TimedRewardHelper::listRewards();
  // This has to stop the test on a mismatch, since the loop indexes rows by the table's size.
  ASSERT_EQ(table.size(), std::size(rows));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].rewardId, rows[i].id) << i;
    EXPECT_EQ(table[i].timedStyle, rows[i].style) << i;
    EXPECT_EQ(table[i].timedHour, rows[i].hour) << i;
    EXPECT_EQ(table[i].limitCount, rows[i].limit) << i;
    EXPECT_EQ(stampKey(rows[i].id), rows[i].stampKey);
  }
  EXPECT_EQ(countKey(Id::LegendaryChest), "tr_remaining_reward_count_LegendaryChest");
}

TEST_F(TimedRewardTest, FreeGoldGivesFiveADayAndRenewsAfterMidnight) {
  RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(Id::Gold);
  EXPECT_EQ(s.rewardCount, 5);
  EXPECT_EQ(s.secondsLeft, 0);
  EXPECT_FALSE(Prefs::HasKey(stampKey(Id::Gold))) << "a query uses nothing";

  // Four uses go through the helper so that the fifth can hand back its snapshot, which must
  // already show the state after the use.
  use(Id::Gold, 4);
  RewardSnapshot after;
  ASSERT_TRUE(TimedRewardHelper::tryCountToNextReward(Id::Gold, &after));
  EXPECT_EQ(after.rewardCount, 0);
  EXPECT_EQ(after.secondsLeft, 3 * 3600);
  // The period is stored as year * 10000 + month * 100 + day, so 14 March 2026 becomes 20260314.
  EXPECT_EQ(Prefs::GetInt(stampKey(Id::Gold)), 20260314);

  clock.set(at(2026, 3, 14, 23, 59, 59, 500));
  s = TimedRewardHelper::getRewardSnapshot(Id::Gold);
  EXPECT_EQ(s.rewardCount, 0);
  EXPECT_EQ(s.secondsLeft, 0) << "half a second left is no whole second";

  // One millisecond past midnight is enough for the new day, although the last snapshot, half a
  // second before it, already showed 0 seconds left with nothing to use.
  clock.set(at(2026, 3, 15, 0, 0, 0, 1));
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::Gold).rewardCount, 5);
}

TEST_F(TimedRewardTest, AUseWithNoneLeftIsRefusedAndChangesNothing) {
  struct Case {
    Id id;
    int granted;  // uses granted before the refusal
  };
  // The interval rewards get no granted uses: their timers have not been started, so the very
  // first use is refused. That refusal must not start the timer either, which the comparison of
  // the stored stamp shows.
  const Case cases[] = {{Id::Gold, 5},
                        {Id::Diamond, 3},
                        {Id::GoldenChestAd, 2},
                        {Id::GoldenChestKey, 0},
                        {Id::LegendaryChest, 0}};
  for (const Case& c : cases) {
    use(c.id, c.granted);
    const bool hadStamp = Prefs::HasKey(stampKey(c.id));
    // The stamp is read both as a number and as text, because fixed-hour rewards store a date code
    // and interval rewards a time string. The defaults -1 and "-" make a missing value differ from
    // a stored 0 or empty text.
    const int stamp = Prefs::GetInt(stampKey(c.id), -1);
    const std::string text = Prefs::GetString(stampKey(c.id), "-");
    const int count = Prefs::GetInt(countKey(c.id), -1);
    // 7 is above the limit of each reward here, so a snapshot written by the refused call would
    // show up.
    RewardSnapshot after(7, 7);
    EXPECT_FALSE(TimedRewardHelper::tryCountToNextReward(c.id, &after)) << timedRewardName(c.id);
    EXPECT_EQ(after.rewardCount, 7) << "the snapshot is left alone";
    EXPECT_EQ(Prefs::HasKey(stampKey(c.id)), hadStamp) << timedRewardName(c.id);
    EXPECT_EQ(Prefs::GetInt(stampKey(c.id), -1), stamp) << timedRewardName(c.id);
    EXPECT_EQ(Prefs::GetString(stampKey(c.id), "-"), text) << timedRewardName(c.id);
    EXPECT_EQ(Prefs::GetInt(countKey(c.id), -1), count) << timedRewardName(c.id);
  }
}

TEST_F(TimedRewardTest, ANewDayStartsFromTheFullAllowanceWhateverWasLeft) {
  use(Id::Diamond, 2);
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::Diamond).rewardCount, 1);
  clock.set(at(2026, 3, 15, 9, 0, 0));
  // The count restarts from the limit of 3 before this use is taken, giving 2. Carrying over the
  // one use left would give 0, and adding it to the new allowance would give 3.
  const RewardSnapshot after = TimedRewardHelper::countToNextReward(Id::Diamond);
  EXPECT_EQ(after.rewardCount, 2);
  EXPECT_EQ(Prefs::GetInt(stampKey(Id::Diamond)), 20260315);
}

TEST_F(TimedRewardTest, AFixedHourRenewsStrictlyAfterItsHour) {
  // A reward renewing at 06:00, used up at 05:00 on the 15th: its period is still the 14th's.
  const TimedRewardInfo info(Id::Gold, TimerStyle::FixedHour, 6, 2);
  struct Step {
    engine::DateTime now;
    int count;
    long long secondsLeft;
  };
  clock.set(at(2026, 3, 15, 5, 0, 0));
  // The rule is called with its own info, not with the table's entry, so hour 6 and limit 2 apply
  // while the values are stored under the Gold keys.
  TimedRewardHelper::countToNextRewardFixed(info);
  TimedRewardHelper::countToNextRewardFixed(info);
  EXPECT_EQ(Prefs::GetInt(stampKey(Id::Gold)), 20260314);
  // No step uses the reward, so the stored date stays at the 14th throughout. At exactly 06:00:00
  // the old period still holds with 0 seconds left; one second later both uses are back and 86400
  // - 1 seconds remain. At 05:59 on the 16th the period of the 15th is still running, with 60
  // seconds to go.
  const Step steps[] = {
      {at(2026, 3, 15, 5, 0, 0), 0, 3600},
      {at(2026, 3, 15, 6, 0, 0), 0, 0},
      {at(2026, 3, 15, 6, 0, 1), 2, 86399},
      {at(2026, 3, 16, 5, 59, 0), 2, 60},
  };
  for (const Step& s : steps) {
    clock.set(s.now);
    EXPECT_EQ(TimedRewardHelper::getRewardCountFixed(info), s.count) << s.now.hour() << ":" << s.now.minute();
    EXPECT_EQ(TimedRewardHelper::getSecondsLeftFixed(info), s.secondsLeft) << s.now.hour();
  }
}

TEST_F(TimedRewardTest, AFixedHourDateLaterThanTodayGivesNothing) {
  // The stored period lies six days after the clock's date. The two uses stored with it must not
  // be handed out, and the time left still runs to the coming midnight, not to the 20th.
  Prefs::SetInt(stampKey(Id::GoldenChestAd), 20260320);
  Prefs::SetInt(countKey(Id::GoldenChestAd), 2);
  const RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(Id::GoldenChestAd);
  EXPECT_EQ(s.rewardCount, 0);
  EXPECT_EQ(s.secondsLeft, 3 * 3600);
}

TEST_F(TimedRewardTest, TheGoldenKeyTimerStartsOnItsFirstQueryAndRestartsOnUse) {
  // The store is empty here, so this query writes the current time as the start and the full 7 *
  // 3600 = 25200 seconds remain.
  RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey);
  EXPECT_EQ(s.rewardCount, 0);
  EXPECT_EQ(s.secondsLeft, 25200);
  EXPECT_EQ(Prefs::GetString(stampKey(Id::GoldenChestKey)), "2026-03-14T21:00:00");

  struct Step {
    double hoursAfterStart;
    int count;
    long long secondsLeft;  // as the interval rule gives it, asked directly
  };
  const TimedRewardInfo& info = TimedRewardHelper::getInfo(Id::GoldenChestKey);
  // The second step is one second short of 7 hours and gives no use yet; at exactly 7 hours the
  // use is there and 0 seconds are left. At 15 hours two intervals have passed, but the count
  // stays at the limit of 1, and the next mark at 21 hours is 6 hours away. At 20.5 hours that
  // mark is 1800 seconds away.
  const Step steps[] = {
      {1, 0, 6 * 3600}, {7 - 1.0 / 3600, 0, 1}, {7, 1, 0}, {15, 1, 6 * 3600}, {20.5, 1, 1800}};
  const engine::DateTime start = clock.now();
  for (const Step& st : steps) {
    clock.set(start.addHours(st.hoursAfterStart));
    EXPECT_EQ(TimedRewardHelper::getRewardCountInterval(info), st.count) << st.hoursAfterStart;
    EXPECT_EQ(TimedRewardHelper::getSecondsLeftInterval(info), st.secondsLeft) << st.hoursAfterStart;
  }

  // 9.25 hours after 21:00 is 06:15 the next day. The use moves the start to that moment, so the
  // 2.25 hours past the 7-hour mark are not credited and a full interval follows.
  clock.set(start.addHours(9.25));
  RewardSnapshot after;
  ASSERT_TRUE(TimedRewardHelper::tryCountToNextReward(Id::GoldenChestKey, &after));
  EXPECT_EQ(after.rewardCount, 0);
  EXPECT_EQ(after.secondsLeft, 25200);
  EXPECT_EQ(Prefs::GetString(stampKey(Id::GoldenChestKey)), "2026-03-15T06:15:00");
  EXPECT_EQ(Prefs::GetInt(countKey(Id::GoldenChestKey), -1), 0);
}

TEST_F(TimedRewardTest, TheLegendaryKeyClampsAtItsLimitAndRestartsAtTheUse) {
  TimedRewardHelper::getRewardSnapshot(Id::LegendaryChest);
  // 100 hours hold two full 48-hour intervals, yet only one use may pile up.
  clock.advance(100 * 3600.0);
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::LegendaryChest).rewardCount, 1);
  ASSERT_TRUE(TimedRewardHelper::tryCountToNextReward(Id::LegendaryChest));
  const RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(Id::LegendaryChest);
  EXPECT_EQ(s.rewardCount, 0);
  // The full 48 hours show that the timer restarted at the use. Counting on from the 96-hour mark
  // would leave 44 hours.
  EXPECT_EQ(s.secondsLeft, 48 * 3600);
}

TEST_F(TimedRewardTest, AnIntervalAboveOneKeepsItsStartUnlessTheUseLeavesOneBelowTheLimit) {
  // Three uses at most, one per 2 hours.
  const TimedRewardInfo info(Id::GoldenChestKey, TimerStyle::Interval, 2, 3);
  const engine::DateTime start = clock.now();
  TimedRewardHelper::getSecondsLeftInterval(info);  // starts the timer

  clock.set(start.addHours(6));
  EXPECT_EQ(TimedRewardHelper::getRewardCountInterval(info), 3);
  // Three intervals fill the count to its limit of 3. This use leaves 2, one below the limit, so a
  // new interval begins now and the start moves to hour 6.
  EXPECT_EQ(TimedRewardHelper::countToNextRewardInterval(info).rewardCount, 2);
  EXPECT_EQ(Prefs::GetString(stampKey(Id::GoldenChestKey)), engine::Iso8601::format(start.addHours(6)));

  clock.set(start.addHours(7));
  // Only one hour has passed since the new start, so no use was gained and the count drops from 2
  // to 1. A timer was already running below the limit, so its start stays at hour 6 and that hour
  // is kept.
  EXPECT_EQ(TimedRewardHelper::countToNextRewardInterval(info).rewardCount, 1);
  EXPECT_EQ(Prefs::GetString(stampKey(Id::GoldenChestKey)), engine::Iso8601::format(start.addHours(6)));

  clock.set(start.addHours(8));
  // Two hours after hour 6 one interval is complete: 1 + 1 = 2. Had the use at hour 7 moved the
  // start, the count would still be 1.
  EXPECT_EQ(TimedRewardHelper::getRewardCountInterval(info), 2);
}

TEST_F(TimedRewardTest, TimerStartsInTheCultureFormAreStillRead) {
  struct Case {
    const char* culture;
    const char* text;  // 14 March 2026, 21:00:00
  };
  const Case cases[] = {{"en-US", "3/14/2026 9:00:00 PM"},
                        {"de-DE", "14.03.2026 21:00:00"},
                        {"ja-JP", "2026/03/14 21:00:00"},
                        {"en-US", "2026-03-14T21:00:00"}};
  for (const Case& c : cases) {
    engine::Culture::setCurrent(c.culture);
    // The store is emptied so that the text written next is the only state the query can read.
    Prefs::DeleteAll();
    Prefs::SetString(stampKey(Id::GoldenChestKey), c.text);
    // 03:00 is six hours after the stored start, so one of the seven hours remains. The check at
    // 04:00 then falls exactly on the full interval.
    clock.set(at(2026, 3, 15, 3, 0, 0));
    RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey);
    EXPECT_EQ(s.rewardCount, 0) << c.text;
    EXPECT_EQ(s.secondsLeft, 3600) << c.text;
    clock.set(at(2026, 3, 15, 4, 0, 0));
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey).rewardCount, 1) << c.text;
    EXPECT_EQ(Prefs::GetString(stampKey(Id::GoldenChestKey)), c.text) << "reading rewrites nothing";
  }
  // Accepting the culture forms has to be silent, unlike the handling of unreadable text, which
  // logs a line.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(TimedRewardTest, TheTimerStartIsWrittenTheSameWhateverTheCulture) {
  for (const char* culture : {"en-US", "de-DE", "ko-KR", "invariant"}) {
    engine::Culture::setCurrent(culture);
    Prefs::DeleteAll();
    TimedRewardHelper::getRewardSnapshot(Id::LegendaryChest);
    EXPECT_EQ(Prefs::GetString(stampKey(Id::LegendaryChest)), "2026-03-14T21:00:00") << culture;
  }
  // Written under one culture, read under another.
  engine::Culture::setCurrent("de-DE");
  // The start left by the loop must go first, or the query would read it and write nothing under
  // de-DE.
  Prefs::DeleteAll();
  TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey);
  engine::Culture::setCurrent("en-US");
  clock.advance(7 * 3600.0);
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey).rewardCount, 1);
}

TEST_F(TimedRewardTest, AnUnreadableTimerStartStartsTheTimerNowWithOneLine) {
  struct Case {
    const char* name;
    void (*store)(const std::string& key);
  };
  // The fixture's culture is en-US, so the first text would need a month 14. The third has the
  // right form but names 30 February, and the last holds a number where text is expected.
  const Case cases[] = {
      {"another culture's form", [](const std::string& k) { Prefs::SetString(k, "14.03.2026 21:00:00"); }},
      {"garbage", [](const std::string& k) { Prefs::SetString(k, "not a time"); }},
      {"no such day", [](const std::string& k) { Prefs::SetString(k, "2/30/2026 9:00:00 AM"); }},
      {"a number", [](const std::string& k) { Prefs::SetInt(k, 20260314); }},
  };
  const std::string key = stampKey(Id::GoldenChestKey);
  for (const Case& c : cases) {
    engine::World caseWorld;  // a store of its own: each store names a bad key once
    log.clear();
    clock.set(at(2026, 3, 15, 8, 30, 0));
    c.store(key);
    // Both kinds of value are kept for the comparison, since one case stores a number and the
    // others text.
    const std::string stored = Prefs::GetString(key, "-");
    const int storedNumber = Prefs::GetInt(key, -1);

    // Before any screen asks, a use is refused and nothing is written.
    EXPECT_FALSE(TimedRewardHelper::tryCountToNextReward(Id::GoldenChestKey)) << c.name;
    EXPECT_EQ(Prefs::GetString(key, "-"), stored) << c.name;
    EXPECT_EQ(Prefs::GetInt(key, -1), storedNumber) << c.name;

    RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey);
    EXPECT_EQ(s.rewardCount, 0) << c.name;
    EXPECT_EQ(s.secondsLeft, 25200) << c.name;
    EXPECT_EQ(Prefs::GetString(key), "2026-03-15T08:30:00") << c.name;
    // The query before this one replaced the bad value with a readable start, so asking again must
    // add no second line.
    TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey);
    EXPECT_EQ(linesNaming(key), 1) << c.name;
    EXPECT_EQ(log.lines().size(), 1u) << c.name;

    // The replacement start must work as a normal timer: seven hours after 08:30 the use is there.
    clock.advance(7 * 3600.0);
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::GoldenChestKey).rewardCount, 1) << c.name;
  }
}

TEST_F(TimedRewardTest, StoredFixedHourValuesOutsideTheirRangeAreReadSoundlyWithALine) {
  struct Case {
    const char* name;
    // These are plain function pointers, so the lambdas cannot capture anything and the keys are
    // spelled out in each case.
    void (*store)();
    int count;
    const char* keyNamed;  // nullptr: no line
  };
  // A date that cannot be read counts as no earlier use and gives the full 5. With today's date
  // the stored count is used, clamped to the range 0 to 5: 99 becomes 5 and -3 becomes 0. The last
  // case is in range and must log nothing.
  const Case cases[] = {
      {"a date code of no day", [] { Prefs::SetInt("tr_last_claim_timestamp_Gold", 20261345); }, 5,
       "tr_last_claim_timestamp_Gold"},
      {"a text date", [] { Prefs::SetString("tr_last_claim_timestamp_Gold", "20260314"); }, 5,
       "tr_last_claim_timestamp_Gold"},
      {"more left than the limit",
       [] {
         Prefs::SetInt("tr_last_claim_timestamp_Gold", 20260314);
         Prefs::SetInt("tr_remaining_reward_count_Gold", 99);
       },
       5, "tr_remaining_reward_count_Gold"},
      {"fewer than none left",
       [] {
         Prefs::SetInt("tr_last_claim_timestamp_Gold", 20260314);
         Prefs::SetInt("tr_remaining_reward_count_Gold", -3);
       },
       0, "tr_remaining_reward_count_Gold"},
      {"a sound state",
       [] {
         Prefs::SetInt("tr_last_claim_timestamp_Gold", 20260314);
         Prefs::SetInt("tr_remaining_reward_count_Gold", 2);
       },
       2, nullptr},
  };
  for (const Case& c : cases) {
    engine::World caseWorld;  // a store of its own: each store names a bad key once
    log.clear();
    c.store();
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::Gold).rewardCount, c.count) << c.name;
    if (c.keyNamed) {
      EXPECT_EQ(linesNaming(c.keyNamed), 1) << c.name;
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.name;
    }
  }
}

TEST_F(TimedRewardTest, ATimerStartedAgesAgoStillCountsToItsLimit) {
  // From year 1 to 2026 is about 64 billion seconds, more than a 32-bit integer holds, so the
  // elapsed time and the seconds left need a wider type. The stored use plus hundreds of thousands
  // of intervals must still come out as the limit of 1.
  Prefs::SetString(stampKey(Id::LegendaryChest), "0001-01-01T00:00:00");
  Prefs::SetInt(countKey(Id::LegendaryChest), 1);
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(Id::LegendaryChest).rewardCount, 1);
  const long long left =
      TimedRewardHelper::getSecondsLeftInterval(TimedRewardHelper::getInfo(Id::LegendaryChest));
  EXPECT_GE(left, 0);
  EXPECT_LE(left, 48 * 3600);
}

}  // namespace
