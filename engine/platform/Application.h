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
  /// Called once at the end of a run that started, when the window state and the preferences are
  /// saved and the world is destroyed (every scene has been torn down), before anything else closes.
  std::function<void()> onSaved;
  /// Ends the process right after onSaved instead of closing the sound device, the graphics
  /// context and the window one by one: the operating system takes them back at once, and the
  /// player does not wait for the sound thread to notice that it should stop. For the program's own
  /// process only (runApplication does not return then); builds with sanitizers close everything
  /// as usual, so that their leak check sees a clean end.
  bool exitOnceSaved = false;
};

/// Sets the C library's allocator up for the program's own process; call it first in main(), before
/// any thread starts. Blocks of a fixed size and up come straight from the system and go back to it
/// when freed, and the heap hands back what it no longer uses, so that no thread keeps the scratch
/// memory of its busiest moment for the rest of the run. Does nothing outside glibc.
void tuneProcessMemory();

/// Runs the program; returns its exit code (or ends the process with it, see exitOnceSaved).
int runApplication(int argc, const char* const* argv, const AppConfig& config);

}  // namespace engine
