// Tweens that move, scale and turn transforms, stepped at the world's fixed 1/60 s.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Compares each axis on its own, so a failure names the component that is off.
void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

class TweenTransform : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below are initialised from it, and members are
  // built in the order they are declared.
  World world;
  TweenManager& tweens = world.tweens();
  Transform& t = world.createObject("mover").transform();
};

}  // namespace

TEST_F(TweenTransform, MoveLandsExactlyOnItsEndValueInTheFrameItsDurationEnds) {
  // From this start a plain lerp at t = 1 misses 2.9 in the last bit; the tween must not.
  t.setPosition({0.1f, 0.7f, -2.3f});
  const Vec3 to{3.3f, -1.7f, 2.9f};
  Tween tween = tweens.doMove(t, to, 0.5f);
  // 0.5 s is 30 frames, so this stops one frame short, with the tween still running.
  world.stepFrames(29);
  EXPECT_TRUE(tween.isActive());
  EXPECT_NE(t.position(), to);
  world.stepFrames(1);
  EXPECT_EQ(t.position(), to);
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTransform, LinearMoveIsHalfwayAtHalfTime) {
  tweens.doMoveX(t, 10, 1.0f).setEase(Ease::Linear);
  world.stepFrames(30);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
}

TEST_F(TweenTransform, MovesEaseOutQuadraticallyUnlessToldOtherwise) {
  tweens.doMoveX(t, 10, 1.0f);
  world.stepFrames(30);
  // Quadratic ease-out at half time gives 1 - (1 - 0.5)^2 = 0.75, and 0.75 of 10 is 7.5.
  EXPECT_NEAR(t.position().x, 7.5f, 1e-3f);
}

TEST_F(TweenTransform, StartValueIsTakenWhenTheDelayEndsNotWhenTheTweenIsMade) {
  tweens.doMoveX(t, 10, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
  world.stepFrames(10);
  t.setPosition({4, 0, 0});
  // 10 + 19 = 29 frames, the last one that lies wholly inside the 30-frame delay.
  world.stepFrames(19);
  EXPECT_EQ(t.position().x, 4.0f) << "the tween must not touch the value during its delay";
  world.stepFrames(16);  // the delay ended at frame 30; 15 more frames are half the tween
  // The start value is the 4 set during the delay, so half way is 4 + (10 - 4) / 2 = 7. A start
  // value taken at creation would give 5.
  EXPECT_NEAR(t.position().x, 7.0f, 1e-3f);
}

TEST_F(TweenTransform, WorldMoveAndLocalMoveWorkInTheirOwnSpaces) {
  Transform& parent = world.createObject("parent").transform();
  parent.setPosition({10, 0, 0});
  // With the parent at x = 10 and scale 2, world x 20 is local (20 - 10) / 2 = 5, and local x 1 is
  // world 10 + 2 * 1 = 12.
  parent.setLocalScale({2, 2, 2});
  Transform& a = world.createObject("a", &parent).transform();
  Transform& b = world.createObject("b", &parent).transform();
  tweens.doMove(a, {20, 0, 0}, 0.25f);
  tweens.doLocalMove(b, {1, 0, 0}, 0.25f);
  world.stepFrames(15);
  expectNear(a.localPosition(), {5, 0, 0});
  expectNear(a.position(), {20, 0, 0});
  EXPECT_EQ(b.localPosition(), Vec3(1, 0, 0));
  expectNear(b.position(), {12, 0, 0});
}

TEST_F(TweenTransform, OneAxisTweensLeaveTheOtherAxesToOtherTweens) {
  t.setPosition({1, 2, 3});
  // The four tweens overlap and end after 30, 15, 24 and 18 frames. A tween that wrote back a
  // whole vector remembered from its start would undo what the others had done to their axes.
  tweens.doMoveX(t, 5, 0.5f);
  tweens.doMoveY(t, 7, 0.25f);
  tweens.doLocalMoveZ(t, -4, 0.4f);
  tweens.doScaleY(t, 3, 0.3f);
  world.stepFrames(30);
  EXPECT_EQ(t.position(), Vec3(5, 7, -4));
  EXPECT_EQ(t.localScale(), Vec3(1, 3, 1));
}

TEST_F(TweenTransform, ScaleTakesAVectorOrOneFactorForEveryAxis) {
  Transform& other = world.createObject("other").transform();
  tweens.doScale(t, 2.0f, 0.2f);
  tweens.doScale(other, Vec3{1, 2, 3}, 0.2f);
  world.stepFrames(12);
  EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(other.localScale(), Vec3(1, 2, 3));
}

TEST_F(TweenTransform, RelativeValueIsAnOffsetFromWhereTheTweenStarts) {
  t.setPosition({1, 1, 1});
  tweens.doMove(t, {2, 0, 0}, 0.2f).setRelative().setDelay(0.1f);
  // Half of the 6-frame delay, so the jump below comes before the start value is read.
  world.stepFrames(3);
  t.setPosition({5, 5, 5});  // moved during the delay: the offset applies from here
  world.stepFrames(20);
  // The start is (5, 5, 5), so x ends at 5 + 2 = 7. The offset is zero on y and z, which keep
  // their 5.
  expectNear(t.position(), {7, 5, 5}, 1e-5f);
}

TEST_F(TweenTransform, SpeedBasedDurationIsTheDistanceOverTheSpeed) {
  // With setSpeedBased the last argument is a speed in units per second, not a time: 60 units at
  // 60 per second take 1 s. The distance depends on the start value, hence the duration of 0
  // before the first step.
  Tween tween = tweens.doMoveX(t, 60, 60.0f).setSpeedBased().setEase(Ease::Linear);
  EXPECT_EQ(tween.duration(), 0.0f) << "unknown until the tween starts";
  world.stepFrames(30);
  EXPECT_FLOAT_EQ(tween.duration(), 1.0f);
  EXPECT_NEAR(t.position().x, 30.0f, 1e-2f);
  world.stepFrames(29);
  EXPECT_TRUE(tween.isActive());
  world.stepFrames(1);
  EXPECT_EQ(t.position().x, 60.0f);
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTransform, FromJumpsToTheGivenValueAtOnceAndTweensBackToThePresentOne) {
  t.setLocalScale({1, 1, 1});
  // The 2 becomes the start and the present scale of 1 the end. The jump happens inside from(),
  // before any frame is stepped, and the way back takes 18 frames.
  tweens.doScale(t, 2.0f, 0.3f).setEase(Ease::InSine).from();
  EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
  world.stepFrames(9);
  EXPECT_GT(t.localScale().x, 1.0f);
  EXPECT_LT(t.localScale().x, 2.0f);
  world.stepFrames(9);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTransform, CallbacksRunStartFirstAndCompleteAfterTheLastUpdate) {
  std::vector<std::string> log;
  tweens.doMoveX(t, 10, 0.1f)
      .onStart([&] { log.push_back("start@" + std::to_string(t.position().x)); })
      .onUpdate([&] { log.push_back("update@" + std::to_string(t.position().x)); })
      .onComplete([&] { log.push_back("complete@" + std::to_string(t.position().x)); })
      .onKill([&] { log.push_back("kill"); });
  // The tween needs only 6 frames; the 4 extra ones show that a finished tween adds nothing more
  // to the log.
  world.stepFrames(10);
  ASSERT_EQ(log.size(), 9u);  // start, six updates, complete, kill
  // onStart still sees the untouched 0, as it runs before the first value is written.
  EXPECT_EQ(log.front(), "start@0.000000");
  EXPECT_EQ(log[6], "update@10.000000");
  EXPECT_EQ(log[7], "complete@10.000000");
  EXPECT_EQ(log[8], "kill");
}

TEST_F(TweenTransform, FastRotationTurnsTheShortWayToTheGivenAngles) {
  tweens.doRotate(t, {0, 90, 0}, 0.5f).setEase(Ease::Linear);
  world.stepFrames(15);
  EXPECT_NEAR(t.eulerAngles().y, 45.0f, 0.01f);
  world.stepFrames(15);
  // A positive turn about y carries forward from +z towards +x, so 90 degrees ends at (1, 0, 0).
  expectNear(t.forward(), {1, 0, 0}, 1e-5f);

  // From 350 to 10 degrees is a turn of 20 degrees through 0, not 340 the other way.
  Transform& other = world.createObject("other").transform();
  other.setEulerAngles({0, 350, 0});
  tweens.doRotate(other, {0, 10, 0}, 0.5f).setEase(Ease::Linear);
  // Half of the 20 degrees leads from 350 to 360, which is the identity. Half of the long way
  // would be 180 degrees off.
  world.stepFrames(15);
  EXPECT_LT(angleBetween(other.rotation(), Quat::identity()), 0.01f);
}

TEST_F(TweenTransform, LocalRotationIsRelativeToTheParent) {
  Transform& parent = world.createObject("parent").transform();
  parent.setEulerAngles({0, 90, 0});
  Transform& child = world.createObject("child", &parent).transform();
  tweens.doLocalRotate(child, {0, 90, 0}, 0.2f);
  world.stepFrames(12);
  EXPECT_TRUE(sameRotation(child.localRotation(), Quat::euler(0, 90, 0)));
  // The parent's 90 degrees and the child's 90 add up to 180 about y, so the child faces -z in the
  // world although its local angle is 90.
  expectNear(child.forward(), {0, 0, -1}, 1e-5f);
}

TEST_F(TweenTransform, BeyondThreeSixtyModeTurnsAWholeCircle) {
  // 360 degrees is the same orientation as 0, so a turn by the short way would not move at all.
  // Only the check at half time can tell a full circle from standing still, since the end equals
  // the start.
  tweens.doRotate(t, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360).setEase(Ease::Linear);
  world.stepFrames(30);
  expectNear(t.forward(), {0, 0, -1}, 1e-4f);  // half way round
  world.stepFrames(30);
  EXPECT_LT(angleBetween(t.rotation(), Quat::identity()), 0.01f);
}

TEST_F(TweenTransform, LocalAxisAddTurnsByTheValueAboutTheTransformsOwnAxes) {
  // A card turned on its side spins about its own vertical axis, which now points along world x.
  t.setEulerAngles({0, 0, 90});
  const Quat start = t.rotation();
  tweens.doLocalRotate(t, {0, 360, 0}, 0.4f, RotateMode::LocalAxisAdd).setEase(Ease::Linear);
  world.stepFrames(12);
  // Multiplying on the right applies the turn in the transform's own axes. 12 of 24 frames give
  // half of the 360 degrees.
  EXPECT_TRUE(sameRotation(t.rotation(), start * Quat::euler(0, 180, 0), 0.05f));
  world.stepFrames(12);
  EXPECT_TRUE(sameRotation(t.rotation(), start, 0.05f));
}

TEST_F(TweenTransform, WorldAxisAddTurnsAboutTheWorldAxes) {
  // Starting on its side makes the order of the product matter; from the identity, own axes and
  // world axes would give the same result.
  t.setEulerAngles({0, 0, 90});
  const Quat start = t.rotation();
  tweens.doRotate(t, {0, 90, 0}, 0.2f, RotateMode::WorldAxisAdd);
  world.stepFrames(12);
  // Here the turn stands on the left of the start rotation, which applies it about the world's
  // axes.
  EXPECT_TRUE(sameRotation(t.rotation(), Quat::euler(0, 90, 0) * start, 0.05f));
}

TEST_F(TweenTransform, LookAtTurnsToFaceThePointAndCanBeHeldToOneAxis) {
  Transform& free = world.createObject("free").transform();
  // Held to the y axis, the turn ignores the height of the point, so from the origin (10, 10, 0)
  // counts as straight along +x. The free transform also tilts up by 45 degrees.
  tweens.doLookAt(t, {10, 10, 0}, 0.1f, AxisConstraint::Y);
  tweens.doLookAt(free, {10, 10, 0}, 0.1f);
  world.stepFrames(6);
  expectNear(t.forward(), {1, 0, 0}, 1e-4f);
  expectNear(free.forward(), Vec3(1, 1, 0).normalized(), 1e-4f);
}

TEST_F(TweenTransform, SpeedBasedRotationTakesDegreesPerSecond) {
  Tween tween = tweens.doRotate(t, {0, 90, 0}, 180.0f).setSpeedBased();
  // One frame is enough for the start value to be read and the duration worked out: 90 degrees at
  // 180 per second is 0.5 s.
  world.stepFrames(1);
  EXPECT_NEAR(tween.duration(), 0.5f, 1e-4f);
}
