// Looping tweens: restart, yoyo and incremental loops, finite and infinite.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Plays short moves and scale pulses in each loop type and checks where they stand at chosen
// frames, how many loops they report and when they complete. The cases rest on a step of 1/60 s,
// so a 0.25 s loop is 15 frames and a 0.5 s loop is 30. A restart loop jumps back to the start
// value, a yoyo loop runs back the way it came, and an incremental loop adds its distance to the
// last end. LoopCase is a row in a table that one test runs through on a single shared object.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  float endX;  // where a 0 -> 10 move stands once all loops are done
};

class TweenLoops : public ::testing::Test {
 protected:
  World world;
  TweenManager& tweens = world.tweens();
  Transform& t = world.createObject("mover").transform();
};

}  // namespace

TEST_F(TweenLoops, EveryLoopTypeEndsWhereItsLastLoopEnds) {
  const LoopCase cases[] = {
      {"restart x3", LoopType::Restart, 3, 10},
      {"yoyo x2 comes back", LoopType::Yoyo, 2, 0},
      {"yoyo x3", LoopType::Yoyo, 3, 10},
      {"incremental x3", LoopType::Incremental, 3, 30},
      {"one loop of any type", LoopType::Yoyo, 1, 10},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The object still stands where the previous case left it, for example at 30 after the
    // incremental one, and the tween takes its start value from there.
    t.setPosition({0, 0, 0});
    int steps = 0;
    bool completed = false;
    Tween tween = tweens.doMoveX(t, 10, 0.25f)
                      .setLoops(c.loops, c.type)
                      .onStepComplete([&] { ++steps; })
                      .onComplete([&] { completed = true; });
    // Stops one frame short of the end, frame 44 for three loops, so the next frame pins
    // completion to its exact place.
    world.stepFrames(15 * c.loops - 1);
    EXPECT_FALSE(completed);
    world.stepFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(t.position().x, c.endX);
    EXPECT_EQ(steps, c.loops);
    EXPECT_FALSE(tween.isActive());
  }
}

TEST_F(TweenLoops, RestartJumpsBackToTheStartValueForTheNextLoop) {
  Tween tween = tweens.doMoveX(t, 10, 0.5f).setLoops(3).setEase(Ease::Linear);
  world.stepFrames(45);  // half way through the second loop
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  EXPECT_EQ(tween.completedLoops(), 1);
  // Two more frames must raise x, which shows that the second loop runs forwards; a yoyo loop
  // would be falling here.
  world.stepFrames(2);
  EXPECT_GT(t.position().x, 5.0f);
}

// Frames 15 and 45 are each half way through their loop. Out-quad gives 0.75 at half time, so x is
// 7.5 going out and must be 7.5 coming back. Easing the return afresh would give 2.5.
TEST_F(TweenLoops, YoyoPlaysBackwardsMirroringTheEase) {
  tweens.doMoveX(t, 10, 0.5f).setLoops(2, LoopType::Yoyo);
  world.stepFrames(15);
  const float forwardAtQuarter = t.position().x;  // out-quad a quarter of the way in time
  world.stepFrames(30);                           // three quarters: the mirror image on the way back
  EXPECT_NEAR(t.position().x, forwardAtQuarter, 1e-3f);
  world.stepFrames(15);
  EXPECT_EQ(t.position().x, 0.0f);
}

TEST_F(TweenLoops, YoyoPulseOfAScaleReturnsToTheOriginalSize) {
  t.setLocalScale({1.5f, 1.5f, 1.5f});
  tweens.doScale(t, 1.8f, 0.3f).setLoops(2, LoopType::Yoyo);
  world.stepFrames(18);
  EXPECT_EQ(t.localScale(), Vec3(1.8f, 1.8f, 1.8f));
  world.stepFrames(18);
  EXPECT_EQ(t.localScale(), Vec3(1.5f, 1.5f, 1.5f));
}

TEST_F(TweenLoops, IncrementalLoopsCarryOnFromTheLastEnd) {
  tweens.doMoveX(t, 10, 0.5f).setLoops(3, LoopType::Incremental).setEase(Ease::Linear);
  world.stepFrames(45);
  // One and a half loops of 10 each, without a jump back: 10 + 5 = 15.
  EXPECT_NEAR(t.position().x, 15.0f, 1e-3f);
}

TEST_F(TweenLoops, InfiniteLoopsNeverCompleteAndCountEveryLoop) {
  int steps = 0;
  bool completed = false;
  Tween tween = tweens.doMoveX(t, 10, 0.5f)
                    .setLoops(-1, LoopType::Yoyo)
                    .onStepComplete([&] { ++steps; })
                    .onComplete([&] { completed = true; });
  // 10 s is 600 frames, or 20 loops of 30.
  world.stepSeconds(10.0f);
  EXPECT_TRUE(tween.isActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(tween.completedLoops(), 20);
  EXPECT_EQ(tween.loops(), -1);
}

TEST_F(TweenLoops, CompletingAnInfiniteTweenEndsItsPresentLoop) {
  bool completed = false;
  Tween tween =
      tweens.doMoveX(t, 10, 0.5f).setLoops(-1, LoopType::Restart).onComplete([&] { completed = true; });
  // Frame 40 is 10 frames into the second loop. There is no last loop to jump to, so completing
  // goes to the end of the current one.
  world.stepFrames(40);
  tween.complete();
  EXPECT_TRUE(completed);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenLoops, LoopsAfterTheDelayDoNotWaitForItAgain) {
  tweens.doMoveX(t, 10, 0.25f).setDelay(0.5f).setLoops(2).setEase(Ease::Linear);
  world.stepFrames(30 + 15 + 7);  // delay, first loop, and about half of the second
  // Seven of fifteen frames into the second loop x is about 4.67. If the delay were repeated, the
  // second loop would not have begun.
  EXPECT_NEAR(t.position().x, 10.0f * 7 / 15, 1e-2f);
}
