#include "engine/platform/Application.h"

#include <cstdio>
#include <iostream>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/WindowStateStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/SettableClock.h"

namespace engine {

int runApplication(int argc, const char* const* argv, const AppConfig& config) {
  LaunchOptions options;
  CommandLineResult cli = parseCommandLine(argc, argv, config.version, options, std::cout, std::cerr);
  if (!cli.run) return cli.exitCode;

  RunOptions run;
  run.maxFrames = options.frames;
  run.screenshotPath = options.screenshotPath;
  run.screenshotFrame = options.screenshotFrame;
  run.fixedStep = options.headless;
  run.swipe = config.swipe;
  if (!options.scriptPath.empty()) {
    std::string error;
    run.script = InputScript::load(options.scriptPath, error);
    if (!run.script) {
      std::fprintf(stderr, "slidebound: %s\n", error.c_str());
      return 2;
    }
  }

  std::string dataDir = DataPaths::dataDirectory(options.dataDir);
  if (!options.dataDir.empty() && dataDir.empty()) {
    std::fprintf(stderr, "slidebound: cannot use '%s' as the data directory\n", options.dataDir.c_str());
    return 2;
  }
  run.screenshotDir = dataDir.empty() ? std::string() : dataDir + "/screenshots";

  // The window comes first: without a display there is nothing more to do.
  WindowSettings window = config.window;
  WindowStateStore windowStore(options.headless ? std::string() : WindowStateStore::pathIn(dataDir));
  if (auto remembered = windowStore.load()) {
    window.width = remembered->width;
    window.height = remembered->height;
    window.fullscreen = remembered->fullscreen;
  }
  if (options.windowWidth > 0) {
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    if (!options.fullscreenGiven) window.fullscreen = false;
  }
  if (options.fullscreenGiven) window.fullscreen = options.fullscreen;

  std::unique_ptr<Platform> platform;
  if (options.headless) {
    platform = std::make_unique<NullPlatform>();
  } else if (config.createWindowedPlatform) {
    platform = config.createWindowedPlatform();
  }
  if (!platform) {
    std::fprintf(stderr, "slidebound: this build has no window; run with --headless\n");
    return 3;
  }
  if (!platform->open(window)) {
    std::fprintf(stderr, "slidebound: %s (start with --headless to run without a display)\n",
                 platform->error().c_str());
    return 3;
  }

  WorldConfig wc;
  wc.assetRoot = DataPaths::assetDirectory(config.installedAssetDir);
  wc.prefsPath = dataDir.empty() ? std::string() : Prefs::pathInDirectory(dataDir);
  wc.seed = options.seed;
  // The mixer outlives the world (sources talk to it until they are destroyed) and the sound device
  // (which calls it from its own thread).
  Mixer mixer;
  int exitCode = 0;
  {
    World world(wc);
    // The set clock runs with the frame loop's real time: a headless run sees one clock second per
    // second of frames, and its script can move the clock on.
    struct ClockGuard {
      ~ClockGuard() { SettableClock::stop(); }
    } clockGuard;
    SettableClock::setElapsedSource([&world] { return world.clock().realtimeSinceStartup; });
    if (options.clockStart) SettableClock::start(*options.clockStart);
    std::unique_ptr<NullAudioDevice> silent;
    if (options.headless || !platform->openAudio(mixer)) {
      if (!options.headless) logLine("audio: " + platform->error() + "; playing silently");
      silent = std::make_unique<NullAudioDevice>(world, mixer);
    }
    if (config.setUp) config.setUp(world, mixer, options);

    std::string scene = options.scene.empty() ? config.defaultScene : options.scene;
    if (scene.empty() || !world.scenes().hasScene(scene)) {
      std::fprintf(stderr, "slidebound: there is no scene '%s'\n", scene.c_str());
      return 2;
    }
    world.setScreenSize(platform->canvasSize());
    world.scenes().loadScene(scene);

    AppRunner runner(world, *platform, std::move(run));
    runner.setMixer(&mixer);
    runner.onFirstPresent = config.onFirstFrame;
    exitCode = runner.run();
    if (!options.headless) windowStore.save(platform->windowState());
    world.prefs().flush();
  }
  platform.reset();
  return exitCode;
}

}  // namespace engine
