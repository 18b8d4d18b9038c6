#pragma once
// Everything the program does between main() and its first frame: reading the command line,
// finding the data and asset directories, opening the window (or running headless), starting the
// sound device (or the null device), choosing the scene, and then handing the world to the frame
// driver until the window closes or the frame budget runs out. The window and size are remembered
// for the next run.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/KeySwipe.h"
#include "engine/platform/Platform.h"

namespace engine {

class World;
class Mixer;
struct LaunchOptions;

/// What the program plugs into the application.
struct AppConfig {
  std::string version = "0";
  std::string name = "game";      // the short name: messages, --version, data and install folders, F12 files
  std::string description;        // the first line of --help
  std::string installedAssetDir;  // the install prefix's assets (tried after those beside the program)
  WindowSettings window;          // title, app id, vsync; size and mode come from the command line
  std::string defaultScene;       // the scene when --scene is not given
  /// Makes the windowed back end (nullptr: only --headless works).
  std::function<std::unique_ptr<Platform>()> createWindowedPlatform;
  /// Registers the scenes (and anything else the game sets up once) in a new world.
  std::function<void(World& world, Mixer& mixer, const LaunchOptions& options)> setUp;
  /// The keyboard's virtual finger.
  KeySwipe::Config swipe;
  /// Called once, when the first frame has been presented.
  std::function<void()> onFirstFrame;
};

/// Runs the program; returns its exit code.
int runApplication(int argc, const char* const* argv, const AppConfig& config);

}  // namespace engine
