#include "engine/platform/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
#include "engine/services/UrlOpener.h"

namespace engine {

namespace {

// Builds with AddressSanitizer check for leaks when the process ends normally; they always tear
// everything down, so that what they report is real.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// One run of the program, from the command line to the last frame. The frames are stepped from
// outside: by a loop on the desktop, by the browser's animation frames in a page.
class Session {
 public:
  // Reads the command line and opens everything; none (with `exitCode` set) when the run ends here.
  static std::unique_ptr<Session> start(int argc, const char* const* argv, const AppConfig& config,
                                        int& exitCode);
  ~Session() { finish(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs one frame; false once the run should end.
  bool step() { return runner_->frame(); }
  // Saves what the run leaves behind and closes everything; returns the exit code. Safe to call twice.
  int finish();

 private:
  Session() = default;

  LaunchOptions options_;
  std::function<void()> onSaved_;
  bool exitOnceSaved_ = false;
  int exitCode_ = 0;
  bool finished_ = false;
  bool clockSet_ = false;  // the set clock reads this run's world
  std::unique_ptr<WindowStateStore> windowStore_;
  // Torn down in the order below, the reverse of this list: the mixer outlives the world (sources
  // talk to it until they are destroyed) and the sound device (which calls it from its own thread).
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<World> world_;
  std::unique_ptr<NullAudioDevice> silent_;
  std::unique_ptr<AppRunner> runner_;
};

std::unique_ptr<Session> Session::start(int argc, const char* const* argv, const AppConfig& config,
                                        int& exitCode) {
  std::unique_ptr<Session> s(new Session);
  LaunchOptions& options = s->options_;
  s->onSaved_ = config.onSaved;
#ifndef __EMSCRIPTEN__
  s->exitOnceSaved_ = config.exitOnceSaved && !kSanitized;
#endif
  CommandLineResult cli = parseCommandLine(argc, argv, {config.name, config.description, config.version},
                                           options, std::cout, std::cerr);
  if (!cli.run) {
    exitCode = cli.exitCode;
    return nullptr;
  }

  RunOptions run;
  run.maxFrames = options.frames;
  run.screenshotPath = options.screenshotPath;
  run.screenshotFrame = options.screenshotFrame;
  run.fixedStep = options.headless;
#ifdef __EMSCRIPTEN__
  run.hostPaced = true;
  // A page starts no programs: an address opens in a new tab (the opener has checked it already).
  UrlOpener::setLauncher([](const std::vector<std::string>& command) {
    if (command.size() < 2) return false;
    return MAIN_THREAD_EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") ? 1 : 0; },
                                  command.back().c_str()) != 0;
  });
#endif
  run.swipe = config.swipe;
  if (!options.scriptPath.empty()) {
    std::string error;
    run.script = InputScript::load(options.scriptPath, error);
    if (!run.script) {
      std::fprintf(stderr, "%s: %s\n", config.name.c_str(), error.c_str());
      exitCode = 2;
      return nullptr;
    }
  }

  std::string dataDir = DataPaths::dataDirectory(config.name, options.dataDir);
  if (!options.dataDir.empty() && dataDir.empty()) {
    std::fprintf(stderr, "%s: cannot use '%s' as the data directory\n", config.name.c_str(),
                 options.dataDir.c_str());
    exitCode = 2;
    return nullptr;
  }
  run.screenshotDir = dataDir.empty() ? std::string() : dataDir + "/screenshots";
  run.screenshotPrefix = config.name;

  // The window comes first: without a display there is nothing more to do.
  WindowSettings window = config.window;
  s->windowStore_ = std::make_unique<WindowStateStore>(options.headless ? std::string()
                                                                        : WindowStateStore::pathIn(dataDir));
  if (auto remembered = s->windowStore_->load()) {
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

  if (options.headless) {
    s->platform_ = std::make_unique<NullPlatform>();
  } else if (config.createWindowedPlatform) {
    s->platform_ = config.createWindowedPlatform();
  }
  if (!s->platform_) {
    std::fprintf(stderr, "%s: this build has no window; run with --headless\n", config.name.c_str());
    exitCode = 3;
    return nullptr;
  }
  Platform& platform = *s->platform_;
  if (!platform.open(window)) {
    std::fprintf(stderr, "%s: %s (start with --headless to run without a display)\n", config.name.c_str(),
                 platform.error().c_str());
    exitCode = 3;
    return nullptr;
  }

  WorldConfig wc;
  wc.assetRoot = DataPaths::assetDirectory(config.name, config.installedAssetDir);
  wc.prefsPath = dataDir.empty() ? std::string() : Prefs::pathInDirectory(dataDir);
  wc.seed = options.seed;
  s->mixer_ = std::make_unique<Mixer>();
  s->world_ = std::make_unique<World>(wc);
  World& world = *s->world_;
  // The set clock runs with the frame loop's real time: a headless run sees one clock second per
  // second of frames, and its script can move the clock on.
  SettableClock::setElapsedSource([w = &world] { return w->clock().realtimeSinceStartup; });
  s->clockSet_ = true;
  if (options.clockStart) SettableClock::start(*options.clockStart);
  if (options.headless || !platform.openAudio(*s->mixer_)) {
    if (!options.headless) logLine("audio: " + platform.error() + "; playing silently");
    s->silent_ = std::make_unique<NullAudioDevice>(world, *s->mixer_);
  }
  if (config.setUp) config.setUp(world, *s->mixer_, options);

  std::string scene = options.scene.empty() ? config.defaultScene : options.scene;
  if (scene.empty() || !world.scenes().hasScene(scene)) {
    std::fprintf(stderr, "%s: there is no scene '%s'\n", config.name.c_str(), scene.c_str());
    exitCode = 2;
    return nullptr;
  }
  world.setScreenSize(platform.canvasSize());
  world.scenes().loadScene(scene);

  s->runner_ = std::make_unique<AppRunner>(world, platform, std::move(run));
  s->runner_->setMixer(s->mixer_.get());
  s->runner_->onFirstPresent = [onFirst = config.onFirstFrame] {
    if (onFirst) onFirst();
#ifdef __EMSCRIPTEN__
    // The page takes its loading screen away.
    MAIN_THREAD_EM_ASM({
      if (Module["onFirstFrame"]) Module["onFirstFrame"]();
    });
#endif
  };
  exitCode = 0;
  return s;
}

int Session::finish() {
  if (finished_) return exitCode_;
  finished_ = true;
  if (runner_) {
    exitCode_ = runner_->exitCode();
    if (!options_.headless) windowStore_->save(platform_->windowState());
    world_->prefs().flush();
  }
  const bool started = runner_ != nullptr;
  runner_.reset();
  silent_.reset();
  if (clockSet_) SettableClock::stop();
  world_.reset();
  if (started) {
    if (onSaved_) onSaved_();
    if (exitOnceSaved_) {
      // Everything the run leaves behind is on disk. The sound thread still calls the mixer, which
      // is alive; the window, the context and the device go with the process.
      std::fflush(nullptr);
      std::_Exit(exitCode_);
    }
  }
  platform_.reset();
  mixer_.reset();
  return exitCode_;
}

#ifdef __EMSCRIPTEN__
// The time the frames took in the page, for the browser benchmark (slidebound_web_frame_ms).
double framesMilliseconds = 0;
double longestFrameMilliseconds = 0;
long long framesTimed = 0;

void browserFrame(void* arg) {
  auto* session = static_cast<Session*>(arg);
  const double start = emscripten_get_now();
  const bool more = session->step();
  const double took = emscripten_get_now() - start;
  framesMilliseconds += took;
  longestFrameMilliseconds = std::max(longestFrameMilliseconds, took);
  ++framesTimed;
  if (more) return;
  emscripten_cancel_main_loop();
  const int code = session->finish();
  delete session;
  // The page cannot close itself; it offers to start again.
  MAIN_THREAD_EM_ASM(
      {
        if (Module["onGameExit"]) Module["onGameExit"]($0);
      },
      code);
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The mean time of the frames since the last call, in milliseconds (0 when none ran).
extern "C" EMSCRIPTEN_KEEPALIVE double slidebound_web_frame_ms() {
  const double mean = framesTimed > 0 ? framesMilliseconds / static_cast<double>(framesTimed) : 0;
  framesMilliseconds = 0;
  framesTimed = 0;
  return mean;
}

// Makes the store's pending changes durable now: the page calls it when it is hidden or closed,
// since a browser may end a hidden page without another frame.
extern "C" EMSCRIPTEN_KEEPALIVE void slidebound_web_flush() {
  if (World* world = World::currentOrNull()) world->prefs().flush();
}

// The longest frame since the last call, in milliseconds.
extern "C" EMSCRIPTEN_KEEPALIVE double slidebound_web_longest_frame_ms() {
  const double longest = longestFrameMilliseconds;
  longestFrameMilliseconds = 0;
  return longest;
}
#endif

void tuneProcessMemory() {
#if defined(__GLIBC__)
  // Fixed values also turn off glibc's habit of raising the threshold after each large free, which
  // is what lets large scratch blocks pile up in the heap and in each thread's arena.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

int runApplication(int argc, const char* const* argv, const AppConfig& config) {
  int exitCode = 0;
  std::unique_ptr<Session> session = Session::start(argc, argv, config, exitCode);
  if (!session) return exitCode;
#ifdef __EMSCRIPTEN__
  // The browser calls each frame at its display's rate; main() returns and the page keeps running.
  emscripten_set_main_loop_arg(browserFrame, session.release(), 0, false);
  return 0;
#else
  while (session->step()) {
  }
  return session->finish();
#endif
}

}  // namespace engine
