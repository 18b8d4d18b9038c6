#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/OrientedBox.h"

using namespace engine;

namespace {

OrientedBox box(Vec3 center, Vec3 size, Vec3 eulerDeg = {}) {
  const Quat r = Quat::euler(eulerDeg);
  return OrientedBox::fromPlacement(Mat4::trs(center, r, Vec3::one()), r, {}, size);
}

TEST(OrientedBoxContact, SlidingBoxesTouchAtTheExactFractionOfTheMotion) {
  struct Case {
    const char* name;
    OrientedBox a;  // placed where it ends up
    Vec3 aMotion;
    OrientedBox b;
    Vec3 bMotion;
    std::optional<float> time;
  };
  const Case cases[] = {
      // An arrow 0.2 long flying from x = 0 to 10 meets a wall whose near face is at x = 4.4.
      {"arrow through a thin wall",
       box({10, 0, 0}, {0.2f, 0.2f, 0.2f}),
       {10, 0, 0},
       box({4.5f, 0, 0}, {0.2f, 4, 4}),
       {},
       0.43f},
      {"overlapping from the start",
       box({1, 0, 0}, {2, 2, 2}),
       {1, 0, 0},
       box({0, 0, 0}, {2, 2, 2}),
       {},
       0.0f},
      {"touching faces count", box({2, 0, 0}, {2, 2, 2}), {}, box({0, 0, 0}, {2, 2, 2}), {}, 0.0f},
      {"stops short of the wall",
       box({4.2f, 0, 0}, {0.2f, 0.2f, 0.2f}),
       {4, 0, 0},
       box({4.5f, 0, 0}, {0.2f, 4, 4}),
       {},
       std::nullopt},
      {"passes above the wall",
       box({10, 2.2f, 0}, {0.2f, 0.2f, 0.2f}),
       {10, 0, 0},
       box({4.5f, 0, 0}, {0.2f, 4, 4}),
       {},
       std::nullopt},
      // Both move: head-on, closing 10 units of gap at 20 units per frame.
      {"both moving head-on",
       box({10, 0, 0}, {1, 1, 1}),
       {10, 0, 0},
       box({1, 0, 0}, {1, 1, 1}),
       {-10, 0, 0},
       0.5f},
      {"moving together never touch",
       box({10, 0, 0}, {1, 1, 1}),
       {10, 0, 0},
       box({13, 0, 0}, {1, 1, 1}),
       {10, 0, 0},
       std::nullopt},
      // The wall is turned 45 degrees; the arrow passes through the corner of its bounding box only.
      {"misses a turned wall inside its bounds",
       box({10, 0, 3.2f}, {0.2f, 0.2f, 0.2f}),
       {20, 0, 0},
       box({0, 0, 0}, {0.4f, 2, 8}, {0, 45, 0}),
       {},
       std::nullopt},
      // Along z = 0.5 the turned wall's near face is met when the arrow's centre is 0.2 sqrt(2) (half
      // the wall's thickness across the face) plus 0.2 (the arrow's half diagonal across it) short of
      // x = 0.5; the arrow's centre starts at x = -10.
      {"hits a turned wall",
       box({10, 0, 0.5f}, {0.2f, 0.2f, 0.2f}),
       {20, 0, 0},
       box({0, 0, 0}, {0.4f, 2, 8}, {0, 45, 0}),
       {},
       (10 + 0.3f - 0.2f * std::sqrt(2.0f)) / 20},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto t = OrientedBox::firstContactTime(k.a, k.aMotion, k.b, k.bMotion);
    ASSERT_EQ(t.has_value(), k.time.has_value());
    // Swapping the roles gives the same answer.
    auto swapped = OrientedBox::firstContactTime(k.b, k.bMotion, k.a, k.aMotion);
    ASSERT_EQ(swapped.has_value(), t.has_value());
    if (!t) continue;
    EXPECT_NEAR(*t, *k.time, 1e-5f);
    EXPECT_NEAR(*swapped, *t, 1e-5f);
  }
}

TEST(OrientedBoxContact, FlatAndSkewedBoxesStillCollide) {
  const OrientedBox flat = box({0, 0, 0}, {4, 0, 4});
  EXPECT_TRUE(flat.isSolid());
  EXPECT_TRUE(OrientedBox::firstContactTime(box({0, -1, 0}, {1, 1, 1}), {0, -5, 0}, flat, {}));
  EXPECT_FALSE(OrientedBox::firstContactTime(box({0, 1, 0}, {1, 1, 1}), {0, 0.4f, 0}, flat, {}));
  // A box collapsed onto a line is never met.
  EXPECT_FALSE(box({0, 0, 0}, {4, 0, 0}).isSolid());
  // Non-uniform scale above a turn skews the box; its bounds still hold every corner.
  const Mat4 skew =
      Mat4::trs({}, Quat::identity(), {3, 1, 1}) * Mat4::trs({}, Quat::euler(0, 0, 45), Vec3::one());
  const OrientedBox skewed = OrientedBox::fromPlacement(skew, Quat::euler(0, 0, 45), {}, {2, 2, 2});
  const Aabb b = skewed.bounds();
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f}) {
      Vec3 corner = skew.transformPoint({x, y, 1});
      EXPECT_LE(b.min.x, corner.x + 1e-5f);
      EXPECT_GE(b.max.x, corner.x - 1e-5f);
      EXPECT_LE(b.min.y, corner.y + 1e-5f);
      EXPECT_GE(b.max.y, corner.y - 1e-5f);
    }
  // The skewed box's corner at local (1, 1) lands at (0, sqrt(2)) and its corner at (1, -1) at (3 sqrt(2),
  // 0): a ray down the y axis meets the top corner.
  auto hit = skewed.raycast({0, 10, 0}, Vec3::down(), 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-4f);
}

}  // namespace
