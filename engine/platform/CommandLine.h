#pragma once
// The program's command line. --help and --version print to standard output and end the program
// with 0; a bad option prints a message to standard error and ends it with a non-zero code.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/DateTime.h"

namespace engine {

/// How the program names itself on the command line.
struct ProgramText {
  std::string name = "game";  // the usage line's program and the first word of --version
  std::string description;    // the first line of --help
  std::string version = "0";  // what --version shows after the name
};

/// What the command line asked for.
struct LaunchOptions {
  bool headless = false;               // no window and no sound device
  std::string dataDir;                 // where preferences, window state and screenshots live
  std::string scene;                   // the scene to start in (empty: the default scene)
  std::string screenshotPath;          // a PNG of the frame after screenshotFrame frames
  int screenshotFrame = 0;             // 0: at the last frame of --frames, else after 60 frames
  std::string scriptPath;              // an input script to play
  int frames = 0;                      // quit after this many frames (0: run until closed)
  unsigned seed = 0;                   // seed of the game's random generator
  bool seedGiven = false;              // --seed was given
  int windowWidth = 0;                 // window size from --window (0: remembered or default)
  int windowHeight = 0;                // window height from --window
  bool fullscreen = false;             // start in full screen
  bool fullscreenGiven = false;        // --fullscreen was given
  std::optional<DateTime> clockStart;  // --clock: the local date and time the game's clock starts at
};

/// The outcome of reading the command line.
struct CommandLineResult {
  bool run = false;  // false: end the program with exitCode now
  int exitCode = 0;  // the code to end with when run is false
};

/// Reads argv into `options`; help, version and error messages go to `out` and `err`, with the
/// program named as `program` says.
CommandLineResult parseCommandLine(int argc, const char* const* argv, const ProgramText& program,
                                   LaunchOptions& options, std::ostream& out, std::ostream& err);

/// The most frames --frames and --screenshot-frame take.
inline constexpr long long kMaxFrames = 1'000'000;
/// The largest --seed (the generator's seed is 32 bits).
inline constexpr long long kMaxSeed = 4'294'967'295;
/// The smallest window side --window takes.
inline constexpr int kMinWindowSide = 100;
/// The largest window side --window takes; the display may hold less (the window is then fitted).
inline constexpr int kMaxWindowSide = 16384;

/// Reads the local date and time of --clock (ISO 8601, such as 2026-12-25T09:00:00); none when the
/// text is not one.
std::optional<DateTime> parseClockStart(std::string_view text);
/// Reads a size written as WIDTHxHEIGHT (each kMinWindowSide..kMaxWindowSide); false when it is
/// not one.
bool parseWindowSize(const std::string& text, int& width, int& height);
/// Reads a whole number (digits, with a '-' in front for a negative one) from min to max; false when
/// the text is not one or is out of range.
bool parseWholeNumber(std::string_view text, long long min, long long max, long long& value);

}  // namespace engine
