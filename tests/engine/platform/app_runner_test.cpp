// The frame driver on the null back end: frame budgets, scripted input reaching the world at the
// right frames, the keyboard's virtual finger, and what screenshots do without a window.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/NullPlatform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// A null back end that also feeds chosen device events, like a window would.
class FakeDevices : public NullPlatform {
 public:
  // Entry 0 is handed out by the first poll and so belongs to frame 1; an empty list is a frame
  // without events.
  std::vector<std::vector<PlatformEvent>> perFrame;
  int renders = 0;
  int polls = 0;
  void pollEvents(std::vector<PlatformEvent>& out) override {
    // Polls beyond the list add nothing, so a run may last longer than its prepared events.
    if (polls < static_cast<int>(perFrame.size()))
      out.insert(out.end(), perFrame[static_cast<size_t>(polls)].begin(),
                 perFrame[static_cast<size_t>(polls)].end());
    ++polls;
  }
  void render(World&) override { ++renders; }
  // Half the 1080 x 1920 design size on both axes, so a design position and its pixel position
  // differ and a missing scale shows up.
  Vec2 canvasSize() const override { return {540, 960}; }
};

PlatformEvent event(PlatformEvent::Type type) {
  PlatformEvent e;
  e.type = type;
  return e;
}

PlatformEvent key(Key k, bool down) {
  PlatformEvent e = event(PlatformEvent::Type::Key);
  e.key = k;
  e.down = down;
  return e;
}

// A fixed step makes the frames independent of real time. A budget of 0 sets no limit, so such a
// run needs something else to end it.
RunOptions fixed(int frames) {
  RunOptions o;
  o.fixedStep = true;
  o.maxFrames = frames;
  return o;
}

// A bad script fails the test with the parser's message, but an empty script is still returned,
// because a failed parse leaves nothing to dereference. An ASSERT cannot stand here: it returns
// without a value.
InputScript script(const char* text) {
  std::string error;
  auto s = InputScript::parse(text, "test", error);
  EXPECT_TRUE(s) << error;
  return s ? *s : InputScript{};
}

// The runner also passes the platform's canvas size on to the world, which is why the screen size
// is checked after the run.
TEST(AppRunner, StopsAfterTheFrameBudgetAndRendersEveryFrame) {
  World world;
  FakeDevices platform;
  AppRunner runner(world, platform, fixed(7));
  EXPECT_EQ(runner.run(), 0);
  EXPECT_EQ(runner.framesRun(), 7);
  EXPECT_EQ(world.clock().frameCount, 7);
  EXPECT_EQ(platform.renders, 7);
  EXPECT_EQ(world.screenSize(), (Vec2{540, 960}));
}

TEST(AppRunner, ScriptedPointerReachesTheWorldAtItsFrameScaledToTheCanvas) {
  World world;
  FakeDevices platform;
  RunOptions o = fixed(10);
  // Design units: the press at (1080, 1920) becomes (540, 960) on the canvas. The release names
  // another place, so mixing the two up would show.
  o.script = script("f3 down 1080 1920\nf5 up 540 960\n");
  AppRunner runner(world, platform, std::move(o));
  std::vector<int> pressedAt, releasedAt;
  world.addHook(FramePhase::Update, [&] {
    if (world.input().pointerPressed()) pressedAt.push_back(static_cast<int>(world.clock().frameCount));
    if (world.input().pointerReleased()) releasedAt.push_back(static_cast<int>(world.clock().frameCount));
  });
  Vec2 pressPos;
  world.addHook(FramePhase::Update, [&] {
    // Stored only on the press, since the release in frame 5 moves the pointer to a different
    // position.
    if (world.input().pointerPressed()) pressPos = world.input().pointerPosition();
  });
  runner.run();
  EXPECT_EQ(pressedAt, std::vector<int>{3});
  EXPECT_EQ(releasedAt, std::vector<int>{5});
  // Design units (1080 wide) scaled to a 540 pixel canvas.
  EXPECT_EQ(pressPos, (Vec2{540, 960}));
}

// The frame in which the script quits is still run and counted, so 4 and not 3, far below the
// budget of 100.
TEST(AppRunner, ScriptQuitEndsTheRunEarly) {
  World world;
  FakeDevices platform;
  RunOptions o = fixed(100);
  o.script = script("f4 quit\n");
  AppRunner runner(world, platform, std::move(o));
  runner.run();
  EXPECT_EQ(runner.framesRun(), 4);
}

TEST(AppRunner, WindowCloseEndsTheRun) {
  World world;
  FakeDevices platform;
  platform.perFrame = {{}, {}, {event(PlatformEvent::Type::Quit)}};
  // No frame budget, so only the close event, handed out by the third poll, can end this run.
  AppRunner runner(world, platform, fixed(0));
  runner.run();
  EXPECT_EQ(runner.framesRun(), 3);
}

TEST(AppRunner, TappedKeyIsDownForOneFrame) {
  World world;
  FakeDevices platform;
  RunOptions o = fixed(6);
  // One script line stands for both press and release: the key is held in frame 2 and already up
  // in frame 3.
  o.script = script("f2 tap space\n");
  AppRunner runner(world, platform, std::move(o));
  std::vector<int> heldAt;
  world.addHook(FramePhase::Update, [&] {
    if (world.input().keyHeld(Key::Space)) heldAt.push_back(static_cast<int>(world.clock().frameCount));
  });
  runner.run();
  EXPECT_EQ(heldAt, std::vector<int>{2});
}

TEST(AppRunner, EscapeAndBackKeyAreTheBackKey) {
  World world;
  FakeDevices platform;
  // Frame 1 brings the key and frame 3 the platform's own event. Escape gets no release here, yet
  // frame 2 must not report it again: the press counts, not the holding.
  platform.perFrame = {{key(Key::Escape, true)}, {}, {event(PlatformEvent::Type::Back)}};
  AppRunner runner(world, platform, fixed(3));
  std::vector<int> backAt;
  world.addHook(FramePhase::Update, [&] {
    if (world.input().backPressed()) backAt.push_back(static_cast<int>(world.clock().frameCount));
  });
  runner.run();
  EXPECT_EQ(backAt, (std::vector<int>{1, 3}));
}

TEST(AppRunner, ArrowKeyFromTheDeviceBecomesASwipe) {
  World world;
  FakeDevices platform;
  // The key goes down in frame 1 and up in frame 4. Three frames with a held pointer and a release
  // must follow within the five frames of the run.
  platform.perFrame = {{key(Key::Up, true)}, {}, {}, {key(Key::Up, false)}};
  RunOptions o = fixed(5);
  o.swipe.centre = {540, 960};
  // The drag is threshold plus overshoot: 100 + 20 = 120 design units, or 60 pixels. Up is towards
  // larger y, so 480 becomes 540.
  o.swipe.threshold = 100;
  o.swipe.overshoot = 20;
  AppRunner runner(world, platform, std::move(o));
  std::vector<Vec2> held;
  bool released = false;
  world.addHook(FramePhase::Update, [&] {
    if (world.input().pointerHeld()) held.push_back(world.input().pointerPosition());
    // Kept once true, because the release shows for a single frame while the check comes after the
    // run.
    released = released || world.input().pointerReleased();
  });
  runner.run();
  // Pressed at the centre of a 540 x 960 canvas, then dragged up by 120 design units (60 pixels).
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0], (Vec2{270, 480}));
  EXPECT_EQ(held[1], (Vec2{270, 540}));
  EXPECT_TRUE(released);
}

TEST(AppRunner, ArrowKeysSwipeOnlyInTheSwipeScene) {
  struct Case {
    const char* scene;
    bool swipes;
  };
  for (const Case& c : std::vector<Case>{{"Game", true}, {"Home", false}}) {
    World world;
    world.scenes().registerScene("Game", [](World&) {});
    world.scenes().registerScene("Home", [](World&) {});
    // Loaded before the run, as the runner compares the current scene with the one named in the
    // swipe options.
    world.scenes().loadScene(c.scene);
    FakeDevices platform;
    platform.perFrame = {{key(Key::Right, true)}, {}, {}, {key(Key::Right, false)}};
    RunOptions o = fixed(5);
    // Limits the virtual finger to this scene. In the other one the pointer stays up, while the
    // key press itself still reaches the world.
    o.swipe.scene = "Game";
    AppRunner runner(world, platform, std::move(o));
    bool held = false, rightSeen = false;
    world.addHook(FramePhase::Update, [&] {
      held = held || world.input().pointerHeld();
      rightSeen = rightSeen || world.input().keyPressed(Key::Right);
    });
    runner.run();
    EXPECT_EQ(held, c.swipes) << c.scene;
    EXPECT_TRUE(rightSeen) << "the key itself always arrives, in " << c.scene;
  }
}

TEST(AppRunner, AWorldAsksTheRunToEnd) {
  World world;
  FakeDevices platform;
  AppRunner runner(world, platform, fixed(0));
  world.addHook(FramePhase::Update, [&] {
    // Asked from inside frame 3, which is still completed and counted before the run stops.
    if (world.clock().frameCount == 3) world.requestQuit();
  });
  runner.run();
  EXPECT_EQ(runner.framesRun(), 3);
}

TEST(AppRunner, AHostPacedRunIsSteppedFrameByFrameAndNeverWaits) {
  // A browser calls frame() once per animation frame; a wait inside it would stall the page. At one
  // frame a second the limiter would sleep about a second between frames.
  World world;
  world.clock().targetFrameRate = 1;
  FakeDevices platform;
  RunOptions o;
  o.hostPaced = true;
  o.maxFrames = 4;
  AppRunner runner(world, platform, std::move(o));
  // The steady clock cannot jump when the system time is set, so the measured span is the real
  // one.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(runner.frame());
  EXPECT_TRUE(runner.frame());
  EXPECT_TRUE(runner.frame());
  EXPECT_FALSE(runner.frame());  // the budget's last frame ends the run
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Even one wait of about a second would break this bound, while four frames on a fake back end
  // take far less.
  EXPECT_LT(seconds, 0.5);
  EXPECT_EQ(runner.framesRun(), 4);
  EXPECT_EQ(platform.renders, 4);
  EXPECT_EQ(runner.exitCode(), 0);
}

// Only the exit code is checked: losing and regaining focus must neither stop the run nor make it
// fail.
TEST(AppRunner, FocusChangesAreCountedOnlyWithAMixer) {
  // Without a mixer focus events are harmless.
  World world;
  FakeDevices platform;
  platform.perFrame = {{event(PlatformEvent::Type::FocusLost)}, {event(PlatformEvent::Type::FocusGained)}};
  AppRunner runner(world, platform, fixed(2));
  EXPECT_EQ(runner.run(), 0);
}

TEST(AppRunner, ScreenshotWithoutAWindowFailsTheRunWithOneLogLine) {
  World world;
  FakeDevices platform;
  RunOptions o = fixed(3);
  // Nothing may be written; the folder only keeps the names apart from any other run's.
  const testsupport::TempDir scratch("headless-shots");
  // A second request besides the scripted one in frame 1. Neither can be met, since this back end
  // has no picture to read.
  o.screenshotPath = scratch.file("shot.png");
  o.script = script(("f1 screenshot " + scratch.file("other.png") + "\n").c_str());
  testsupport::LogCapture log;
  // A reference, so lines logged later during the run are seen through it.
  const std::vector<std::string>& lines = log.lines();
  AppRunner runner(world, platform, std::move(o));
  int code = runner.run();
  EXPECT_NE(code, 0);
  EXPECT_TRUE(runner.screenshotsWritten().empty());
  // Two screenshots fail, but the log is told once, not once for each request.
  EXPECT_EQ(lines.size(), 1u);
}

// A back end with a picture to read back, like a window.
class FakeWindow : public FakeDevices {
 public:
  // A tiny picture is enough for a file to be written; its size need not match the canvas.
  Image readCanvas() override { return Image::filled(4, 4, Color::white()); }
};

TEST(AppRunner, F12WritesAFileNamedAfterTheProgramWithItsFrame) {
  const testsupport::TempDir scratch("f12-shots");
  for (const char* prefix : {"slidebound", "othergame"}) {
    SCOPED_TRACE(prefix);
    World world;
    FakeWindow platform;
    // F12 goes down in the second poll and up in the third, so one press must give one file,
    // stamped with frame 2.
    platform.perFrame = {{}, {key(Key::F12, true)}, {key(Key::F12, false)}};
    RunOptions o = fixed(3);
    o.screenshotDir = scratch.file(prefix);
    o.screenshotPrefix = prefix;
    testsupport::LogCapture log;
    AppRunner runner(world, platform, std::move(o));
    EXPECT_EQ(runner.run(), 0);
    // Stops here if the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(runner.screenshotsWritten().size(), 1u);
    const std::filesystem::path shot = runner.screenshotsWritten()[0];
    EXPECT_EQ(shot.parent_path().string(), scratch.file(prefix));
    const std::string name = shot.filename().string();
    // <prefix>-YYYYmmdd-HHMMSS-<frame>.png, the frame counted from 1.
    EXPECT_EQ(name.rfind(std::string(prefix) + "-", 0), 0u) << name;
    // The 22 characters are a dash, 8 for the date, a dash, 6 for the time and 6 for "-2.png". A
    // frame number of two digits would make it 23.
    EXPECT_EQ(name.size(), std::string(prefix).size() + 22) << name;
    EXPECT_EQ(name.substr(name.size() - 6), "-2.png") << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << shot;
  }
}

}  // namespace
}  // namespace engine
