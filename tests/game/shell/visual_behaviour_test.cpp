/*
 * Runs small visual components inside a real World and compares the resulting transforms, camera
 * values and active flags with numbers worked out by hand. Most tests build objects, set the
 * component's fields, step frames and then look at the outcome; sixty frames make one second. Some
 * results are due without a frame, for example AnchorNonCanvas placing its object on entering the
 * world, and those tests check before stepping. The TransformX tests call its static helpers
 * directly on transforms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "shell/behaviours/AnchorNonCanvas.h"
#include "shell/behaviours/HorizontalCamera.h"
#include "shell/behaviours/MagicRotation.h"
#include "shell/behaviours/RotateLocalEuler.h"
#include "shell/behaviours/RotateZ.h"
#include "shell/behaviours/ScalerLoop.h"
#include "shell/behaviours/TouchDownOneTime.h"
#include "shell/behaviours/TwoStateObject.h"
#include "shell/behaviours/UICameraCtrl.h"
#include "shell/util/TransformX.h"

using engine::Vec3;

namespace {

TEST(TransformX, ReplacesOneComponentAndKeepsTheOthers) {
  engine::World world;
  engine::GameObject& parent = world.createObject("parent");
  parent.transform().setPosition({10, 0, 0});
  engine::GameObject& go = world.createObject("child", &parent.transform());
  go.transform().setLocalPosition({1, 2, 3});
  go.transform().setLocalScale({2, 3, 4});
  // The parent stands at x = 10, so a world x of 0 requires a local x of -10; y and z are the same
  // in both spaces here.
  Corvel::TransformX::setPositionX(go.transform(), 0);
  EXPECT_TRUE(engine::nearlyEqual(go.transform().position(), {0, 2, 3}));
  EXPECT_TRUE(engine::nearlyEqual(go.transform().localPosition(), {-10, 2, 3}));
  // This one sets the value relative to the parent, so no offset is subtracted and 5 is stored as
  // given.
  Corvel::TransformX::setLocalPositionX(go.transform(), 5);
  EXPECT_TRUE(engine::nearlyEqual(go.transform().localPosition(), {5, 2, 3}));
  Corvel::TransformX::setScaleX(go.transform(), 7);
  Corvel::TransformX::setScaleY(go.transform(), 8);
  Corvel::TransformX::setScaleZ(go.transform(), 9);
  EXPECT_EQ(go.transform().localScale(), Vec3(7, 8, 9));
}

TEST(TransformX, ClearAllChildrenTakesEffectAtTheEndOfTheFrame) {
  engine::World world;
  engine::GameObject& list = world.createObject("list");
  for (int i = 0; i < 3; ++i) world.createObject("item", &list.transform());
  Corvel::TransformX::clearAllChildren(list.transform());
  // The children are only marked for destruction, so until the frame ends they are still counted
  // and still reachable. Code that refills a list in the same frame sees old and new items
  // together.
  EXPECT_EQ(list.transform().childCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list.transform().child(i)->gameObject().isDestroyRequested());
  world.stepFrames(1);
  EXPECT_EQ(list.transform().childCount(), 0);
}

TEST(ScalerLoop, PulsesBetweenItsSizeAndScaleTimesItsSize) {
  engine::World world;
  engine::GameObject& go = world.createObject("pulse");
  go.transform().setLocalScale({2, 2, 2});
  auto& pulse = go.addComponent<Corvel::ScalerLoop>();
  pulse.scale = 1.5f;
  pulse.duration = 0.5f;
  // The starting size is read when the component is added, so the object's scale has to be set
  // before that.
  EXPECT_EQ(pulse.startScale, Vec3(2, 2, 2));
  // Both start outside the possible range, so the first frame replaces them.
  float smallest = 100, largest = 0;
  // These 120 frames are two seconds, four times the duration, which is time enough to meet both
  // ends.
  for (int i = 0; i < 120; ++i) {
    world.stepFrames(1);
    smallest = std::min(smallest, go.transform().localScale().x);
    largest = std::max(largest, go.transform().localScale().x);
  }
  EXPECT_NEAR(smallest, 2.0f, 0.1f);
  EXPECT_NEAR(largest, 3.0f, 0.1f);
  // The wide checks above show that both ends, 2 and 2 * 1.5 = 3, are nearly reached; these narrow
  // ones show that neither is overshot.
  EXPECT_GE(smallest, 2.0f - 1e-4f);
  EXPECT_LE(largest, 3.0f + 1e-4f);
}

TEST(ScalerLoop, StartsAtScaleAndShrinksFirst) {
  engine::World world;
  engine::GameObject& go = world.createObject("pulse");
  auto& pulse = go.addComponent<Corvel::ScalerLoop>();
  world.stepFrames(1);
  const float first = go.transform().localScale().x;
  world.stepFrames(5);
  // The size after the first frame is larger than five frames later, so the pulse begins by
  // shrinking, and isScaleUp stays false meanwhile.
  EXPECT_GT(first, go.transform().localScale().x);
  EXPECT_LE(first, pulse.scale);
  EXPECT_FALSE(pulse.isScaleUp);
}

TEST(Spinners, TurnAtTheirSpeed) {
  engine::World world;
  engine::GameObject& a = world.createObject("rotateZ");
  a.addComponent<RotateZ>().speed = 90;
  engine::GameObject& b = world.createObject("rotateLocalEuler");
  auto& euler = b.addComponent<RotateLocalEuler>();
  euler.speed = 45;
  // The x and y values are there to be cleared: the component turns about z alone and sets both to
  // 0, as the last two checks show.
  euler.Vector = {10, 20, 0};
  world.stepFrames(60);
  // One second: a quarter turn about up, and 45 degrees about the local z axis.
  EXPECT_TRUE(engine::sameRotation(a.transform().localRotation(), engine::Quat::euler(0, 90, 0), 0.5f));
  EXPECT_TRUE(engine::sameRotation(b.transform().localRotation(), engine::Quat::euler(0, 0, 45), 0.5f));
  EXPECT_EQ(euler.Vector.x, 0);
  EXPECT_EQ(euler.Vector.y, 0);
}

TEST(MagicRotation, TurnsInItsOwnOrInWorldSpace) {
  engine::World world;
  engine::GameObject& local = world.createObject("local");
  engine::GameObject& global = world.createObject("world");
  // Both objects start pitched by 90 degrees, so that their own y axis differs from the world's.
  // Unrotated, they would end up the same in either space.
  for (engine::GameObject* go : {&local, &global})
    go->transform().setLocalRotation(engine::Quat::euler(90, 0, 0));
  auto& l = local.addComponent<Corvel::MagicRotation>();
  l.rotateVector = {0, 90, 0};
  auto& g = global.addComponent<Corvel::MagicRotation>();
  g.rotateVector = {0, 90, 0};
  g.rotateSpace = Corvel::MagicRotation::RotateSpace::World;
  world.stepFrames(60);
  const engine::Quat pitched = engine::Quat::euler(90, 0, 0);
  // A turn multiplied on the right acts about the object's own axes, and one on the left, as in
  // the next check, about the world's.
  EXPECT_TRUE(
      engine::sameRotation(local.transform().rotation(), pitched * engine::Quat::euler(0, 90, 0), 0.5f));
  EXPECT_TRUE(
      engine::sameRotation(global.transform().rotation(), engine::Quat::euler(0, 90, 0) * pitched, 0.5f));
  // Confirms that the two expected results are really apart, without which the checks above could
  // not tell the spaces from each other.
  EXPECT_FALSE(engine::sameRotation(local.transform().rotation(), global.transform().rotation(), 5.0f));
}

TEST(TwoStateObject, DefaultsToTheFirstTwoChildrenAndSwitches) {
  engine::World world;
  engine::GameObject& lever = world.createObject("lever");
  engine::GameObject& off = world.createObject("off", &lever.transform());
  engine::GameObject& on = world.createObject("on", &lever.transform());
  // The children must exist before the component is added, because the defaults are taken then, in
  // child order, with no frame in between.
  auto& looks = lever.addComponent<Corvel::TwoStateObject>();
  EXPECT_EQ(looks.obj1.get(), &off);
  EXPECT_EQ(looks.obj2.get(), &on);
  looks.setState2();
  EXPECT_FALSE(off.activeSelf());
  EXPECT_TRUE(on.activeSelf());
  EXPECT_FALSE(looks.isState1());
  looks.setState1();
  EXPECT_TRUE(looks.isState1());
  EXPECT_FALSE(on.activeSelf());
}

TEST(TouchDownOneTime, RunsItsActionOnTheFirstPressOnly) {
  engine::World world;
  engine::GameObject& camera = world.createObject("camera");
  camera.transform().setPosition({0, 0, -10});
  auto& cam = camera.addComponent<engine::Camera>();
  cam.orthographic = true;
  engine::GameObject& backdrop = world.createObject("backdrop");
  // The backdrop stands at the origin, ten units in front of the camera, and is large enough to
  // lie under the centre of the screen.
  backdrop.addComponent<engine::BoxCollider>().setSize({100, 100, 1});
  int presses = 0;
  backdrop.addComponent<TouchDownOneTime>().onTouchDown = [&presses] { ++presses; };
  const engine::Vec2 centre = world.screenSize() / 2;
  for (int i = 0; i < 3; ++i) {
    // Press and release each get a frame of their own, so the loop makes three separate presses,
    // of which only the first may count.
    world.input().injectPointerDown(centre);
    world.stepFrames(1);
    world.input().injectPointerUp(centre);
    world.stepFrames(1);
  }
  EXPECT_EQ(presses, 1);
}

TEST(HorizontalCamera, KeepsTheHorizontalFraming) {
  engine::World world;
  world.setScreenSize({1080, 1920});
  engine::GameObject& go = world.createObject("camera");
  auto& camera = go.addComponent<engine::Camera>();
  auto& framing = go.addComponent<HorizontalCamera>();
  world.stepFrames(1);
  const float a = 1080.0f / 1920.0f;
  // The orthographic size is half the height, so holding the width means dividing by the aspect: 5
  // / 0.5625 is about 8.89.
  EXPECT_NEAR(camera.orthographicSize, 5.0f / a, 1e-3f);
  // The same rule for a perspective view has to go through tangents, as angles do not scale
  // linearly: a horizontal 60 degrees becomes about 91.5 vertical.
  EXPECT_NEAR(camera.fieldOfView, 2 * std::atan(std::tan(30 * engine::kDeg2Rad) / a) * engine::kRad2Deg,
              1e-3f);
  world.setScreenSize({1080, 2340});
  // The component follows a changed screen size on the next frame; 2340 / 1080 gives a size of
  // about 10.83.
  world.stepFrames(1);
  EXPECT_NEAR(camera.orthographicSize, 5.0f * 2340.0f / 1080.0f, 1e-3f);
  // Takes effect at once, with no frame stepped: 10 * 2340 / 1080 is about 21.67.
  framing.setOrthographicSize(10);
  EXPECT_NEAR(camera.orthographicSize, 10.0f * 2340.0f / 1080.0f, 1e-3f);
}

TEST(UICameraCtrl, MakesOneUnitOnePixelAndRemovesItself) {
  engine::World world;
  // Odd sizes show that the halves are whole numbers: 1081 / 2 gives 540 and 1921 / 2 gives 960,
  // compared exactly below.
  world.setScreenSize({1081, 1921});
  engine::GameObject& go = world.createObject("uiCamera");
  auto& camera = go.addComponent<engine::Camera>();
  go.addComponent<UICameraCtrl>().mCamera.reset(&camera);
  world.stepFrames(2);
  EXPECT_EQ(camera.orthographicSize, 960.0f);
  EXPECT_EQ(go.transform().localPosition(), Vec3(540, 960, -100));
  // The component does its work once and is gone after two frames, so a later change of screen
  // size is not followed by it.
  EXPECT_EQ(go.getComponent<UICameraCtrl>(), nullptr);
}

TEST(AnchorNonCanvas, SticksToTheChosenEdgeOfAnOrthographicView) {
  engine::World world;
  world.setScreenSize({1000, 2000});
  engine::GameObject& camGo = world.createObject("camera");
  camGo.transform().setPosition({3, 4, -10});
  auto& camera = camGo.addComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 10;  // 20 high, 10 wide
  struct Case {
    Corvel::AnchorNonCanvas::AnchorDirection direction;
    Vec3 expected;
  };
  // The view is centred on (3, 4) with half extents 5 and 10, the 5 coming from 10 * 1000 / 2000.
  // The offset of 1 moves the object inward from its edge: Left gives 3 - 5 + 1 = -1 and Up gives
  // 4 + 10 - 1 = 13. The axes not named by the direction keep their 7.
  const Case cases[] = {
      {Corvel::AnchorNonCanvas::AnchorDirection::Left, {3 - 5 + 1, 7, 7}},
      {Corvel::AnchorNonCanvas::AnchorDirection::Right, {3 + 5 - 1, 7, 7}},
      {Corvel::AnchorNonCanvas::AnchorDirection::Up, {7, 4 + 10 - 1, 7}},
      {Corvel::AnchorNonCanvas::AnchorDirection::Down, {7, 4 - 10 + 1, 7}},
      {Corvel::AnchorNonCanvas::AnchorDirection::None, {7, 7, 7}},
  };
  for (const Case& c : cases) {
    // Built outside the world so that camera, offset and direction are set before the component
    // wakes.
    auto detached = engine::GameObject::createDetached("anchored");
    detached->transform().setPosition({7, 7, 7});
    auto& anchor = detached->addComponent<Corvel::AnchorNonCanvas>();
    anchor.targetCamera.reset(&camera);
    anchor.anchorOffset = 1;
    anchor.anchorDirection = c.direction;
    // Entering the world is what places the object; no frame is stepped before the check.
    engine::GameObject& go = world.adopt(std::move(detached));
    EXPECT_TRUE(engine::nearlyEqual(go.transform().position(), c.expected)) << static_cast<int>(c.direction);
  }
  camera.orthographic = false;
  auto detached = engine::GameObject::createDetached("perspective");
  detached->transform().setPosition({7, 7, 7});
  auto& anchor = detached->addComponent<Corvel::AnchorNonCanvas>();
  anchor.targetCamera.reset(&camera);
  anchor.anchorDirection = Corvel::AnchorNonCanvas::AnchorDirection::Left;
  // With a perspective camera the object keeps its position, even though a direction is set.
  EXPECT_EQ(world.adopt(std::move(detached)).transform().position(), Vec3(7, 7, 7));
}

}  // namespace
