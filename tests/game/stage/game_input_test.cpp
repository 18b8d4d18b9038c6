// The swipe detector: the threshold, the axis rules, and the routing of the pointer to its collider.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "stage/GameInput.h"
#include "stage_ui/GameScene.h"

namespace {

// Checks how a drag becomes an axis, first as a plain calculation and then through a running
// world. The table calls the static function with a drag and a screen width of 1080. The routing
// tests build the camera rig with the swipe area in front of it, inject pointer events into the
// world's input, and step a frame before reading the result, because the events take effect during
// a frame. The axis is read from a static function, while the press position is read from the
// detector itself.
struct DragCase {
  engine::Vec2 drag;
  engine::Vec2 axis;
};

class SwipeAxisTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(SwipeAxisTest, DragGivesAxisOnA1080PixelScreen) {
  const engine::Vec2 axis = GameInput::axisForDrag(GetParam().drag, 1080);
  EXPECT_EQ(axis, GetParam().axis) << "drag " << GetParam().drag.x << "," << GetParam().drag.y;
}

// The last two diagonal rows separate the rules. For (-200, 200) both parts are equal and y wins,
// while (91, 92) has parts that add up to 183 but a length of about 129.4, so it must still give
// zero.
INSTANTIATE_TEST_SUITE_P(Threshold, SwipeAxisTest,
                         ::testing::Values(DragCase{{129, 0}, {0, 0}},      // under 129.6 pixels
                                           DragCase{{130, 0}, {1, 0}},      // just over
                                           DragCase{{-130, 0}, {-1, 0}},    //
                                           DragCase{{0, 130}, {0, 1}},      //
                                           DragCase{{0, -130}, {0, -1}},    //
                                           DragCase{{-200, 200}, {0, 1}},   // a tie goes to the vertical axis
                                           DragCase{{200, -200}, {0, -1}},  //
                                           DragCase{{50, -300}, {0, -1}},   //
                                           DragCase{{91, 92}, {0, 0}},      // 129.4 long: still inside
                                           DragCase{{0, 0}, {0, 0}}));

class SwipeRoutingTest : public ::testing::Test {
 protected:
  SwipeRoutingTest() {
    engine::GameObject& rig = GameScene::createCameraRig(world);
    input = &GameScene::createSwipeArea(*rig.getComponentInChildren<engine::Camera>());
    // Runs one frame before a test presses, so the new rig and swipe area have been through an
    // update when the pointer arrives.
    world.stepFrames(1);
  }
  engine::World world;
  GameInput* input = nullptr;
};

TEST_F(SwipeRoutingTest, AxisFollowsTheFingerAndReturnsToZero) {
  engine::Input& in = world.input();
  in.injectPointerDown({540, 960});
  world.stepFrames(1);
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(0, 0));
  EXPECT_EQ(input->pressPosition, engine::Vec2(540, 960));
  in.injectPointerMove({700, 960});
  world.stepFrames(1);
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(1, 0));
  // The drag is measured from the press at (540, 960), not from the last move: here it is (160,
  // 340), so the vertical part wins.
  in.injectPointerMove({700, 1300});  // the swipe turns upward
  world.stepFrames(1);
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(0, 1));
  // Only (20, 20) away from the press, so the axis drops to zero although the finger is still
  // down.
  in.injectPointerMove({560, 980});  // back inside the threshold
  world.stepFrames(1);
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(0, 0));
  in.injectPointerMove({540, 700});
  world.stepFrames(1);
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(0, -1));
  in.injectPointerUp({540, 700});
  world.stepFrames(1);
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(0, 0)) << "a release clears the axis at once";
}

// The claim covers y above 1700 and the press is at 1800. The 360 pixel move that follows is far
// over the threshold, so a zero axis shows that the press was kept from the swipe area.
TEST_F(SwipeRoutingTest, APressTakenByTheInterfaceNeverReachesTheSwipeArea) {
  world.input().setInterfaceClaim([](engine::Vec2 p) { return p.y > 1700; });
  world.input().injectPointerDown({540, 1800});
  world.stepFrames(1);
  world.input().injectPointerMove({900, 1800});
  world.stepFrames(1);
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(0, 0));
}

TEST(SwipeOutsideTest, APressOutsideTheColliderProducesNoEvents) {
  engine::World world;
  engine::GameObject& rig = GameScene::createCameraRig(world);
  // A small detector in one corner of the view instead of the full-screen area.
  engine::GameObject& small = rig.getComponentInChildren<engine::Camera>()->gameObject().createChild("Small");
  small.transform().setLocalPosition({-1, 0.5f, 3});
  small.addComponent<engine::BoxCollider>().setSize({0.2f, 0.2f, 0.01f});
  GameInput& detector = small.addComponent<GameInput>();
  world.stepFrames(1);
  world.input().injectPointerDown({540, 960});
  world.stepFrames(1);
  world.input().injectPointerMove({900, 960});
  world.stepFrames(2);
  // A drag of 360 pixels would give (1, 0) if the detector had received it. Its press position
  // also stays at zero, so the press itself was not delivered.
  EXPECT_EQ(GameInput::inputAxis(), engine::Vec2(0, 0));
  EXPECT_EQ(detector.pressPosition, engine::Vec2(0, 0));
}

}  // namespace
