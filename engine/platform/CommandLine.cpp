#include "engine/platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <ostream>

namespace engine {

bool parseWindowSize(const std::string& text, int& width, int& height) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  auto number = [](std::string_view s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= 100 && v <= 16384;
  };
  std::string_view all(text);
  int w = 0, h = 0;
  if (!number(all.substr(0, x), w) || !number(all.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

CommandLineResult parseCommandLine(int argc, const char* const* argv, const std::string& version,
                                   LaunchOptions& o, std::ostream& out, std::ostream& err) {
  CLI::App app{"Slidebound: a portrait puzzle game of sliding heroes.", "slidebound"};
  app.set_version_flag("--version", "slidebound " + version, "Print the version and exit");
  app.add_flag("--headless", o.headless, "Run without a window or sound device");
  app.add_option("--data-dir", o.dataDir, "Directory for preferences, window state and screenshots");
  app.add_option("--scene", o.scene, "Scene to start in");
  app.add_option("--screenshot", o.screenshotPath,
                 "Write a PNG of the frame after --screenshot-frame frames");
  app.add_option("--screenshot-frame", o.screenshotFrame,
                 "Frame the --screenshot is taken after (default: the last of --frames, else 60)")
      ->check(CLI::PositiveNumber);
  app.add_option("--script", o.scriptPath, "Play an input script")->check(CLI::ExistingFile);
  app.add_option("--frames", o.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
  app.add_option("--seed", o.seed, "Seed of the random generator");
  std::string window;
  app.add_option("--window", window, "Window size, e.g. 540x960")->check([](const std::string& s) {
    int w, h;
    return parseWindowSize(s, w, h) ? std::string() : "expected WIDTHxHEIGHT with each side 100..16384";
  });
  app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e, out, err);
    // Every refusal ends the program with a failure code, even the few that CLI11 counts as success.
    bool informational =
        e.get_name() == "CallForHelp" || e.get_name() == "CallForAllHelp" || e.get_name() == "CallForVersion";
    return {false, informational ? 0 : (code != 0 ? code : 2)};
  }
  o.seedGiven = app.count("--seed") > 0;
  o.fullscreenGiven = app.count("--fullscreen") > 0;
  if (!window.empty()) parseWindowSize(window, o.windowWidth, o.windowHeight);
  return {true, 0};
}

}  // namespace engine
