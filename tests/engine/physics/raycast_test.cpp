/*
 * Checks ray casts against box colliders: what is met, where, with which face normal, and which
 * colliders a query must pass over. The tests place boxes in a fresh World through addBox and
 * addCell, cast through world.physics(), and mostly compare the name of the object hit, which
 * hitName also makes readable for a miss. Expected points and distances are worked out from the
 * box geometry. The randomised comparison instead takes its answers from raycastWithoutIndex,
 * which must agree exactly with the normal query before and after colliders are moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// The position is in world space even when a parent is given, while the size is in the box's own
// space and so grows with the parent's scale.
BoxCollider& addBox(World& world, const std::string& name, Vec3 position, Vec3 size,
                    Transform* parent = nullptr) {
  GameObject& go = world.createObject(name, parent);
  go.transform().setPosition(position);
  BoxCollider& box = go.addComponent<BoxCollider>();
  box.setSize(size);
  return box;
}

// A ground cell of the board: a 5-unit cube whose top is at `top`.
BoxCollider& addCell(World& world, const std::string& name, float x, float z, float top) {
  // A top at 0 gives a centre at -2.5 and a cube from -5 to 0. Cells placed 5 apart share a side
  // face.
  return addBox(world, name, {x, top - 2.5f, z}, {5, 5, 5});
}

std::string hitName(const std::optional<RaycastHit>& hit) {
  // Accepts an empty result, so a test can check the name first and read the hit's fields only
  // after that assertion has passed.
  return hit ? hit->collider->gameObject().name() : std::string("(nothing)");
}

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(PhysicsRaycast, DownProbeFromTwentyPointOneAboveMeetsFloorButNotTenBelow) {
  // The planner's probe: from 20.1 above the walking level, 30 long, so it reaches 9.9 below it.
  for (float level : {0.0f, 0.1f, -5.0f, 3.7f, 12.5f}) {
    SCOPED_TRACE(level);
    World world;
    addCell(world, "floor", 0, 0, level);
    // The probe ends at level - 9.9, so this top is out of reach by 0.1, while the next cell's, at
    // level - 9.8, is inside by 0.1.
    addCell(world, "tenBelow", 5, 0, level - 10.0f);
    addCell(world, "justInReach", 10, 0, level - 9.8f);
    auto probe = [&](float x) { return world.physics().raycast({x, level + 20.1f, 0}, Vec3::down(), 30); };

    auto floor = probe(0);
    ASSERT_EQ(hitName(floor), "floor");
    EXPECT_NEAR(floor->distance, 20.1f, 1e-4f);
    expectNear(floor->point, {0, level, 0});
    expectNear(floor->normal, Vec3::up());
    EXPECT_EQ(hitName(probe(5)), "(nothing)");
    EXPECT_EQ(hitName(probe(10)), "justInReach");
  }
}

TEST(PhysicsRaycast, ColliderExactlyAtMaxDistanceIsMet) {
  World world;
  addCell(world, "floor", 0, 0, 0);
  auto atReach = world.physics().raycast({0, 30, 0}, Vec3::down(), 30);
  ASSERT_TRUE(atReach);
  // Compared without tolerance: the limit is inclusive, and a distance rounded slightly above 30
  // would turn the hit into a miss.
  EXPECT_EQ(atReach->distance, 30.0f);
  EXPECT_FALSE(world.physics().raycast({0, 30, 0}, Vec3::down(), 29.99f));
}

TEST(PhysicsRaycast, OrientedBoxReportsEntryPointAndFaceNormal) {
  const float r2 = std::sqrt(2.0f);
  const float s30 = std::sin(30 * kDeg2Rad), c30 = std::cos(30 * kDeg2Rad);
  struct Case {
    const char* name;
    std::function<BoxCollider&(World&)> build;
    Vec3 origin, direction;
    Vec3 point, normal;
  };
  const Case cases[] = {
      {"yawed 45 degrees",
       [](World& w) -> BoxCollider& {
         // Half size 1 turned by 45 degrees gives the outline |x| + |z| = sqrt(2). At z = 0.3 the
         // ray enters at x = 0.3 - 1.414 = -1.114.
         BoxCollider& b = addBox(w, "box", {0, 0, 0}, {2, 2, 2});
         b.transform().setEulerAngles({0, 45, 0});
         return b;
       },
       {-10, 0, 0.3f},
       Vec3::right(),
       {0.3f - r2, 0, 0.3f},
       {-1 / r2, 0, 1 / r2}},
      {"yawed child of a parent scaled by 2",
       [](World& w) -> BoxCollider& {
         // Size 1 under a scale of 2 is the same box in the world as in the case above, so the
         // expected point and normal are the same too.
         GameObject& parent = w.createObject("parent");
         parent.transform().setLocalScale({2, 2, 2});
         BoxCollider& b = addBox(w, "box", {0, 0, 0}, {1, 1, 1}, &parent.transform());
         b.transform().setLocalEulerAngles({0, 45, 0});
         return b;
       },
       {-10, 0, 0.3f},
       Vec3::right(),
       {0.3f - r2, 0, 0.3f},
       {-1 / r2, 0, 1 / r2}},
      {"rolled 30 degrees, probed from above",
       [](World& w) -> BoxCollider& {
         // The top face satisfies -s30 * x + c30 * y = 1. At x = 0.1 that gives y = 1.05 / 0.866,
         // about 1.212.
         BoxCollider& b = addBox(w, "box", {0, 0, 0}, {2, 2, 2});
         b.transform().setEulerAngles({0, 0, 30});
         return b;
       },
       {0.1f, 10, 0},
       Vec3::down(),
       {0.1f, (1 + 0.1f * s30) / c30, 0},
       {-s30, c30, 0}},
      {"offset centre on a moved object",
       [](World& w) -> BoxCollider& {
         BoxCollider& b = addBox(w, "box", {7, 0, 0}, {1, 4, 1});
         // After the yaw this offset puts the box's centre at x = 7 + 3 = 10, and half its depth
         // of 1 puts the near face at 9.5.
         b.setCenter({0, 0, 3});
         b.transform().setEulerAngles({0, 90, 0});  // the local +z offset now points along +x
         return b;
       },
       {0, 0, 0},
       Vec3::right(),
       {9.5f, 0, 0},
       Vec3::left()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    World world;
    BoxCollider& box = k.build(world);
    auto hit = world.physics().raycast(k.origin, k.direction * 3.0f);  // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    expectNear(hit->point, k.point);
    expectNear(hit->normal, k.normal);
    // The distance must be in world units. Had it been measured in lengths of the tripled
    // direction, it would come out at a third of this.
    EXPECT_NEAR(hit->distance, distance(k.origin, k.point), 1e-4f);
  }
}

TEST(PhysicsRaycast, SkipsWhatTheQueryMustNotMeet) {
  // The change is applied to the nearer box only, while mask and triggers belong to the query.
  // Expecting "far" means the near box was passed through, not that the ray was stopped.
  struct Case {
    const char* name;
    std::function<void(World&, BoxCollider& near)> change;
    int mask;
    QueryTriggers triggers;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", [](World&, BoxCollider&) {}, kDefaultRaycastLayers, QueryTriggers::Collide, "near"},
      {"layer ignored by ray casts",
       [](World&, BoxCollider& c) { c.gameObject().setLayer(Layer::IgnoreRaycast); }, kDefaultRaycastLayers,
       QueryTriggers::Collide, "far"},
      {"ignored layer asked for explicitly",
       [](World&, BoxCollider& c) { c.gameObject().setLayer(Layer::IgnoreRaycast); }, kAllLayers,
       QueryTriggers::Collide, "near"},
      {"layer outside the mask", [](World&, BoxCollider& c) { c.gameObject().setLayer(8); }, ~(1 << 8),
       QueryTriggers::Collide, "far"},
      {"inactive object", [](World&, BoxCollider& c) { c.gameObject().setActive(false); },
       kDefaultRaycastLayers, QueryTriggers::Collide, "far"},
      {"inactive parent",
       [](World& w, BoxCollider& c) {
         GameObject& parent = w.createObject("parent");
         c.transform().setParent(&parent.transform());
         // Switched off after the box was attached, so the change has to reach a collider whose
         // own object is still marked active.
         parent.setActive(false);
       },
       kDefaultRaycastLayers, QueryTriggers::Collide, "far"},
      {"disabled collider", [](World&, BoxCollider& c) { c.setEnabled(false); }, kDefaultRaycastLayers,
       QueryTriggers::Collide, "far"},
      {"disabled then enabled again",
       [](World&, BoxCollider& c) {
         // Checks that a collider taken out of the queries is put back in when enabled again.
         c.setEnabled(false);
         c.setEnabled(true);
       },
       kDefaultRaycastLayers, QueryTriggers::Collide, "near"},
      {"trigger, triggers met", [](World&, BoxCollider& c) { c.setTrigger(true); }, kDefaultRaycastLayers,
       QueryTriggers::Collide, "near"},
      {"trigger, triggers ignored", [](World&, BoxCollider& c) { c.setTrigger(true); }, kDefaultRaycastLayers,
       QueryTriggers::Ignore, "far"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    World world;
    BoxCollider& nearBox = addCell(world, "near", 0, 0, 0);
    // The tops lie at 0 and -8, and the ray runs from 20 down to -10, so both boxes are within
    // reach, at distances 20 and 28.
    addCell(world, "far", 0, 0, -8);
    k.change(world, nearBox);
    auto hit = world.physics().raycast({0, 20, 0}, Vec3::down(), 30, k.mask, k.triggers);
    EXPECT_EQ(hitName(hit), k.expected);
  }
}

TEST(PhysicsRaycast, ReturnsTheNearestOfSeveral) {
  World world;
  // Created out of order, so that neither creation order nor slot order can pass for distance.
  for (float z : {30.0f, 10.0f, 50.0f, 20.0f, 40.0f})
    addBox(world, "at" + std::to_string(static_cast<int>(z)), {0, 1, z}, {4, 2, 4});
  EXPECT_EQ(hitName(world.physics().raycast({0, 1, -100}, Vec3::forward())), "at10");
  EXPECT_EQ(hitName(world.physics().raycast({0, 1, 100}, Vec3::back())), "at50");
  // The origin lies in the gap between the box ending at z = 22 and the one starting at 28. Each
  // direction must find its own neighbour and ignore what is behind.
  EXPECT_EQ(hitName(world.physics().raycast({0, 1, 25}, Vec3::forward())), "at30");
  EXPECT_EQ(hitName(world.physics().raycast({0, 1, 25}, Vec3::back())), "at20");
}

TEST(PhysicsRaycast, MovedColliderIsFoundAtItsNewPlace) {
  World world;
  GameObject& parent = world.createObject("parent");
  BoxCollider& mover = addBox(world, "mover", {0, -2.5f, 0}, {5, 5, 5}, &parent.transform());
  auto downAt = [&](float x, float z) {
    return hitName(world.physics().raycast({x, 20, z}, Vec3::down(), 30));
  };
  ASSERT_EQ(downAt(0, 0), "mover");

  mover.transform().setPosition({40, -2.5f, 0});
  // Both places are asked after a move: the old one would show a stale entry, the new one a
  // missing entry.
  EXPECT_EQ(downAt(0, 0), "(nothing)");
  EXPECT_EQ(downAt(40, 0), "mover");

  // Parked far away and brought back, as the planners do with their markers.
  mover.transform().setPosition({-1000, -1000, -1000});
  EXPECT_EQ(downAt(40, 0), "(nothing)");
  mover.transform().setPosition({40, -2.5f, 0});
  EXPECT_EQ(downAt(40, 0), "mover");

  // Moving the parent carries the child's collider along.
  parent.transform().setPosition({0, 0, 25});
  EXPECT_EQ(downAt(40, 0), "(nothing)");
  EXPECT_EQ(downAt(40, 25), "mover");

  // Growing the box makes it reach cells it did not cover before.
  EXPECT_EQ(downAt(50, 25), "(nothing)");
  // The box is centred on x = 40, so a width of 5 covers 37.5 to 42.5 and a width of 30 covers 25
  // to 55, which takes in x = 50.
  mover.setSize({30, 5, 5});
  EXPECT_EQ(downAt(50, 25), "mover");
}

TEST(PhysicsRaycast, RayStartingInsideAColliderSeesWhatLiesBeyond) {
  // The hero stands on its cell (square to the board or turned); a wall stands on the cell's far edge.
  for (float yaw : {0.0f, 30.0f, 45.0f}) {
    SCOPED_TRACE(yaw);
    World world;
    addCell(world, "floor", 0, 0, 0);
    BoxCollider& hero = addBox(world, "hero", {0, 2.5f, 0}, {3, 5, 3});
    hero.transform().setEulerAngles({0, yaw, 0});
    // The near face is at 2.5 - 0.2 = 2.3. The hero reaches at most 1.5 * sqrt(2), about 2.12,
    // when turned by 45 degrees, so it stays short of the wall at every yaw.
    addBox(world, "wall", {2.5f, 2.5f, 0}, {0.4f, 5, 5});
    // The start is inside the hero, which must not count as a hit, and 0.6 above the floor, so the
    // floor cannot answer either.
    auto sideways = world.physics().raycast({0, 0.6f, 0}, Vec3::right(), 5);
    ASSERT_EQ(hitName(sideways), "wall");
    EXPECT_NEAR(sideways->distance, 2.3f, 1e-4f);
    // With nothing beyond, the probe from inside meets nothing at all.
    EXPECT_EQ(hitName(world.physics().raycast({0, 0.6f, 0}, Vec3::left(), 5)), "(nothing)");
    // The down probe from above meets the hero's own collider first.
    EXPECT_EQ(hitName(world.physics().raycast({0, 20.1f, 0}, Vec3::down(), 30)), "hero");
  }
}

TEST(PhysicsRaycast, RayStartingOnAFaceMeetsItAtOnce) {
  World world;
  BoxCollider& box = addBox(world, "box", {0, 2.5f, 0}, {4, 5, 4});
  // Starts exactly on the face at x = -2. Unlike a start inside the box this is a hit, at distance
  // 0 and with the normal of that face.
  auto inwards = world.physics().raycast({-2, 1, 0}, Vec3::right(), 5);
  ASSERT_TRUE(inwards);
  EXPECT_EQ(inwards->collider, &box);
  EXPECT_EQ(inwards->distance, 0.0f);
  expectNear(inwards->normal, Vec3::left());
  // Pointing away from the box, the same ray meets nothing.
  EXPECT_FALSE(world.physics().raycast({-2, 1, 0}, Vec3::left(), 5));
}

TEST(PhysicsRaycast, RayAlongTheEdgeOfABoxStillMeetsIt) {
  // Boxes whose side faces lie on multiples of 5 and 2.5, probed exactly on their edges and corners.
  for (Vec3 center : {Vec3{2.5f, -2.5f, 2.5f}, Vec3{0, -2.5f, 0}, Vec3{-7.5f, -2.5f, 12.5f}}) {
    World world;
    addBox(world, "box", center, {5, 5, 5});
    // These two lie far to the side of every probe and below its reach, so neither can be the
    // collider met.
    addBox(world, "elsewhere", {-60, -40, -60}, {1, 1, 1});
    addBox(world, "elsewhere", {60, -40, 60}, {1, 1, 1});
    // The nine offsets take in the four corners, the middles of the four edges and the centre of
    // the top face. The top is at y = 0, hence the distance of 20 each time.
    for (float dx : {-2.5f, 0.0f, 2.5f})
      for (float dz : {-2.5f, 0.0f, 2.5f}) {
        SCOPED_TRACE(testing::Message() << center.x + dx << ", " << center.z + dz);
        auto hit = world.physics().raycast({center.x + dx, 20, center.z + dz}, Vec3::down(), 30);
        ASSERT_EQ(hitName(hit), "box");
        EXPECT_NEAR(hit->distance, 20, 1e-4f);
      }
    // Sideways along the top edge, from outside.
    EXPECT_EQ(hitName(world.physics().raycast({center.x - 20, 0, center.z + 2.5f}, Vec3::right(), 30)),
              "box");
  }
}

TEST(PhysicsRaycast, LargeAndFlatCollidersAreMet) {
  World world;
  addBox(world, "catcher", {0, 0, 0}, {80, 0, 120});   // flat, spans many grid cells
  addBox(world, "sea", {0, -50, 0}, {5000, 1, 5000});  // far too big for the grid
  // The box has no height, so its top and bottom coincide at y = 0. It must still be met and
  // report the side facing the ray.
  auto onCatcher = world.physics().raycast({13, 10, -7}, Vec3::down());
  ASSERT_EQ(hitName(onCatcher), "catcher");
  EXPECT_NEAR(onCatcher->distance, 10, 1e-4f);
  expectNear(onCatcher->normal, Vec3::up());
  // Starting below the flat box leaves only the sea, whose top is at -49.5; no distance is passed,
  // so the default must reach that far.
  EXPECT_EQ(hitName(world.physics().raycast({13, -10, -7}, Vec3::down())), "sea");
  // x = 1000 is well outside the catcher, which ends at 40, but within the sea, which ends at
  // 2500.
  EXPECT_EQ(hitName(world.physics().raycast({1000, 10, 1000}, Vec3::down())), "sea");
}

TEST(PhysicsRaycast, DegenerateQueriesMeetNothing) {
  World world;
  addCell(world, "floor", 0, 0, 0);
  EXPECT_FALSE(world.physics().raycast({0, 10, 0}, Vec3::zero(), 30));
  EXPECT_FALSE(world.physics().raycast({0, 10, 0}, Vec3::down(), -1));
  // Every ordered comparison with NaN is false, so a plain "beyond the limit" test would let such
  // a query through and report a hit.
  EXPECT_FALSE(world.physics().raycast({0, 10, 0}, Vec3::down(), std::nanf("")));
  EXPECT_FALSE(world.physics().raycast({0, 10, 0}, Vec3::up(), 30));  // the floor lies behind
}

TEST(PhysicsRaycast, DestroyedColliderIsGoneAfterTheFrame) {
  World world;
  BoxCollider& floor = addCell(world, "floor", 0, 0, 0);
  world.destroy(floor.gameObject());
  // Until the frame ends the object still answers.
  EXPECT_EQ(hitName(world.physics().raycast({0, 20, 0}, Vec3::down(), 30)), "floor");
  // From here on the floor reference must not be used: the object has been removed, and its
  // collider no longer counts.
  world.flushDestroyed();
  EXPECT_EQ(hitName(world.physics().raycast({0, 20, 0}, Vec3::down(), 30)), "(nothing)");
  EXPECT_EQ(world.physics().colliderCount(), 0u);
}

TEST(PhysicsRaycast, FreeFunctionCastsInTheCurrentWorld) {
  World world;
  addCell(world, "floor", 0, 0, 0);
  EXPECT_EQ(hitName(raycast({0, 20, 0}, Vec3::down(), 30)), "floor");
  // The floor is 20 away, so a reach of 10 misses it; this shows that the free function passes the
  // distance on.
  EXPECT_EQ(hitName(raycast({0, 20, 0}, Vec3::down(), 10)), "(nothing)");
}

TEST(PhysicsRaycast, GridAnswersExactlyLikeTestingEveryCollider) {
  World world;
  std::vector<BoxCollider*> all;
  // Lays out 15 by 20 cells, 5 apart, leaving out those where (7x + 3z) % 11 is 0 so that the
  // board has holes. Tops step through 0, 0.5 and 1: cell (1, 1) has 10 % 11, so it is kept, with
  // its top at 2 * 0.5 = 1.
  for (int x = 0; x < 15; ++x)
    for (int z = 0; z < 20; ++z)
      if ((x * 7 + z * 3) % 11 != 0)
        all.push_back(&addCell(world, "cell", x * 5.0f, z * 5.0f, (x + z) % 3 * 0.5f));
  for (int i = 0; i < 25; ++i) {
    // The added 2.5 centres a wall on a border between cells. For i = 3 it stands at x = 17.5, z =
    // 5, yawed by 51 degrees and rolled by 20, as every third one is.
    BoxCollider& wall = addBox(world, "wall", {(i % 15) * 5.0f + 2.5f, 1, (i * 7 % 20) * 5.0f}, {0.4f, 2, 5});
    wall.transform().setEulerAngles({0, i * 17.0f, i % 3 == 0 ? 20.0f : 0.0f});
    all.push_back(&wall);
  }
  BoxCollider& trigger = addBox(world, "trigger", {30, 1, 30}, {3, 3, 3});
  trigger.setTrigger(true);
  all.push_back(&trigger);
  // Still refers to the trigger, so this must come before the sea is added. The trigger is now met
  // only by queries that both ask for all layers and collide with triggers, about one in twenty.
  all.back()->gameObject().setLayer(Layer::IgnoreRaycast);
  all.push_back(&addBox(world, "sea", {35, -30, 50}, {400, 1, 400}));

  // A fixed seed makes a failing ray index repeatable with the same standard library; the
  // distributions may give other values with another one.
  std::mt19937 rng(12345);
  // The ranges go past the board on each side, so some rays start off it, and the heights include
  // starts below the surface and inside cells.
  std::uniform_real_distribution<float> across(-10, 85), along(-10, 105), height(-8, 25), unit(-1, 1);
  std::uniform_int_distribution<int> pick(0, 9);
  auto compare = [&](int rays) {
    for (int i = 0; i < rays; ++i) {
      // Inside braces the three draws happen from left to right; in a call with parentheses their
      // order would be unspecified and the rays could differ between compilers.
      Vec3 o{across(rng), height(rng), along(rng)};
      Vec3 d;
      switch (pick(rng)) {
        case 0:
          d = Vec3::down();
          // Rounds to multiples of 2.5: 7.3 becomes 7.5, exactly where the cells centred on 5 and
          // 10 meet.
          o.x = std::round(o.x / 2.5f) * 2.5f;
          break;  // down on a cell border
        case 1:
          d = Vec3::right();
          break;
        case 2:
          d = Vec3::back();
          o.z = std::round(o.z / 5) * 5;
          break;  // along a grid line
        case 3:
          d = Vec3::down();
          break;
        default:
          // Left at its random length, so both queries also have to cope with directions that are
          // not unit vectors.
          d = Vec3{unit(rng), unit(rng), unit(rng)};
      }
      // Three rays in ten have no limit; the others get a reach between 0 and 80.
      const float reach = pick(rng) < 3 ? kUnlimitedDistance : 40 * (unit(rng) + 1);
      const int mask = pick(rng) == 0 ? kAllLayers : kDefaultRaycastLayers;
      const auto triggers = pick(rng) < 5 ? QueryTriggers::Collide : QueryTriggers::Ignore;
      auto fast = world.physics().raycast(o, d, reach, mask, triggers);
      auto slow = world.physics().raycastWithoutIndex(o, d, reach, mask, triggers);
      ASSERT_EQ(fast.has_value(), slow.has_value()) << "ray " << i;
      // Reached without a hit only if both queries found nothing, which counts as agreement.
      if (!fast) continue;
      // Colliders can tie at the same distance, as cells meeting at a corner may. Comparing
      // addresses requires both queries to settle a tie the same way.
      ASSERT_EQ(fast->collider, slow->collider) << "ray " << i;
      // No tolerance: the index may only choose which colliders are tested, not alter the
      // arithmetic of a hit.
      ASSERT_EQ(fast->distance, slow->distance) << "ray " << i;
    }
  };
  compare(3000);
  // Shuffle a third of the colliders around (some far away) and ask again.
  std::uniform_int_distribution<std::size_t> which(0, all.size() - 1);
  // The same collider can be picked more than once, so at most 100 different ones move.
  for (int i = 0; i < 100; ++i) {
    Transform& t = all[which(rng)]->transform();
    t.setPosition(i % 10 == 0 ? Vec3{500, 0, -500} : Vec3{across(rng), height(rng) * 0.2f, along(rng)});
    // Replaces the whole rotation with a yaw, so a wall that was rolled stands upright afterwards.
    t.setEulerAngles({0, unit(rng) * 180, 0});
  }
  // The generator carries on from its current state, so these are new rays, asked of an index that
  // has had to follow the moves.
  compare(3000);
}

}  // namespace
