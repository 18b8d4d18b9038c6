// The arrow in flight: its speed, its strike on its enemy or a wall, what it passes through, its
// time-out, and the magic projectile's effects.
#include <gtest/gtest.h>

#include "board/Constant.h"
#include "cast/heroes/Arrow.h"
#include "cast/heroes/MagicProjectileScript.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace {

class ArrowTest : public ::testing::Test {
 protected:
  /// A box collider at `at` (centre), `size`, with a tag.
  engine::GameObject& block(const char* name, engine::Vec3 at, engine::Vec3 size, std::string_view tag) {
    engine::GameObject& go = world.createObject(name);
    go.setTag(std::string(tag));
    go.transform().setPosition(at);
    go.addComponent<engine::BoxCollider>().setSize(size);
    return go;
  }

  /// An arrow resting on a bow at the origin, 1 unit above the floor.
  template <class T = Arrow>
  T& makeArrow() {
    engine::GameObject& bow = world.createObject("Bow");
    bow.transform().setPosition({0, 1, 0});
    engine::GameObject& go = world.createObject("Arrow", &bow.transform());
    // The collider is added before T because arrowCollider is expected to be set as soon as
    // makeArrow returns.
    go.addComponent<engine::BoxCollider>().setSize({0.2f, 0.2f, 1.2f});
    return go.addComponent<T>();
  }

  // Sends the arrow along +x and counts the two callbacks in the fixture: the first for an enemy
  // hit, the second for a wall. The target may be null.
  void launch(Arrow& arrow, engine::GameObject* target) {
    arrow.move(
        target, {1, 0, 0}, [this] { ++enemyHits; }, [this] { ++wallHits; });
  }

  engine::World world;
  int enemyHits = 0;
  int wallHits = 0;
};

TEST_F(ArrowTest, RestsWithoutTouchingAndFliesAtItsSpeedOnceLaunched) {
  Arrow& arrow = makeArrow();
  EXPECT_FALSE(arrow.arrowCollider->enabled());
  launch(arrow, nullptr);
  EXPECT_EQ(arrow.transform().parent(), nullptr) << "the arrow leaves the bow";
  EXPECT_TRUE(arrow.arrowCollider->enabled());
  world.stepFrames(30);
  // 100 units per second for 30 frames of 1/60 s give 50 units. The height stays at the bow's 1,
  // so the flight does not drop.
  EXPECT_NEAR(arrow.transform().position().x, 50.0f, 0.01f);
  EXPECT_NEAR(arrow.transform().position().y, 1.0f, 1e-4f);
}

TEST_F(ArrowTest, StrikesItsEnemyOnceAndLingersBriefly) {
  engine::GameObject& enemy = block("Enemy", {20, 2, 0}, {4.5f, 4, 4.5f}, Constant::TAG_ENEMY);
  Arrow& arrow = makeArrow();
  // The arrow's object is destroyed after a strike; the handle turns false then, where the
  // reference would dangle.
  engine::Handle<engine::GameObject> arrowObject(&arrow.gameObject());
  launch(arrow, &enemy);
  int frames = 0;
  // Stops at the frame of the strike so that the short stay can be checked, with a limit of 60
  // frames in case it never comes.
  while (enemyHits == 0 && frames < 60) {
    world.stepFrames(1);
    ++frames;
  }
  ASSERT_EQ(enemyHits, 1);
  EXPECT_GE(frames, 10);  // 17.75 units at 100 per second
  EXPECT_TRUE(arrowObject) << "an arrow in its enemy stays 0.02 s";
  world.stepFrames(3);
  EXPECT_FALSE(arrowObject);
  EXPECT_EQ(enemyHits, 1);
  EXPECT_EQ(wallHits, 0);
}

TEST_F(ArrowTest, AWallInTheWayStopsItBeforeTheEnemy) {
  engine::GameObject& enemy = block("Enemy", {25, 2, 0}, {4.5f, 4, 4.5f}, Constant::TAG_ENEMY);
  // The wall spans x 17.5 to 22.5 and the enemy's near face is at 25 - 2.25 = 22.75, so the arrow
  // meets the wall first and the two boxes don't touch.
  block("Wall", {20, 2.5f, 0}, {5, 5, 5}, Constant::TAG_WALL);
  Arrow& arrow = makeArrow();
  engine::Handle<engine::GameObject> arrowObject(&arrow.gameObject());
  launch(arrow, &enemy);
  while (wallHits == 0 && arrowObject) world.stepFrames(1);
  EXPECT_EQ(wallHits, 1);
  EXPECT_FALSE(arrowObject) << "gone at the end of the frame of the strike";
  // 2.5 s is longer than the two-second time-out, which would report an enemy hit if the arrow
  // were still flying.
  world.stepFrames(150);
  EXPECT_EQ(enemyHits, 0);
}

TEST_F(ArrowTest, PassesThroughWhatIsNeitherItsEnemyNorAWall) {
  block("Other enemy", {10, 2, 0}, {4.5f, 4, 4.5f}, Constant::TAG_ENEMY);
  block("Lever", {14, 1, 0}, {3, 2, 3}, Constant::TAG_LEVER);
  engine::GameObject& enemy = block("Enemy", {30, 2, 0}, {4.5f, 4, 4.5f}, Constant::TAG_ENEMY);
  Arrow& arrow = makeArrow();
  launch(arrow, &enemy);
  // The enemy's near face is at 27.75, about 17 frames away, so 25 frames are enough unless one of
  // the other two boxes stops the arrow.
  world.stepFrames(25);
  EXPECT_EQ(enemyHits, 1);
  EXPECT_EQ(wallHits, 0);
}

TEST_F(ArrowTest, AFlightWithoutAStrikeCountsAsAHitAfterTwoSeconds) {
  engine::GameObject& enemy =
      block("Enemy", {0, 2, 40}, {4.5f, 4, 4.5f}, Constant::TAG_ENEMY);  // off its line
  Arrow& arrow = makeArrow();
  engine::Handle<engine::GameObject> arrowObject(&arrow.gameObject());
  launch(arrow, &enemy);
  // The checks lie on both sides of the time-out: nothing at 1.9 s, and by 2.1 s the enemy
  // callback has run although nothing was struck.
  world.stepSeconds(1.9f);
  EXPECT_EQ(enemyHits, 0);
  world.stepSeconds(0.2f);
  EXPECT_EQ(enemyHits, 1);
  world.stepFrames(1);
  EXPECT_FALSE(arrowObject);
}

TEST_F(ArrowTest, AbsentCallbacksAreSkipped) {
  engine::GameObject& enemy = block("Enemy", {10, 2, 0}, {4.5f, 4, 4.5f}, Constant::TAG_ENEMY);
  Arrow& arrow = makeArrow();
  engine::Handle<engine::GameObject> arrowObject(&arrow.gameObject());
  arrow.move(&enemy, {1, 0, 0}, nullptr, nullptr);
  // The strike comes after about 5 frames (7.75 units), so 20 also cover the short stay; the arrow
  // must go even with no callback to run.
  world.stepFrames(20);
  EXPECT_FALSE(arrowObject);
}

TEST_F(ArrowTest, MagicProjectileCarriesItsEffectsAndLeavesAnImpact) {
  auto flightFx = engine::GameObject::createDetached("Flight");
  // Shares its name with the trail object below; after the strike an object of that name must
  // stand in the world with no parent.
  flightFx->createChild("Sparks");
  auto muzzle = engine::GameObject::createDetached("Muzzle");
  auto impact = engine::GameObject::createDetached("Impact");
  auto sparks = engine::GameObject::createDetached("Sparks");

  engine::GameObject& enemy = block("Enemy", {15, 2, 0}, {4.5f, 4, 4.5f}, Constant::TAG_ENEMY);
  auto& magic = makeArrow<MagicProjectileScript>();
  magic.projectileParticle.reset(flightFx.get());
  magic.muzzleParticle.reset(muzzle.get());
  magic.impactParticle.reset(impact.get());
  magic.trailParticles.emplace_back(sparks.get());
  magic.impactNormal = {-1, 0, 0};
  launch(magic, &enemy);

  ASSERT_NE(magic.projectileEffect(), nullptr);
  EXPECT_EQ(magic.projectileEffect()->transform().parent(), &magic.transform());
  engine::Handle<engine::GameObject> muzzleCopy(world.find("Muzzle"));
  ASSERT_TRUE(muzzleCopy);

  while (enemyHits == 0) world.stepFrames(1);
  ASSERT_NE(magic.impactEffect(), nullptr);
  engine::Handle<engine::GameObject> impactCopy(magic.impactEffect());
  // impactNormal points back against the flight, and the impact effect is turned so that its up
  // axis lies along it.
  EXPECT_TRUE(engine::nearlyEqual(impactCopy->transform().up(), {-1, 0, 0}, 1e-4f));
  engine::Handle<engine::GameObject> trail(world.find("Sparks"));
  ASSERT_TRUE(trail);
  EXPECT_EQ(trail->transform().parent(), nullptr) << "the trail lingers where it is";

  // Counted from the strike, the checks fall at 1.6, 3.1 and 5.2 s, each just past one lifetime
  // and short of the next: 1.5 s, 3 s and 5 s. The muzzle flash has been there since the launch,
  // so it is a little older than the other two.
  world.stepSeconds(1.6f);
  EXPECT_FALSE(muzzleCopy) << "the muzzle flash lasts 1.5 s";
  EXPECT_TRUE(trail);
  world.stepSeconds(1.5f);
  EXPECT_FALSE(trail) << "trails last 3 s";
  EXPECT_TRUE(impactCopy);
  world.stepSeconds(2.1f);
  EXPECT_FALSE(impactCopy) << "the impact lasts 5 s";
}

}  // namespace
