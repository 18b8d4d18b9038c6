// Building tweens through the current world's manager, as game code does.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

TEST(TweenShortcuts, BuildOnTheCurrentWorldAndChainLikeGameCodeDoes) {
  World world;
  Transform& t = world.createObject("camera container").transform();
  bool arrived = false;
  engine::tweens().doMoveX(t, 100, 0.5f).setDelay(0.5f).onComplete([&] {
    t.setPosition({-100, 0, 0});
    engine::tweens().doMoveX(t, 0, 0.5f).onComplete([&] { arrived = true; });
  });
  EXPECT_EQ(world.tweens().activeTweenCount(), 1);
  EXPECT_TRUE(engine::tweens().isTweening(&t));
  // Frames 1 to 30 are the delay and 31 to 60 the move, so the callback runs in frame 60. The
  // tween it makes must leave x at -100 until a later frame.
  world.stepFrames(60);
  EXPECT_EQ(t.position().x, -100.0f);
  // One frame more than the 30 that 0.5 s takes, because the second tween is made in the middle of
  // a step.
  world.stepFrames(31);
  EXPECT_EQ(t.position().x, 0.0f);
  EXPECT_TRUE(arrived);
}

TEST(TweenShortcuts, DelayedCallsSequencesAndKillsUseTheCurrentWorld) {
  World world;
  Transform& t = world.createObject("chest").transform();
  int calls = 0;
  engine::tweens().delayedCall(0.25f, [&] { ++calls; });
  engine::tweens().sequence().append(engine::tweens().doScale(t, 1.1f, 0.15f)).appendCallback([&] {
    ++calls;
  });
  engine::tweens().doMoveY(t, 3, 1.0f);
  EXPECT_EQ(engine::tweens().killTweensOf(&t), 1) << "the nested scale belongs to its sequence";
  // 15 frames are 0.25 s: the sequence's callback is due after 0.15 s (frame 9) and the delayed
  // call in the last frame.
  world.stepFrames(15);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(t.localScale().x, 1.1f);
  EXPECT_EQ(t.position().y, 0.0f);
  EXPECT_EQ(engine::tweens().completeTweensOf(&t), 0);
  EXPECT_EQ(&engine::tweens(), &world.tweens());
}
