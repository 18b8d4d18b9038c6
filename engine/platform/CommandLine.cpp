/*
 * Registers the options with CLI11, parses argv once and turns the outcome into LaunchOptions or
 * into a message with an exit code. Flags and plain strings are bound straight to the caller's
 * options, so some of them may already be changed when the result says not to run. Numbers, the
 * window size and the clock go into local text first: validators check them during the parse, and
 * after it the same helpers read the text again and store the values. Because the check and the
 * conversion share their code, they agree on what is accepted.
 */
#include "engine/platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <map>
#include <ostream>

#include "engine/services/Iso8601.h"

namespace engine {

// Splits at the first x or X and needs text on both sides. "540x960" splits at index 3 into 540
// and 960; "540x960x2" fails because "960x2" is not a number to its end.
bool parseWindowSize(const std::string& text, int& width, int& height) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  auto number = [](std::string_view s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointer has to be compared as well; otherwise "540px" would pass as 540.
    return ec == std::errc() && p == s.data() + s.size() && v >= kMinWindowSide && v <= kMaxWindowSide;
  };
  std::string_view all(text);
  int w = 0, h = 0;
  if (!number(all.substr(0, x), w) || !number(all.substr(x + 1), h)) return false;
  // Stored only when both sides are good, so a refused text leaves the caller's size as it was.
  width = w;
  height = h;
  return true;
}

// Empty text is refused, and parseCommandLine counts on that: an option that was not given leaves
// its text empty, and its default stays in place. `value` is written only on success.
bool parseWholeNumber(std::string_view text, long long min, long long max, long long& value) {
  if (text.empty()) return false;
  // from_chars takes no '+' and no spaces; a leading '-' only where negatives are allowed.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-' && text.size() > 1)) return false;
  long long v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // On overflow from_chars leaves v at 0, which is a valid seed, so the error code must be tested
  // and not just the range.
  if (ec != std::errc() || p != text.data() + text.size() || v < min || v > max) return false;
  value = v;
  return true;
}

std::optional<DateTime> parseClockStart(std::string_view text) { return Iso8601::parse(text); }

namespace {

/// What each option with a value takes, for the message when the value is missing.
using TakesTable = std::map<std::string, std::string>;

/// A whole-number option read as text, so that a bad value gets a message that says what it takes.
CLI::Option* addWholeNumber(CLI::App& app, TakesTable& table, const std::string& name, std::string& text,
                            long long min, long long max, const std::string& description) {
  const std::string takes =
      name + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  table[name] = takes;
  // CLI11 keeps a reference to `text` and runs the validator during app.parse(), after this
  // function has returned. `text` must therefore outlive the parse, and the lambda holds its own
  // copies of the limits and the message.
  return app
      .add_option(name, text, description + " (" + std::to_string(min) + " to " + std::to_string(max) + ")")
      ->check(CLI::Validator(
          [min, max, takes](std::string& s) {
            long long v = 0;
            // A CLI11 validator accepts by returning an empty string; anything else is the error
            // message.
            return parseWholeNumber(s, min, max, v) ? std::string() : takes + ", not '" + s + "'";
          },
          "", ""));
}

}  // namespace

// The three handlers below run from the specific to the general, since ValidationError and
// ArgumentMismatch both derive from ParseError and would otherwise be caught by its handler.
CommandLineResult parseCommandLine(int argc, const char* const* argv, const ProgramText& program,
                                   LaunchOptions& o, std::ostream& out, std::ostream& err) {
  CLI::App app{program.description, program.name};
  app.set_version_flag("--version", program.name + " " + program.version, "Print the version and exit");
  app.add_flag("--headless", o.headless, "Run without a window or sound device");
  app.add_option("--data-dir", o.dataDir, "Directory for preferences, window state and screenshots");
  app.add_option("--scene", o.scene, "Scene to start in");
  app.add_option("--screenshot", o.screenshotPath,
                 "Write a PNG of the frame after --screenshot-frame frames");
  // Used only when an option stands without its value; a value that is present but bad gets its
  // message from the validator. A new option that takes a value needs an entry here to get its own
  // wording.
  TakesTable takes;
  takes["--script"] = "--script takes an input script file";
  takes["--window"] = "--window takes WIDTHxHEIGHT, e.g. 540x960";
  takes["--data-dir"] = "--data-dir takes a directory";
  takes["--scene"] = "--scene takes a scene name";
  takes["--screenshot"] = "--screenshot takes a PNG file name";
  // These must live until app.parse() is done, as CLI11 writes into them.
  std::string screenshotFrame, frames, seed;
  addWholeNumber(app, takes, "--screenshot-frame", screenshotFrame, 1, kMaxFrames,
                 "Frame the --screenshot is taken after (default: the last of --frames, else 60)");
  app.add_option("--script", o.scriptPath, "Play an input script")
      ->check(CLI::Validator(
          [](std::string& s) {
            return CLI::ExistingFile(s).empty()
                       ? std::string()
                       : "--script takes an input script file, and '" + s + "' is none";
          },
          "", ""));
  addWholeNumber(app, takes, "--frames", frames, 1, kMaxFrames, "Quit after this many frames");
  addWholeNumber(app, takes, "--seed", seed, 0, kMaxSeed, "Seed of the random generator");
  std::string window;
  app.add_option("--window", window, "Window size, e.g. 540x960")
      ->check(CLI::Validator(
          [](std::string& s) {
            // Scratch values for the check alone; the size is stored after the parse.
            int w, h;
            return parseWindowSize(s, w, h)
                       ? std::string()
                       : "--window takes WIDTHxHEIGHT with each side a whole number from " +
                             std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
                             ", e.g. 540x960, not '" + s + "'";
          },
          "", ""));
  app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
  std::string clock;
  takes["--clock"] = "--clock takes a local date and time, e.g. 2026-12-25T09:00:00";
  app.add_option("--clock", clock,
                 "Start the game's clock at a local date and time, e.g. 2026-12-25T09:00:00 (it runs on "
                 "from there)")
      ->check(CLI::Validator(
          [](std::string& s) {
            return parseClockStart(s)
                       ? std::string()
                       : "--clock takes a local date and time such as 2026-12-25T09:00:00, not '" + s + "'";
          },
          "", ""));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ValidationError& e) {
    // Our checks name their option themselves; CLI11 puts the name in front once more.
    std::string message = e.what();
    // For example "--frames: --frames takes ..." has the match at 8, and erasing 10 characters
    // leaves the text from the second "--frames" on.
    if (const std::size_t at = message.find(": --"); at != std::string::npos) message.erase(0, at + 2);
    err << message << "\nRun with --help for more information.\n";
    // A refusal must not end with 0, so 2 stands in if the exception carries that code.
    return {false, e.get_exit_code() != 0 ? e.get_exit_code() : 2};
  } catch (const CLI::ArgumentMismatch& e) {
    // A value is missing: say what the option takes.
    std::string message = e.what();
    // CLI11 puts the option's name before the first colon. Without a colon the whole message
    // becomes the name, finds no entry in the table and is printed unchanged.
    const std::string name = message.substr(0, message.find(':'));
    if (auto it = takes.find(name); it != takes.end()) message = it->second + ", and was given none";
    err << message << "\nRun with --help for more information.\n";
    return {false, e.get_exit_code() != 0 ? e.get_exit_code() : 2};
  } catch (const CLI::ParseError& e) {
    // app.exit() does the printing: help and version go to `out`, errors to `err`. Its code is
    // then corrected below.
    int code = app.exit(e, out, err);
    // Every refusal ends the program with a failure code, even the few that CLI11 counts as success.
    bool informational =
        e.get_name() == "CallForHelp" || e.get_name() == "CallForAllHelp" || e.get_name() == "CallForVersion";
    return {false, informational ? 0 : (code != 0 ? code : 2)};
  }
  long long number = 0;
  // Text that is not empty has passed the same limits in its validator, so the casts here cannot
  // lose anything: kMaxFrames fits an int and kMaxSeed is the largest 32-bit unsigned value.
  if (parseWholeNumber(screenshotFrame, 1, kMaxFrames, number)) o.screenshotFrame = static_cast<int>(number);
  if (parseWholeNumber(frames, 1, kMaxFrames, number)) o.frames = static_cast<int>(number);
  if (parseWholeNumber(seed, 0, kMaxSeed, number)) o.seed = static_cast<unsigned>(number);
  // Tells an explicit --seed 0 from the default, which is 0 too.
  o.seedGiven = app.count("--seed") > 0;
  o.fullscreenGiven = app.count("--fullscreen") > 0;
  // The result can be ignored because the validator has already accepted this text.
  if (!window.empty()) parseWindowSize(window, o.windowWidth, o.windowHeight);
  if (!clock.empty()) o.clockStart = parseClockStart(clock);
  return {true, 0};
}

}  // namespace engine
