/*
 * Drives a World with injected input and whole frames, then checks what the input state, the
 * pointer callbacks and the camera report. An injected event shows up in the next stepped frame,
 * so the tests inject, step and then read. Scene sets up a camera facing a box whose probe counts
 * the callbacks. The log test needs no World: it sends messages through the global log functions
 * and compares the file with what an observer saw.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Counts what the pointer router delivers to its object.
class PointerProbe : public Component {
  ENGINE_COMPONENT(PointerProbe)
 public:
  int downs = 0, drags = 0, ups = 0;

 protected:
  void onPointerDown() override { ++downs; }
  void onPointerDrag() override { ++drags; }
  void onPointerUp() override { ++ups; }
};

// The camera sits ten units in front of a 4 by 4 box at the origin, so the middle of the screen
// hits the box and a far corner misses it. The world owns the objects behind both pointers, so
// they are good only as long as the Scene lives.
struct Scene {
  World world;
  Camera* cam = nullptr;
  PointerProbe* probe = nullptr;
  Scene() {
    GameObject& c = world.createObject("cam");
    c.setTag("MainCamera");
    cam = &c.addComponent<Camera>();
    c.transform().setPosition({0, 0, -10});
    GameObject& target = world.createObject("pad");
    target.addComponent<BoxCollider>().setSize({4, 4, 1});
    probe = &target.addComponent<PointerProbe>();
  }
};

TEST(PointerRouting, PressHoldReleaseReachTheColliderUnderThePointer) {
  Scene s;
  Vec2 centre{540, 960};
  s.world.input().injectPointerDown(centre);
  s.world.stepFrames(1);
  EXPECT_TRUE(s.world.input().pointerPressed());
  EXPECT_TRUE(s.world.input().pointerHeld());
  EXPECT_EQ(s.probe->downs, 1);
  EXPECT_EQ(s.probe->drags, 1) << "the press frame counts as held";
  s.world.input().injectPointerMove({900, 1700});  // moving off the collider keeps the press
  // Two more held frames bring the drags from 1 to 3. Only one move was injected, so drags come
  // per held frame and not per movement.
  s.world.stepFrames(2);
  EXPECT_FALSE(s.world.input().pointerPressed());
  EXPECT_EQ(s.probe->drags, 3);
  EXPECT_EQ(s.world.input().pointerPosition(), (Vec2{900, 1700}));
  // The release is still delivered to the probe, although the pointer is now off the box: the
  // object that took the press keeps it until the end.
  s.world.input().injectPointerUp({900, 1700});
  s.world.stepFrames(1);
  EXPECT_TRUE(s.world.input().pointerReleased());
  EXPECT_FALSE(s.world.input().pointerHeld());
  EXPECT_EQ(s.probe->ups, 1);
  s.world.stepFrames(1);
  EXPECT_FALSE(s.world.input().pointerReleased());
}

TEST(PointerRouting, MissesIgnoredLayerAndInterfaceClaims) {
  Scene s;
  s.world.input().injectPointerDown({20, 20});  // far corner: nothing there
  // Down and up injected before the same step both count in that frame, so a very short tap is not
  // lost.
  s.world.input().injectPointerUp({20, 20});
  s.world.stepFrames(1);
  EXPECT_EQ(s.probe->downs, 0);
  EXPECT_TRUE(s.world.input().pointerPressed() && s.world.input().pointerReleased());

  // The same position hits the box in the test above, so the count staying at zero comes from the
  // layer.
  s.probe->gameObject().setLayer(Layer::IgnoreRaycast);
  s.world.input().injectPointerDown({540, 960});
  s.world.input().injectPointerUp({540, 960});
  s.world.stepFrames(1);
  EXPECT_EQ(s.probe->downs, 0);

  // The layer goes back first, so only the claim can keep the press from the box: y is 960, above
  // the 900 limit.
  s.probe->gameObject().setLayer(Layer::Default);
  s.world.input().setInterfaceClaim([](Vec2 p) { return p.y > 900; });
  s.world.input().injectPointerDown({540, 960});
  s.world.stepFrames(1);
  EXPECT_EQ(s.probe->downs, 0) << "a widget took the press";
  // A probe that never got the press gets no release either.
  s.world.input().injectPointerUp({540, 960});
  s.world.stepFrames(1);
  EXPECT_EQ(s.probe->ups, 0);
}

TEST(KeysAndBack, PressedForOneFrameHeldUntilReleasedEscapeIsBack) {
  World world;
  world.input().injectKey(Key::Left, true);
  world.stepFrames(1);
  EXPECT_TRUE(world.input().keyPressed(Key::Left));
  EXPECT_TRUE(world.input().keyHeld(Key::Left));
  world.stepFrames(1);
  EXPECT_FALSE(world.input().keyPressed(Key::Left));
  EXPECT_TRUE(world.input().keyHeld(Key::Left));
  // Both events go into one frame: the release ends Left's hold while Escape begins its press.
  world.input().injectKey(Key::Left, false);
  world.input().injectKey(Key::Escape, true);
  world.stepFrames(1);
  EXPECT_FALSE(world.input().keyHeld(Key::Left));
  EXPECT_TRUE(world.input().backPressed());
  world.stepFrames(1);
  EXPECT_FALSE(world.input().backPressed());
  world.input().injectBack();
  world.stepFrames(1);
  EXPECT_TRUE(world.input().backPressed());
}

TEST(CameraProjection, ScreenAndWorldRoundTrip) {
  World world;
  GameObject& c = world.createObject("cam");
  Camera& cam = c.addComponent<Camera>();
  c.transform().setPosition({3, 20, -15});
  c.transform().lookAt({3, 0, 5});
  for (bool ortho : {false, true}) {
    cam.orthographic = ortho;
    cam.orthographicSize = 20;
    Vec3 p{7, 1, 2};
    Vec3 sp = cam.worldToScreenPoint(p);
    // The screen point has to carry depth in z, since x and y alone could not give back one world
    // point.
    Vec3 back = cam.screenToWorldPoint(sp);
    EXPECT_NEAR(back.x, p.x, 1e-2f) << ortho;
    EXPECT_NEAR(back.y, p.y, 1e-2f) << ortho;
    EXPECT_NEAR(back.z, p.z, 1e-2f) << ortho;
  }
  cam.orthographic = false;
  // The camera looks straight at this point, so it lands in the middle of a 1080 by 1920 screen.
  Vec3 centre = cam.worldToScreenPoint({3, 0, 5});
  EXPECT_NEAR(centre.x, 540, 0.5f);
  EXPECT_NEAR(centre.y, 960, 0.5f);
}

std::vector<std::string> gLines;
// Copies the text, because a string_view does not own its characters and the lines are compared
// only after logging ends.
void capture(std::string_view line, void*) { gLines.emplace_back(line); }

TEST(DebugLog, OneLinePerMessageToTheFile) {
  const testsupport::TempDir scratch("log");
  const std::filesystem::path path = scratch.file("log.txt");
  setLogQuiet(true);
  // The observer still gets lines while the log is quiet, as the comparison of gLines below shows.
  setLogObserver(&capture, nullptr);
  ASSERT_TRUE(setLogFile(path.string()));
  logLine("first");
  logLine("second\nline");
  setLogFile("");
  setLogObserver(nullptr, nullptr);
  setLogQuiet(false);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // The line break inside the second message becomes a space, so two calls give exactly two lines.
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second line"}));
  EXPECT_EQ(gLines, lines);
  EXPECT_FALSE(setLogFile("/nonexistent-dir/x/y.log"));
}

}  // namespace
