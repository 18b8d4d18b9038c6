// Tweens of plain values through a getter and a setter: numbers, vectors, colours and alphas.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class TweenValues : public ::testing::Test {
 protected:
  // Declared before the manager reference, which is initialised from it.
  World world;
  TweenManager& tweens = world.tweens();
};

}  // namespace

TEST_F(TweenValues, CountingTweenRunsAFloatFromItsPresentValueAndReportsEachStep) {
  float gold = 100;
  std::string label;
  tweens.tweenFloat([&] { return gold; }, [&](float v) { gold = v; }, 250, 1.2f)
      .setDelay(1.0f)
      .setEase(Ease::Linear)
      .onUpdate([&] { label = std::to_string(static_cast<int>(gold)); });
  // One frame short of the 60-frame delay: the setter has not changed the value, and the empty
  // label shows that onUpdate stays silent while the tween waits.
  world.stepFrames(59);
  EXPECT_EQ(gold, 100.0f);
  EXPECT_TRUE(label.empty());
  world.stepFrames(1 + 36);  // the delay ends in frame 60
  // 1.2 s is 72 frames, so 36 of them are half way: 100 + (250 - 100) / 2 = 175.
  EXPECT_NEAR(gold, 175.0f, 0.1f);
  world.stepFrames(36);
  EXPECT_EQ(gold, 250.0f);
  EXPECT_EQ(label, "250");
}

TEST_F(TweenValues, ColourTweenMovesEveryChannelAndEndsExactly) {
  Color background = Color::hex(0x102030);
  const Color target = Color::hex(0xc0ffee, 0.5f);
  tweens.tweenColor([&] { return background; }, [&](Color c) { background = c; }, target, 0.5f);
  world.stepFrames(15);
  EXPECT_GT(background.r, Color::hex(0x102030).r);
  // Alpha is a channel like the others here and is already on its way down to 0.5.
  EXPECT_LT(background.a, 1.0f);
  world.stepFrames(15);
  EXPECT_EQ(background, target);
}

TEST_F(TweenValues, FadeTweensOnlyTheAlpha) {
  Color sprite{0.2f, 0.4f, 0.6f, 0.0f};
  tweens.doFade([&] { return sprite.a; }, [&](float a) { sprite.a = a; }, 1.0f, 0.3f);
  world.stepFrames(18);
  // An exact comparison: the red, green and blue must come through untouched, not just nearly so.
  EXPECT_EQ(sprite, Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(TweenValues, VectorTweensCoverSizesAnchoredPositionsAndPoints) {
  Vec2 size{216, 100};
  Vec2 anchored{0, -800};
  Vec3 point{1, 2, 3};
  tweens.doSize([&] { return size; }, [&](Vec2 v) { size = v; }, {432, 100}, 0.3f);
  tweens.doAnchorPos([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, {0, 0}, 0.3f);
  tweens.tweenVec3([&] { return point; }, [&](Vec3 v) { point = v; }, {-1, -2, -3}, 0.3f);
  world.stepFrames(9);
  EXPECT_GT(size.x, 216.0f);
  EXPECT_LT(size.x, 432.0f);
  // Start and end agree on this axis, so it must hold exactly 100 half way through as well.
  EXPECT_EQ(size.y, 100.0f);
  world.stepFrames(9);
  EXPECT_EQ(size, Vec2(432, 100));
  EXPECT_EQ(anchored, Vec2(0, 0));
  EXPECT_EQ(point, Vec3(-1, -2, -3));
}

TEST_F(TweenValues, RelativeFloatAddsToTheValueAtTheStart) {
  float volume = 0.25f;
  tweens.tweenFloat([&] { return volume; }, [&](float v) { volume = v; }, 0.5f, 0.2f).setRelative();
  world.stepFrames(12);
  // 0.25 at the start plus the offset 0.5; as an absolute target the result would be 0.5.
  EXPECT_FLOAT_EQ(volume, 0.75f);
}

TEST_F(TweenValues, FromOnAValueSetsItAtOnceAndTweensBack) {
  float alpha = 1.0f;
  // The given 0 becomes the start and the present 1 the end. The setter is called within from(),
  // so the value is 0 before a frame is stepped.
  tweens.doFade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.2f).from();
  EXPECT_EQ(alpha, 0.0f);
  world.stepFrames(12);
  EXPECT_EQ(alpha, 1.0f);
}

TEST_F(TweenValues, SpeedBasedValueTweenUsesTheDistanceInValueUnits) {
  float x = 0;
  Tween tween = tweens.tweenFloat([&] { return x; }, [&](float v) { x = v; }, -30, 60.0f).setSpeedBased();
  world.stepFrames(1);
  // The distance counts without its sign: from 0 to -30 is 30 units, which at 60 per second take
  // 0.5 s.
  EXPECT_FLOAT_EQ(tween.duration(), 0.5f);
}

TEST_F(TweenValues, ZeroDurationTweenSetsTheEndValueInItsFirstFrame) {
  float x = 3;
  bool completed = false;
  tweens.tweenFloat([&] { return x; }, [&](float v) { x = v; }, 8, 0.0f).onComplete([&] {
    completed = true;
  });
  // Making the tween writes nothing, even with no duration; the value and the callback both wait
  // for the next step.
  EXPECT_EQ(x, 3.0f);
  world.stepFrames(1);
  EXPECT_EQ(x, 8.0f);
  EXPECT_TRUE(completed);
}
