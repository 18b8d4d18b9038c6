// Outside input read by the platform layer: files read with a size cap and only when regular, input
// script times parsed as whole numbers with range checks, window state files whose JSON faults are
// reported as file errors, and command-line options that say what they take.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TextFile.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/WindowStateStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

/// Writes `text` to `path` and gives the path back.
std::string write(const std::string& path, const std::string& text) {
  // The temporary stream is closed at the end of this statement, so the content is complete before
  // the caller opens the path. Binary mode keeps the byte count equal to the text's length, which
  // the size limit tests rely on.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// --- the capped reader ---

TEST(ReadTextFile, ReadsARegularFileUpToItsLimit) {
  testsupport::TempDir dir("input");
  const std::string path = write(dir.file("small.txt"), "twelve bytes");
  // The text is exactly 12 bytes long, which shows that the limit itself is still allowed.
  TextFileResult read = readTextFile(path, 12);
  ASSERT_TRUE(read.ok()) << read.message;
  EXPECT_EQ(read.text, "twelve bytes");
  // Followed through a symbolic link to a regular file.
  std::filesystem::create_symlink(path, dir.file("link.txt"));
  EXPECT_EQ(readTextFile(dir.file("link.txt"), 12).text, "twelve bytes");
}

TEST(ReadTextFile, RefusesWhatIsNotASmallRegularFile) {
  testsupport::TempDir dir("input");
  // 13 bytes is one over the limit of 12 used below.
  const std::string big = write(dir.file("big.txt"), std::string(13, 'x'));
  std::filesystem::create_symlink("/dev/zero", dir.file("zero-link"));
  // Nothing ever writes to this pipe. An ordinary blocking open for reading would wait forever, so
  // the test only ends if the reader turns the pipe away without waiting for it.
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  struct Row {
    std::string path;
    TextFileError error;
    const char* says;
  };
  // The link to the device has to report the device behind it, so the kind of file is judged after
  // following links.
  const std::vector<Row> rows = {
      {big, TextFileError::TooLarge, "larger than the limit of 12 bytes"},
      {"/dev/zero", TextFileError::NotRegular, "character device"},
      {dir.file("zero-link"), TextFileError::NotRegular, "character device"},
      {dir.file("pipe"), TextFileError::NotRegular, "a pipe"},
      {dir.path(), TextFileError::NotRegular, "a directory"},
      {dir.file("missing.txt"), TextFileError::NotFound, "no such file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    TextFileResult read = readTextFile(row.path, 12);
    EXPECT_EQ(read.error, row.error);
    EXPECT_TRUE(read.text.empty());
    // rfind with position 0 only matches at the very start, so this is a prefix test: the message
    // has to begin with the path.
    EXPECT_EQ(read.message.rfind(row.path + ": ", 0), 0u) << read.message;
    EXPECT_NE(read.message.find(row.says), std::string::npos) << read.message;
  }
}

TEST(ReadTextFile, AssetFilesThatAreDevicesOrHugeAreRefusedByTheLoader) {
  testsupport::TempDir dir("input");
  std::filesystem::create_directories(dir.file("Levels"));
  std::filesystem::create_symlink("/dev/zero", dir.file("Levels/101.board"));
  // One byte over the cap: 4 MiB is 4194304 bytes, so the message checked below speaks of 4194305.
  write(dir.file("Levels/102.board"), std::string(kMaxAssetTextBytes + 1, ' '));
  write(dir.file("Levels/103.board"), "fine");
  Resources resources(dir.path());
  int loaderCalls = 0;
  // The loader counts its calls, which shows whether a refused file ever reached it.
  resources.registerFileLoader(".board", [&](std::string_view, const std::string&, std::string&) {
    ++loaderCalls;
    return GameObject::createDetached("board");
  });
  testsupport::LogCapture log;
  EXPECT_EQ(resources.load("Levels/101"), nullptr);
  EXPECT_NE(resources.lastError("Levels/101").find("101.board: is a character device"), std::string::npos)
      << resources.lastError("Levels/101");
  EXPECT_EQ(resources.load("Levels/102"), nullptr);
  EXPECT_NE(
      resources.lastError("Levels/102").find("102.board: is 4194305 bytes, larger than the limit of 4 MiB"),
      std::string::npos)
      << resources.lastError("Levels/102");
  // Both refusals happened before the loader ran. The good file that follows proves that the
  // loader is registered and that the zero is not an accident.
  EXPECT_EQ(loaderCalls, 0);
  EXPECT_NE(resources.load("Levels/103"), nullptr);
  EXPECT_EQ(loaderCalls, 1);
}

// --- input scripts ---

TEST(InputScriptTimes, FrameNumbersAreWholeNumbersInRange) {
  struct Row {
    const char* text;
    const char* says;  // empty: accepted
  };
  // The accepted rows are the two ends of the range, and 1000000001 is the first frame past it.
  // 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds, and the row of
  // twenty nines exceeds 64 bits altogether; both must be reported as too large and not wrap
  // round. Signs, fractions and exponents are refused even where the value would be whole, as in
  // f1e3.
  const std::vector<Row> rows = {
      {"f0 tap up", ""},
      {"f1000000000 tap up", ""},
      {"f1000000001 tap up", "too large; a frame number is a whole number from 0 to 1000000000"},
      {"f99999999999999999999 tap up", "too large; a frame number is a whole number from 0 to 1000000000"},
      {"f9223372036854775808 tap up", "too large"},
      {"f-1 tap up", "not a whole number"},
      {"f+1 tap up", "not a whole number"},
      {"f1.5 tap up", "not a whole number"},
      {"f1e3 tap up", "not a whole number"},
      {"f tap up", "no number after 'f'"},
      {"1e300 tap up", "a time is seconds from 0 to 1000000000"},
      {"nan tap up", "bad time"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string error;
    // These texts have no final newline, so the last line has to count without one.
    auto script = InputScript::parse(row.text, "s.txt", error);
    if (*row.says == '\0') {
      ASSERT_TRUE(script) << error;
      EXPECT_TRUE(script->actions()[0].atFrame);
    } else {
      EXPECT_FALSE(script);
      EXPECT_EQ(error.rfind("s.txt:1: ", 0), 0u) << error;
      EXPECT_NE(error.find(row.says), std::string::npos) << error;
    }
  }
}

TEST(InputScriptTimes, TheLargestFrameStillOrdersActions) {
  std::string error;
  // The frames differ by 1 at the top of the range. A single-precision float has steps of 64 there
  // and would store both as 1000000000, so the wrong order would go unnoticed.
  auto script = InputScript::parse("f1000000000 tap up\nf999999999 tap down\n", "s.txt", error);
  EXPECT_FALSE(script);
  EXPECT_NE(error.find("s.txt:2: frame f999999999 comes before an earlier action"), std::string::npos)
      << error;
}

TEST(InputScriptFiles, DevicesAndHugeFilesAreRefusedByName) {
  testsupport::TempDir dir("input");
  // The content is one long run of '#', which would otherwise pass as a comment, so only its size
  // can be the reason for refusal.
  const std::string huge = write(dir.file("huge.txt"), std::string(InputScript::kMaxFileBytes + 1, '#'));
  for (const std::string& path : {std::string("/dev/zero"), huge}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(InputScript::load(path, error));
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  }
}

// --- window state ---

TEST(WindowStateFile, EveryFaultOfTheFileIsAnErrorNamingIt) {
  // The number rows lie at or past the edges of integer and double types: 2^64 - 1, 2^64, -2^63
  // and 1e400, which is beyond a double. The rest cover invalid UTF-8, wrong value types, a key
  // given twice, a top level that is not an object, and 100000 nested arrays, which could exhaust
  // the stack of a parser that recurses without a limit.
  const std::vector<std::string> texts = {
      "\xff\xfe{}",
      R"({"width": 18446744073709551615, "height": 960})",
      R"({"width": 18446744073709551616, "height": 960})",
      R"({"width": -9223372036854775808, "height": 960})",
      R"({"width": 1e400, "height": 960})",
      R"({"width": "540", "height": 960})",
      R"({"width": 540, "height": 960, "fullscreen": "yes"})",
      R"({"width": 540, "width": 99999, "height": 960})",
      std::string(100000, '[') + std::string(100000, ']'),
      "[1, 2]",
      "",
  };
  testsupport::TempDir dir("input");
  for (const std::string& text : texts) {
    // Only the first 60 characters are shown, since the nested text is 200000 characters long.
    SCOPED_TRACE(text.substr(0, 60));
    std::string error;
    // Each text is tried twice: directly, where the fault comes back in the error string, and
    // through a file, where load has no error argument and logs the fault instead.
    EXPECT_FALSE(WindowStateStore::fromJson(text, error));
    EXPECT_FALSE(error.empty());
    const std::string path = write(dir.file("window.json"), text);
    // A new capture in each round starts the line count afresh, so the check for exactly one line
    // covers this file alone.
    testsupport::LogCapture log;
    EXPECT_FALSE(WindowStateStore(path).load());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind(path + ": ", 0), 0u) << log.lines()[0];
  }
}

TEST(WindowStateFile, ALinkToADeviceIsRefusedWithoutReadingIt) {
  testsupport::TempDir dir("input");
  const std::string path = dir.file("window.json");
  std::filesystem::create_symlink("/dev/zero", path);
  testsupport::LogCapture log;
  // Reading /dev/zero would never reach an end, so the file's kind has to be checked before its
  // content is read.
  EXPECT_FALSE(WindowStateStore(path).load());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(path + ": is a character device"), std::string::npos) << log.lines()[0];
}

// --- window sizes ---

TEST(WindowFit, ASizeLargerThanTheLimitKeepsItsShapeAndFills) {
  struct Row {
    int w, h, maxW, maxH, wantW, wantH;
  };
  // One factor scales both sides, the smaller of the two ratios, and fractions are dropped. For
  // 4000x1000 in 1920x1080 the width decides: 1920 / 4000 = 0.48, and 1000 * 0.48 = 480. For
  // 100x16384 the height decides: 100 * 1080 / 16384 is about 6.59, which becomes 6. A size that
  // already fits is left as it is.
  const Row rows[] = {
      {540, 960, 1080, 1920, 540, 960},       {1080, 1920, 1080, 1920, 1080, 1920},
      {16384, 16384, 1080, 1920, 1080, 1080}, {2160, 3840, 1080, 1920, 1080, 1920},
      {4000, 1000, 1920, 1080, 1920, 480},    {100, 16384, 1920, 1080, 6, 1080},
      {16384, 100, 1000, 1000, 1000, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    const PixelRect fit = fitWindowSize(r.w, r.h, r.maxW, r.maxH);
    EXPECT_EQ(fit.w, r.wantW);
    EXPECT_EQ(fit.h, r.wantH);
  }
}

// --- the command line ---

TEST(CommandLineMessages, EachBadOptionSaysWhatItTakes) {
  struct Row {
    std::vector<const char*> args;
    const char* says;
  };
  // Most rows sit just outside a limit, such as 0 and 1000001 for frames or 4294967296, which is
  // 2^32, for the seed. The row with --frames alone covers an option at the end of the line with
  // no value after it.
  const std::vector<Row> rows = {
      {{"--frames", "0"}, "--frames takes a whole number from 1 to 1000000, not '0'"},
      {{"--frames", "1000001"}, "--frames takes a whole number from 1 to 1000000"},
      {{"--frames", "99999999999999999999999"}, "--frames takes a whole number from 1 to 1000000"},
      {{"--frames", "1.5"}, "--frames takes a whole number from 1 to 1000000, not '1.5'"},
      {{"--frames", "+5"}, "--frames takes a whole number from 1 to 1000000"},
      {{"--frames"}, "--frames takes a whole number from 1 to 1000000, and was given none"},
      {{"--screenshot-frame", "-2"}, "--screenshot-frame takes a whole number from 1 to 1000000"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not '-1'"},
      {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295"},
      {{"--seed", "x"}, "--seed takes a whole number from 0 to 4294967295, not 'x'"},
      {{"--window", "540"}, "--window takes WIDTHxHEIGHT with each side a whole number from 100 to 16384"},
      {{"--window", "16385x960"},
       "--window takes WIDTHxHEIGHT with each side a whole number from 100 to 16384"},
      {{"--script", "/no/such/file"}, "--script takes an input script file, and '/no/such/file' is none"},
  };
  for (const Row& row : rows) {
    std::vector<const char*> args = row.args;
    // The parser expects the program name in the first place, as main receives it, so the options
    // start at index 1.
    args.insert(args.begin(), "slidebound");
    // An option without a value leaves only two arguments, and args[2] would then be past the end.
    SCOPED_TRACE(args.size() > 2 ? std::string(args[1]) + " " + args[2] : std::string(args[1]));
    LaunchOptions options;
    std::ostringstream out, err;
    CommandLineResult r = parseCommandLine(static_cast<int>(args.size()), args.data(),
                                           {"slidebound", "", "1"}, options, out, err);
    EXPECT_FALSE(r.run);
    EXPECT_NE(r.exitCode, 0);
    // The message has to open the error stream, though more text may follow it. Standard output
    // stays empty, so a fault never mixes with regular output.
    EXPECT_EQ(err.str().rfind(row.says, 0), 0u) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

TEST(CommandLineMessages, TheLimitsThemselvesAreTaken) {
  const char* args[] = {"slidebound", "--frames",           "1000000", "--seed",
                        "4294967295", "--screenshot-frame", "1"};
  LaunchOptions options;
  std::ostringstream out, err;
  // The 7 is the length of args and has to change along with it.
  CommandLineResult r = parseCommandLine(7, args, {"slidebound", "", "1"}, options, out, err);
  ASSERT_TRUE(r.run) << err.str();
  EXPECT_EQ(options.frames, 1000000);
  // 4294967295 is the largest 32-bit unsigned value and does not fit a signed int of that size,
  // hence the unsigned literal.
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.screenshotFrame, 1);
}

}  // namespace
}  // namespace engine
