/*
 * Feeds window events and scripted actions through the same key and pointer paths into the world's
 * input, then runs the world one frame at a time. Handlers do little at once: screenshots, key
 * releases of scripted taps and quitting are only noted in members, and frame() acts on them at
 * fixed points. Drawing happens inside world_.runFrame(), through the hook the constructor
 * registers. A failed screenshot does not stop the run; it sets a flag that turns the exit code to
 * 1.
 */
#include "engine/platform/AppRunner.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/DataPaths.h"
#include "engine/render/ImageFile.h"
#include "engine/services/SettableClock.h"

namespace engine {

namespace {
constexpr float kDesignWidth = 1080;
constexpr int kDefaultScreenshotFrame = 60;
}  // namespace

// keySwipe_ is built from options_, not from the moved-from parameter, so options_ must stay
// declared before it.
AppRunner::AppRunner(World& world, Platform& platform, RunOptions options)
    : world_(world), platform_(platform), options_(std::move(options)), keySwipe_(options_.swipe) {
  if (options_.script) script_.emplace(std::move(*options_.script));
  hook_ = world_.addHook(FramePhase::Render, [this] { platform_.render(world_); });
  world_.setScreenSize(platform_.canvasSize());
}

// The hook captures this, so it has to go before the runner does; the world must therefore outlive
// the runner.
AppRunner::~AppRunner() { world_.removeHook(hook_); }

// Canvas pixels per design unit: a canvas 540 wide gives 540 / 1080 = 0.5. A canvas without width
// gives 1, so positions pass unscaled.
float AppRunner::designScale() const {
  Vec2 s = world_.screenSize();
  return s.x > 0 ? s.x / kDesignWidth : 1.0f;
}

// F11 toggles fullscreen and still reaches the game's input, while Alt+Enter stops here. Scripted
// keys come with alt false, so a script can toggle only with F11.
void AppRunner::handleKey(Key key, bool down, bool alt) {
  if (down && (key == Key::F11 || (key == Key::Enter && alt))) {
    platform_.setFullscreen(!platform_.fullscreen());
    if (key == Key::Enter) return;  // Alt+Enter is only the window shortcut
  }
  if (down && key == Key::F12) pendingShots_.push_back(nextF12Path());
  // A swipe starts only in its scene; a release always ends the swipe the key began.
  const std::string& only = keySwipe_.config().scene;
  if (!down || only.empty() || world_.scenes().activeScene() == only)
    keySwipe_.onKey(key, down, world_.input());
  world_.input().injectKey(key, down);
}

void AppRunner::handle(const PlatformEvent& e) {
  Input& input = world_.input();
  switch (e.type) {
    case PlatformEvent::Type::PointerDown:
      input.injectPointerDown(e.position);
      break;
    case PlatformEvent::Type::PointerMove:
      input.injectPointerMove(e.position);
      break;
    case PlatformEvent::Type::PointerUp:
      input.injectPointerUp(e.position);
      break;
    case PlatformEvent::Type::Key:
      // Auto-repeat is dropped, so a held key counts as one press.
      if (!e.repeat) handleKey(e.key, e.down, e.alt);
      break;
    case PlatformEvent::Type::Back:
      input.injectBack();
      break;
    case PlatformEvent::Type::Wheel:
      input.injectPointerMove(e.position);
      input.injectWheel(e.wheel);
      break;
    case PlatformEvent::Type::Quit:
      quit_ = true;
      break;
    case PlatformEvent::Type::FocusLost:
      if (mixer_) mixer_->setPaused(true);
      input.injectFocusLost();
      break;
    case PlatformEvent::Type::FocusGained:
      if (mixer_) mixer_->setPaused(false);
      break;
  }
}

void AppRunner::handleScript(const ScriptAction& a) {
  Input& input = world_.input();
  Vec2 p = a.position * designScale();
  switch (a.kind) {
    case ScriptAction::Kind::PointerDown:
      input.injectPointerDown(p);
      break;
    case ScriptAction::Kind::PointerMove:
      input.injectPointerMove(p);
      break;
    case ScriptAction::Kind::PointerUp:
      input.injectPointerUp(p);
      break;
    case ScriptAction::Kind::Key:
      handleKey(a.key, a.down, false);
      break;
    case ScriptAction::Kind::Tap:
      // The release waits for the start of the next frame(); sent now, press and release would
      // fall into the same frame.
      handleKey(a.key, true, false);
      pendingTapUps_.push_back(a.key);
      break;
    case ScriptAction::Kind::Back:
      input.injectBack();
      break;
    case ScriptAction::Kind::Wheel:
      input.injectPointerMove(p);
      input.injectWheel(a.wheel);
      break;
    case ScriptAction::Kind::Screenshot:
      pendingShots_.push_back(a.path);
      break;
    case ScriptAction::Kind::AdvanceClock:
      SettableClock::advance(a.clockSeconds);
      break;
    case ScriptAction::Kind::Quit:
      quit_ = true;
      break;
  }
}

// The frame being prepared is not counted yet, hence frames_ + 1: with 59 frames run, the name
// ends in -60.png. The number also keeps shots of different frames within one second apart.
std::string AppRunner::nextF12Path() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name =
      options_.screenshotPrefix + "-" + std::string(stamp) + "-" + std::to_string(frames_ + 1) + ".png";
  return options_.screenshotDir.empty() ? name : options_.screenshotDir + "/" + name;
}

void AppRunner::writeScreenshot(const std::string& path) {
  Image img = platform_.readCanvas();
  if (img.empty()) {
    // Logged once per run, but every such attempt marks the run as failed.
    if (!loggedNoPicture_) logLine("screenshot: nothing is drawn without a window; " + path + " not written");
    loggedNoPicture_ = true;
    failed_ = true;
    return;
  }
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) DataPaths::makeDirectories(parent.string());
  std::string error;
  if (!writePng(path, img, error)) {
    logLine("screenshot: " + error);
    failed_ = true;
    return;
  }
  logLine("screenshot: wrote " + path);
  written_.push_back(path);
}

bool AppRunner::frame() {
  // Keys tapped by the script last frame come up now, so the press is seen for one frame.
  for (Key k : pendingTapUps_) handleKey(k, false, false);
  // Cleared before the script plays, since its new taps queue their releases here for the next
  // frame.
  pendingTapUps_.clear();

  events_.clear();
  platform_.pollEvents(events_);
  for (const PlatformEvent& e : events_) handle(e);
  if (script_) {
    due_.clear();
    // The frame about to run is number frames_ + 1; its clock reads the time at its start.
    script_->due(world_.clock().realtimeSinceStartup, frames_ + 1, due_);
    for (const ScriptAction& a : due_) handleScript(a);
  }
  world_.setScreenSize(platform_.canvasSize());
  // Comes after all input has been injected and the canvas size updated, so the swipe uses this
  // frame's scale.
  keySwipe_.beginFrame(world_.input(), designScale());

  auto now = FrameLimiter::Clock::now();
  float dt;
  // The first frame has no earlier time to measure from, so it takes the fixed step too.
  if (options_.fixedStep || frames_ == 0) {
    dt = world_.clock().fixedStep;
  } else {
    dt = std::chrono::duration<float>(now - last_).count();
  }
  last_ = now;
  world_.runFrame(dt);
  ++frames_;

  // An explicit frame wins, then the last frame: maxFrames 100 alone gives 100, neither gives 60.
  // A run that ends before that frame takes no such shot.
  int shotFrame = options_.screenshotFrame > 0
                      ? options_.screenshotFrame
                      : (options_.maxFrames > 0 ? options_.maxFrames : kDefaultScreenshotFrame);
  if (!options_.screenshotPath.empty() && frames_ == shotFrame)
    pendingShots_.push_back(options_.screenshotPath);
  // Runs after the frame is drawn and before it is presented, so F12 pressed in this frame's
  // events captures this same frame.
  for (const std::string& path : pendingShots_) writeScreenshot(path);
  pendingShots_.clear();

  platform_.present();
  if (frames_ == 1 && onFirstPresent) onFirstPresent();

  // Quitting is settled only here, so a quit event still gets its frame run, drawn and presented.
  if (options_.maxFrames > 0 && frames_ >= options_.maxFrames) quit_ = true;
  if (world_.quitRequested()) quit_ = true;
  // The last frame skips the wait, so the run ends without delay.
  if (!quit_ && !options_.fixedStep && !options_.hostPaced) limiter_.wait(world_.clock().targetFrameRate);
  return !quit_;
}

int AppRunner::run() {
  while (frame()) {
  }
  return exitCode();
}

}  // namespace engine
