/*
 * Checks how transforms combine through a parent chain, how they survive reparenting, and how
 * children are ordered and found, with a final look at the matrix and quaternion maths beneath.
 * Each Transform test builds its objects in a fresh World, writes placements through one setter
 * and reads them back through another view, such as world position after a local one. The expected
 * values fix the conventions: y is up, forward is +z, a positive yaw turns +z towards +x, and a
 * positive pitch lowers the forward direction.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPlacementComposesParentTranslationRotationAndScale) {
  World world;
  Transform& p = world.createObject("p").transform();
  Transform& c = world.createObject("c", &p).transform();
  p.setPosition({10, 0, 0});
  p.setEulerAngles({0, 90, 0});
  p.setLocalScale({2, 2, 2});
  c.setLocalPosition({0, 0, 1});
  expectNear(c.position(), {12, 0, 0});  // +z turned to +x, scaled by 2
  expectNear(c.forward(), {1, 0, 0});
  expectNear(c.lossyScale(), {2, 2, 2});
  // The reverse path: the world offset from the parent is (0, 0, -4). Under a 90 degree yaw local
  // +x points along world -z, and the scale of 2 halves the length, giving local (2, 0, 0).
  c.setPosition({10, 0, -4});
  expectNear(c.localPosition(), {2, 0, 0});
}

TEST(Transform, YawTurnsForwardAndEulerRoundTrips) {
  struct Case {
    Vec3 euler;
    Vec3 forward;
  };
  const Case cases[] = {{{0, 0, 0}, {0, 0, 1}},    {{0, 90, 0}, {1, 0, 0}},  {{0, 180, 0}, {0, 0, -1}},
                        {{0, 270, 0}, {-1, 0, 0}}, {{90, 0, 0}, {0, -1, 0}}, {{30, 45, 10}, {}}};
  World world;
  Transform& t = world.createObject("t").transform();
  for (const Case& k : cases) {
    t.setLocalEulerAngles(k.euler);
    // A zero vector marks a case with no stated forward; a real forward has length 1, so the two
    // cannot be confused.
    if (k.forward.lengthSquared() > 0) expectNear(t.forward(), k.forward);
    // Rotations are compared instead of angles, since different angle triples can describe one
    // rotation, as happens at a pitch of 90.
    EXPECT_TRUE(sameRotation(Quat::euler(t.localEulerAngles()), t.localRotation()))
        << k.euler.x << "," << k.euler.y << "," << k.euler.z;
  }
  t.setLocalEulerAngles({30, 45, 10});
  // With the pitch well away from 90 the angles themselves must come back; the tolerance is wider
  // because they are in degrees.
  expectNear(t.localEulerAngles(), {30, 45, 10}, 1e-3f);
}

TEST(Transform, LookAtPointsForwardAtTarget) {
  World world;
  Transform& t = world.createObject("t").transform();
  t.setPosition({1, 2, 3});
  t.lookAt({1, 2, 13});
  expectNear(t.forward(), {0, 0, 1});
  // The target lies at offset (-10, 0, 0), level with the eye, so up must stay vertical with no
  // roll.
  t.lookAt({-9, 2, 3});
  expectNear(t.forward(), {-1, 0, 0});
  expectNear(t.up(), {0, 1, 0});
}

TEST(Transform, ReparentKeepsWorldPlacementOrLocal) {
  World world;
  Transform& a = world.createObject("a").transform();
  Transform& b = world.createObject("b").transform();
  Transform& c = world.createObject("c").transform();
  a.setPosition({5, 0, 0});
  a.setEulerAngles({0, 90, 0});
  c.setPosition({5, 0, 3});
  // Seen from a, c lies at world offset (0, 0, 3). With a yawed by 90 degrees, world +z is local
  // -x, hence the local position (-3, 0, 0).
  c.setParent(&a, KeepWorld::Yes);
  expectNear(c.position(), {5, 0, 3});
  expectNear(c.localPosition(), {-3, 0, 0});
  // The local position is carried over unchanged, and b sits at the origin, so the world position
  // becomes the same (-3, 0, 0).
  c.setParent(&b, KeepWorld::No);
  expectNear(c.localPosition(), {-3, 0, 0});
  expectNear(c.position(), {-3, 0, 0});
  c.setParent(nullptr);
  EXPECT_EQ(c.parent(), nullptr);
  // An object that loses its parent is added at the end of the root list.
  EXPECT_EQ(world.roots().back().get(), &c.gameObject());
}

TEST(Transform, ReparentingUnderInactiveParentDisables) {
  World world;
  GameObject& off = world.createObject("off");
  off.setActive(false);
  GameObject& go = world.createObject("go");
  go.transform().setParent(&off.transform());
  // The object's own flag was never changed; it is inactive only through its parent, and so comes
  // back once detached.
  EXPECT_FALSE(go.activeInHierarchy());
  go.transform().setParent(nullptr);
  EXPECT_TRUE(go.activeInHierarchy());
}

TEST(Transform, SiblingOrderAndMoveToLast) {
  World world;
  Transform& p = world.createObject("p").transform();
  Transform& a = world.createObject("a", &p).transform();
  Transform& b = world.createObject("b", &p).transform();
  Transform& c = world.createObject("c", &p).transform();
  EXPECT_EQ(a.siblingIndex(), 0);
  EXPECT_EQ(c.siblingIndex(), 2);
  // The order goes from a, b, c to b, c, a; putting a back at index 0 restores it.
  a.setAsLastSibling();
  EXPECT_EQ(p.child(0), &b);
  EXPECT_EQ(p.child(2), &a);
  a.setSiblingIndex(0);
  EXPECT_EQ(p.child(0), &a);
  // An index past the end is clamped to the last place instead of failing.
  c.setSiblingIndex(99);
  EXPECT_EQ(p.child(2), &c);
  EXPECT_EQ(p.find("b"), &b);
  EXPECT_EQ(p.find("zz"), nullptr);
}

TEST(Transform, FindByPath) {
  World world;
  Transform& root = world.createObject("root").transform();
  Transform& arm = world.createObject("arm", &root).transform();
  Transform& hand = world.createObject("hand", &arm).transform();
  // The path is relative to the transform asked, so it leaves out "root"; a path that matches only
  // in part gives null, not the deepest match.
  EXPECT_EQ(root.find("arm/hand"), &hand);
  EXPECT_EQ(root.find("arm/foot"), nullptr);
}

TEST(Transform, ChildMovesWithParentAndVersionChanges) {
  World world;
  Transform& p = world.createObject("p").transform();
  Transform& c = world.createObject("c", &p).transform();
  c.setLocalPosition({1, 0, 0});
  unsigned v = c.worldVersion();
  p.translate({0, 5, 0});
  // Nothing was written to the child, yet its version must change when an ancestor moves, or users
  // of the version would keep a stale placement. Only the difference counts, not the size of the
  // step.
  EXPECT_NE(c.worldVersion(), v);
  expectNear(c.position(), {1, 5, 0});
}

TEST(Math, MatrixInverseAndQuaternionRotation) {
  Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(10, 20, 30), {2, 3, 4});
  Mat4 r = m * m.inverse();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(r.at(i, j), i == j ? 1.0f : 0.0f, 1e-4f);
  Quat q = Quat::angleAxis(90, Vec3::up());
  expectNear(q * Vec3::forward(), Vec3::right());
  // Halfway to a 90 degree yaw is 45 degrees, which splits forward equally between x and z.
  expectNear(slerp(Quat::identity(), q, 0.5f) * Vec3::forward(), Vec3(std::sqrt(0.5f), 0, std::sqrt(0.5f)));
}

}  // namespace
