#pragma once
// The frame driver: each frame it takes the devices' events (and a script's) into the world's
// input, turns swipe keys into a virtual finger, runs one world frame (whose render phase draws
// through the platform), writes requested screenshots, presents, and then waits so frames come at
// the target rate. Headless runs step the clock by its fixed step and never wait, and so does a
// run whose frames a host paces (the browser's animation frames).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FrameLimiter.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/KeySwipe.h"
#include "engine/platform/Platform.h"

namespace engine {

class Mixer;
class World;

/// How a run goes.
struct RunOptions {
  int maxFrames = 0;                  // quit after this many frames (0: until closed or told to quit)
  std::string screenshotPath;         // a PNG of frame `screenshotFrame`
  int screenshotFrame = 0;            // 0: the last frame of maxFrames, else frame 60
  std::optional<InputScript> script;  // input to play
  std::string screenshotDir;          // where F12 writes (empty: the working directory)
  std::string screenshotPrefix = "screenshot";  // F12's files are <prefix>-<date>-<time>-<frame>.png
  bool fixedStep = false;                       // advance the clock by its fixed step and never wait
  bool hostPaced = false;  // the caller paces the frames (a browser's animation frames): never wait
  KeySwipe::Config swipe;  // the virtual finger of the swipe keys
};

class AppRunner {
 public:
  /// Drives `world` through `platform`; registers the render hook until destroyed.
  AppRunner(World& world, Platform& platform, RunOptions options);
  ~AppRunner();
  AppRunner(const AppRunner&) = delete;
  AppRunner& operator=(const AppRunner&) = delete;

  /// Pauses `mixer` while the window lacks focus (nullptr: no mixer).
  void setMixer(Mixer* mixer) { mixer_ = mixer; }
  /// Runs frames until the run ends; returns the exit code (non-zero when a screenshot failed).
  int run();
  /// Runs one frame; false once the run should end. run() calls it in a loop; a host that paces the
  /// frames itself (hostPaced) calls it once per frame and exitCode() when it returns false.
  bool frame();
  /// What run() returns: non-zero when a screenshot failed.
  int exitCode() const { return failed_ ? 1 : 0; }
  /// Asks the run to end after the current frame.
  void requestQuit() { quit_ = true; }

  /// The keyboard's virtual finger.
  KeySwipe& keySwipe() { return keySwipe_; }
  /// Frames run so far.
  long long framesRun() const { return frames_; }
  /// Screenshots written so far.
  const std::vector<std::string>& screenshotsWritten() const { return written_; }
  /// Called once, right after the first frame has been presented.
  std::function<void()> onFirstPresent;

 private:
  void handle(const PlatformEvent& e);
  void handleScript(const ScriptAction& a);
  void handleKey(Key key, bool down, bool alt);
  void writeScreenshot(const std::string& path);
  std::string nextF12Path() const;
  float designScale() const;

  World& world_;
  Platform& platform_;
  RunOptions options_;
  std::optional<InputScriptPlayer> script_;
  KeySwipe keySwipe_;
  FrameLimiter limiter_;
  Mixer* mixer_ = nullptr;
  int hook_ = 0;
  long long frames_ = 0;
  bool quit_ = false;
  bool failed_ = false;
  bool loggedNoPicture_ = false;
  std::vector<std::string> pendingShots_;
  std::vector<Key> pendingTapUps_;
  std::vector<std::string> written_;
  std::vector<PlatformEvent> events_;
  std::vector<ScriptAction> due_;
  FrameLimiter::Clock::time_point last_{};
};

}  // namespace engine
