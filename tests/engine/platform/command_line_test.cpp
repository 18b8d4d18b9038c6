// The command line: help and version on standard output with exit 0, bad options on standard error
// with a failure code, and every option landing in the launch options.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/platform/CommandLine.h"

namespace engine {
namespace {

// Everything one call produces, with both output streams caught as text, so a test can check that
// a message went to the right one.
struct Parsed {
  CommandLineResult result;
  LaunchOptions options;
  std::string out, err;
};

// The list is a copy, so the program name can be put in front as argv[0]; an empty list still
// gives one argument. The program text comes separately and may name a different program.
Parsed parse(std::vector<const char*> args,
             const ProgramText& program = {"slidebound", "Slidebound: a puzzle game.", "1.2.3"}) {
  args.insert(args.begin(), "slidebound");
  Parsed p;
  std::ostringstream out, err;
  p.result = parseCommandLine(static_cast<int>(args.size()), args.data(), program, p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLine, HelpGoesToStandardOutputAndExitsZero) {
  Parsed p = parse({"--help"});
  // Not running is no failure by itself: the exit code tells an answered question (0) from a bad
  // option.
  EXPECT_FALSE(p.result.run);
  EXPECT_EQ(p.result.exitCode, 0);
  EXPECT_NE(p.out.find("--headless"), std::string::npos);
  EXPECT_NE(p.out.find("--screenshot"), std::string::npos);
  EXPECT_TRUE(p.err.empty());
}

TEST(CommandLine, VersionGoesToStandardOutputAndExitsZero) {
  Parsed p = parse({"--version"});
  EXPECT_FALSE(p.result.run);
  EXPECT_EQ(p.result.exitCode, 0);
  EXPECT_EQ(p.out, "slidebound 1.2.3\n");
  EXPECT_TRUE(p.err.empty());
}

TEST(CommandLine, HelpAndVersionNameTheProgramTheyAreGivenNotTheOneInArgv) {
  const ProgramText other{"othergame", "Othergame: another game on the same engine.", "9.8"};
  Parsed help = parse({"--help"}, other);
  // rfind with position 0 can match only at the very start, so the help must open with the given
  // description.
  EXPECT_EQ(help.out.rfind("Othergame: another game on the same engine.", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("othergame"), std::string::npos) << help.out;
  // Leaving off the first letter catches the name with a small and with a capital S. It would turn
  // up here if argv[0] were printed.
  EXPECT_EQ(help.out.find("lidebound"), std::string::npos) << help.out;
  Parsed version = parse({"--version"}, other);
  EXPECT_EQ(version.out, "othergame 9.8\n");
}

// One list of arguments per test case.
class CommandLineRejects : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(CommandLineRejects, PrintsToStandardErrorAndFails) {
  Parsed p = parse(GetParam());
  EXPECT_FALSE(p.result.run);
  EXPECT_NE(p.result.exitCode, 0);
  EXPECT_FALSE(p.err.empty());
  // A script that reads standard output must not mistake the complaint for an answer.
  EXPECT_TRUE(p.out.empty());
}

// Covers missing values, text where a number belongs, numbers out of range (0 and -3 frames), a
// well-formed but too small window, an unreadable file, a stray word, and dates that fit the
// pattern but do not exist, such as 30 February or hour 25.
INSTANTIATE_TEST_SUITE_P(
    BadOptions, CommandLineRejects,
    ::testing::Values(std::vector<const char*>{"--bogus"}, std::vector<const char*>{"--frames"},
                      std::vector<const char*>{"--frames", "ten"}, std::vector<const char*>{"--frames", "0"},
                      std::vector<const char*>{"--frames", "-3"}, std::vector<const char*>{"--window", "540"},
                      std::vector<const char*>{"--window", "540x"},
                      std::vector<const char*>{"--window", "10x10"}, std::vector<const char*>{"--seed", "x"},
                      std::vector<const char*>{"--script", "/no/such/file"},
                      std::vector<const char*>{"stray"}, std::vector<const char*>{"--clock"},
                      std::vector<const char*>{"--clock", "tomorrow"},
                      std::vector<const char*>{"--clock", "2026-02-30T09:00:00"},
                      std::vector<const char*>{"--clock", "2026-12-25T25:00:00"}));

TEST(CommandLine, ClockStartsAtTheLocalDateAndTimeGiven) {
  Parsed p = parse({"--clock", "2026-12-25T09:30:15"});
  ASSERT_TRUE(p.result.run) << p.err;
  // Must hold before the value is dereferenced below.
  ASSERT_TRUE(p.options.clockStart);
  EXPECT_EQ(*p.options.clockStart, *DateTime::fromParts(2026, 12, 25, 9, 30, 15));
  Parsed bad = parse({"--clock", "soon"});
  EXPECT_NE(bad.err.find("--clock takes a local date and time such as 2026-12-25T09:00:00, not 'soon'"),
            std::string::npos)
      << bad.err;
  // Without the option the start stays empty, which is different from any date.
  EXPECT_FALSE(parse({}).options.clockStart);
}

TEST(CommandLine, EveryOptionIsRead) {
  Parsed p = parse({"--headless", "--data-dir", "/tmp/d", "--scene", "demo", "--screenshot", "s.png",
                    "--screenshot-frame", "5", "--frames", "12", "--seed", "77", "--window", "720x1280",
                    "--fullscreen"});
  ASSERT_TRUE(p.result.run) << p.err;
  const LaunchOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.scene, "demo");
  EXPECT_EQ(o.screenshotPath, "s.png");
  EXPECT_EQ(o.screenshotFrame, 5);
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.seed, 77u);
  // A flag of its own, since the number alone cannot say whether it came from the command line or
  // is the default.
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.fullscreenGiven);
}

TEST(CommandLine, NothingGivenMeansDefaults) {
  Parsed p = parse({});
  ASSERT_TRUE(p.result.run);
  EXPECT_FALSE(p.options.headless);
  // An explicit 0 is refused as a bad option, so 0 here can only mean that no budget was given.
  EXPECT_EQ(p.options.frames, 0);
  EXPECT_FALSE(p.options.seedGiven);
  EXPECT_FALSE(p.options.fullscreenGiven);
  EXPECT_EQ(p.options.windowWidth, 0);
}

TEST(CommandLine, WindowSizeParsing) {
  int w = 0, h = 0;
  EXPECT_TRUE(parseWindowSize("540x960", w, h));
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // A capital X separates the numbers just as well.
  EXPECT_TRUE(parseWindowSize("1080X1920", w, h));
  EXPECT_EQ(h, 1920);
  // The whole text must fit the form: a leading space, a letter inside a number or a third part
  // spoils it. 99 is below the smallest width and 20000 above the largest height.
  for (const char* bad :
       {"", "x", "540", "x960", "540x", "54a0x960", "99x960", "540x20000", "540x960x2", " 540x960"})
    EXPECT_FALSE(parseWindowSize(bad, w, h)) << bad;
}

}  // namespace
}  // namespace engine
