// The two decorations of the level assets: the bobbing water and the pulse that grows from nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "stage/levers/ScaleZfromZero.h"
#include "stage/levers/Water.h"

namespace {

TEST(WaterMotion, RestsTwoSecondsThenEasesUpAndBackEveryTwoSeconds) {
  engine::World world;
  engine::GameObject& go = world.createObject("Water");
  go.transform().setPosition({3, -4, 1});
  go.addComponent<Water>();

  // The first leg's target is the start itself.
  for (int frame = 0; frame < 119; ++frame) {
    world.stepFrames(1);
    ASSERT_FLOAT_EQ(go.transform().position().y, -4.0f) << "frame " << frame;
  }

  // Each frame covers the fraction dt of what is left: after the rising leg, 1 - (59/60)^120.
  float highest = -4;
  float previous = -4;
  for (int frame = 0; frame < 121; ++frame) {
    world.stepFrames(1);
    const float y = go.transform().position().y;
    ASSERT_GE(y, previous - 1e-6f) << "rises steadily";
    previous = y;
    highest = std::max(highest, y);
  }
  EXPECT_NEAR(highest, -4 + 0.866f, 0.02f);
  EXPECT_LT(highest, -3.0f) << "never past a unit above its start";

  world.stepSeconds(2);
  EXPECT_LT(go.transform().position().y, -3.8f) << "and eases back down";
  EXPECT_FLOAT_EQ(go.transform().position().x, 3.0f);
  EXPECT_FLOAT_EQ(go.transform().position().z, 1.0f);
}

/// Samples a pulse's x scale every frame for `seconds`, checking that z stays 1.
struct PulseTrace {
  float min = 1e9f, max = -1e9f;
};

PulseTrace trace(engine::World& world, engine::Transform& t, float seconds) {
  PulseTrace out;
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    world.stepFrames(1);
    const engine::Vec3 s = t.localScale();
    EXPECT_FLOAT_EQ(s.z, 1.0f);
    EXPECT_FLOAT_EQ(s.x, s.y);
    out.min = std::min(out.min, s.x);
    out.max = std::max(out.max, s.x);
  }
  return out;
}

TEST(ScaleZfromZeroMotion, DefaultsGrowAtPointThreeToOnePointTwoTimesItsSize) {
  engine::World world;
  engine::GameObject& go = world.createObject("Glow");
  go.transform().setLocalScale({2, 2, 2});
  go.addComponent<ScaleZfromZero>();  // startSpeed 0, scale 0, zoomSpeed 0

  world.stepFrames(1);
  EXPECT_NEAR(go.transform().localScale().x, 0.01f - 0.3f / 60, 1e-5f) << "starts from almost nothing";
  EXPECT_FLOAT_EQ(go.transform().localScale().z, 1.0f);

  world.stepSeconds(1);
  EXPECT_NEAR(go.transform().localScale().x, 0.005f + 0.3f, 0.01f) << "grows at 0.3 per second";

  // Up to 2.4 takes about 7 s more; then it shrinks back to its size at the same speed.
  const PulseTrace growth = trace(world, go.transform(), 7.5f);
  EXPECT_NEAR(growth.max, 2.4f, 0.01f);
  const PulseTrace back = trace(world, go.transform(), 2.0f);
  EXPECT_NEAR(back.min, 2.0f, 0.01f);
  // With zoomSpeed 0 the pulse then holds still at its size.
  const PulseTrace still = trace(world, go.transform(), 1.0f);
  EXPECT_FLOAT_EQ(still.min, still.max);
}

TEST(ScaleZfromZeroMotion, PulsesAtZoomSpeedAfterItsSecondShrink) {
  engine::World world;
  engine::GameObject& go = world.createObject("Glow");
  auto& pulse = go.addComponent<ScaleZfromZero>();
  pulse.scale = 1.5f;
  pulse.startSpeed = 1.0f;
  pulse.zoomSpeed = 3.0f;

  // Growth to 1.5 at 1 per second takes 1.5 s, the shrink back 0.5 s.
  world.stepSeconds(1.0f);
  EXPECT_NEAR(go.transform().localScale().x, 0.01f - 1.0f / 60 + 59.0f / 60, 1e-3f);
  world.stepSeconds(1.05f);
  const float settled = go.transform().localScale().x;
  EXPECT_LT(settled, 1.1f);

  // From now on a full pulse (0.5 up and 0.5 down at 3 per second) takes a third of a second.
  const float before = go.transform().localScale().x;
  world.stepFrames(3);
  EXPECT_NEAR(go.transform().localScale().x - before, 3.0f * 3 / 60, 0.01f);
  const PulseTrace pulsing = trace(world, go.transform(), 2.0f);
  EXPECT_NEAR(pulsing.max, 1.5f, 0.06f);
  EXPECT_NEAR(pulsing.min, 1.0f, 0.06f);
}

}  // namespace
