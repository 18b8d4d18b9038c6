// The clock a player or a test sets: it starts at a local date and time, runs with the elapsed
// seconds it is fed, moves on and back, and shows daylight-saving changes as a device does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/NullPlatform.h"
#include "engine/services/LocalClock.h"
#include "engine/services/SettableClock.h"

namespace engine {
namespace {

DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::fromParts(y, mo, d, h, mi, s);
}

// A time zone for the life of the object (a POSIX rule, so no zone files are needed).
class ScopedZone {
 public:
  explicit ScopedZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The set clock fed by a counter the test moves; stopped at the end.
class SetClock : public ::testing::Test {
 protected:
  SetClock() {
    SettableClock::setElapsedSource([this] { return elapsed; });
  }
  ~SetClock() override { SettableClock::stop(); }
  double elapsed = 100;
};

TEST_F(SetClock, StartsWhereToldAndRunsWithTheElapsedTime) {
  ScopedZone zone("UTC0");
  SettableClock::start(at(2026, 12, 25, 9));
  EXPECT_TRUE(SettableClock::isRunning());
  EXPECT_EQ(LocalClock::now(), at(2026, 12, 25, 9));
  elapsed += 90.5;
  EXPECT_EQ(LocalClock::now(), at(2026, 12, 25, 9, 1, 30).addMilliseconds(500));
  SettableClock::advance(7 * 3600);
  EXPECT_EQ(LocalClock::now().wholeSeconds(), at(2026, 12, 25, 16, 1, 30));
  SettableClock::advance(-10 * 3600);
  EXPECT_EQ(LocalClock::now().wholeSeconds(), at(2026, 12, 25, 6, 1, 30)) << "moved back";
  elapsed -= 50;  // a source that goes back reads as no time passing
  EXPECT_EQ(LocalClock::now().wholeSeconds(), at(2026, 12, 25, 6, 1, 30));
  SettableClock::stop();
  EXPECT_FALSE(SettableClock::isRunning());
  EXPECT_NE(LocalClock::now().year(), 1970) << "the device's clock again";
}

TEST_F(SetClock, AdvancingAClockNotSetStartsAtTheDevicesTime) {
  const DateTime before = LocalClock::now();
  SettableClock::advance(3 * 86400);
  ASSERT_TRUE(SettableClock::isRunning());
  const double ahead = LocalClock::now().secondsSince(before);
  EXPECT_GT(ahead, 3 * 86400 - 3700.0);  // a daylight-saving change may lie in between
  EXPECT_LT(ahead, 3 * 86400 + 3700.0);
}

TEST_F(SetClock, DaylightSavingShowsOnTheWallClock) {
  ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  // Spring: at 02:00 the clocks go to 03:00.
  SettableClock::start(at(2026, 3, 29, 1, 30));
  SettableClock::advance(3600);
  EXPECT_EQ(LocalClock::now(), at(2026, 3, 29, 3, 30));
  // Autumn: at 03:00 the clocks go back to 02:00, so the hour from 02:00 comes twice.
  SettableClock::start(at(2026, 10, 25, 1, 30));
  SettableClock::advance(3600);
  EXPECT_EQ(LocalClock::now(), at(2026, 10, 25, 2, 30));
  SettableClock::advance(3600);
  const DateTime second = LocalClock::now();
  EXPECT_TRUE(second == at(2026, 10, 25, 2, 30) || second == at(2026, 10, 25, 3, 30)) << second.hour();
  SettableClock::advance(3600);
  EXPECT_EQ(LocalClock::now(), at(2026, 10, 25, second.hour() == 2 ? 3 : 4, 30));
}

TEST_F(SetClock, AScriptActionMovesTheClock) {
  ScopedZone zone("UTC0");
  SettableClock::start(at(2026, 12, 25, 9));
  World world;
  SettableClock::setElapsedSource([&world] { return world.clock().realtimeSinceStartup; });
  NullPlatform platform;
  RunOptions options;
  options.maxFrames = 120;
  options.fixedStep = true;
  std::string error;
  options.script = InputScript::parse("f60 advance-clock 7h\n", "s", error);
  ASSERT_TRUE(options.script) << error;
  AppRunner runner(world, platform, std::move(options));
  runner.run();
  // Two seconds of fixed-step frames and seven hours from the script.
  EXPECT_NEAR(LocalClock::now().secondsSince(at(2026, 12, 25, 16)), 2.0, 0.05);
  SettableClock::stop();
}

}  // namespace
}  // namespace engine
