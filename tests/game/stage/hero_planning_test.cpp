// The hero's path scan and its slide: every shape a plan can take, what the marker shows, and what
// the release does with it.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "stage/Weapon.h"
#include "support/StageRig.h"

namespace {

using stagetest::corridor;
using stagetest::planesUpTo;
using stagetest::StageRig;

// Checks what the hero plans while a swipe is held and what the release makes of it. A test builds
// a board from text, plays it and holds a direction, then compares two results of that scan: the
// hero's markerData and the planes and icons of the marker. Some go on to release and step the
// world until the slide, fall or shot can be judged. The scan runs when a direction is newly
// taken, so whatever it should see must be in place before the hold.
constexpr std::int32_t kStage = 201;

class PlanTest : public ::testing::Test {
 protected:
  /// Plays a corridor and holds a swipe to the right.
  void planRight(const std::string& cells, const std::string& sections = "", std::int32_t stars = 0,
                 WeaponType weapon = WeaponType::Sword) {
    // The order matters: play gets only the stage number, so the board must be registered under it
    // first. The finger is still down on return, and a test that wants the move has to call
    // release itself.
    rig.addBoard(kStage, corridor(cells, sections));
    rig.play(kStage, stars, {weapon});
    rig.hold(MovingDirection::Right);
  }
  /// The world point of corridor cell `i` ahead of the hero (cell 0 is its own).
  engine::Vec3 ahead(int i) const { return rig.cell(1 + i, 1); }
  // A reference to the hero's current data, not a snapshot: after a new scan the same call shows
  // the new plan.
  const MovingMarkerData& plan() const { return rig.hero().markerData; }

  StageRig rig;
};

TEST_F(PlanTest, SwordWalksIntoTheFirstHoleAndFalls) {
  planRight(" H . . . _ . .");
  EXPECT_EQ(rig.hero().movingDirection, MovingDirection::Right);
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(4));
  EXPECT_TRUE(StageRig::shown(rig.marker->falling));
  EXPECT_TRUE(
      engine::nearlyEqual(rig.marker->falling->transform().position(), ahead(4) + engine::Vec3{0, 0.1f, 0}));
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(4)));
  EXPECT_TRUE(plan().isDeadStep);
  EXPECT_FALSE(plan().targetObject);

  rig.release();
  EXPECT_EQ(rig.hero().heroState, HeroState::Moving);
  EXPECT_FALSE(StageRig::shown(rig.marker->falling)) << "the release clears the marker";
  // 20 units at 80 per second: a quarter of a second.
  rig.world.stepSeconds(0.2f);
  EXPECT_TRUE(rig.hero().gameObject().activeSelf());
  // After 0.2 s the hero has covered 16 of the 20 units, and the next 0.1 s passes the 0.25 s
  // mark, so the two checks bracket the fall.
  EXPECT_LT(rig.hero().transform().position().x, ahead(4).x);
  rig.world.stepSeconds(0.1f);
  EXPECT_FALSE(rig.hero().gameObject().activeSelf()) << "the hero dropped through the hole";
  EXPECT_EQ(rig.manager->gameState(), GameState::Failed);
  // Height is compared too: the fallen hero's transform stays at the hole's cell, and the fall
  // shows only in the inactive object and the failed stage.
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), ahead(4)));
}

TEST_F(PlanTest, WallBlockStopsTheHeroInTheCellBefore) {
  planRight(" H . . # . .");
  // The planes take in the blocked cell: the wall is cell 3 and so is the count, while the target
  // is cell 2, one short of it.
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(3));
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(2)));
  EXPECT_FALSE(plan().isDeadStep);
  EXPECT_FALSE(StageRig::shown(rig.marker->falling));
  EXPECT_FALSE(StageRig::shown(rig.marker->killing));
  EXPECT_FALSE(StageRig::shown(rig.marker->warning));
  rig.release();
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }));
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), ahead(2)));
  EXPECT_EQ(rig.manager->gameState(), GameState::Playing);
}

TEST_F(PlanTest, WallEdgeStopsTheHeroOnItsCellWithThePlaneShown) {
  // The bar is an edge between cells 2 and 3, so cell 3 is open floor, yet the plan matches that
  // of a block standing there.
  planRight(" H . .|. . .");
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(3));
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(2)));
  EXPECT_FALSE(plan().isDeadStep);
}

// The hero's stars are measured against this level: 3 against 3 wins, 2 against 3 is a dead step.
const char* kEnemyLevel3 = "[enemy E]\nkind = e1\nlevel = 3\nfacing = left\n";

TEST_F(PlanTest, EnemyWithEqualStarsIsMarkedAsBeaten) {
  planRight(" H . E . . .", kEnemyLevel3, 3);
  EXPECT_TRUE(StageRig::shown(rig.marker->killing));
  EXPECT_FALSE(StageRig::shown(rig.marker->warning));
  EXPECT_TRUE(
      engine::nearlyEqual(rig.marker->killing->transform().position(), ahead(2) + engine::Vec3{0, 0.1f, 0}));
  EXPECT_FALSE(plan().isDeadStep);
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(2)));
  // A melee plan keeps two points: the target is the enemy's own cell, 2, and the attack point is
  // the cell before it, 1.
  EXPECT_TRUE(engine::nearlyEqual(plan().meleeAttackPoint, ahead(1)));
  ASSERT_TRUE(plan().targetObject);
  EXPECT_NE(plan().targetObject->getComponent<Enemy>(), nullptr);
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(2));
}

TEST_F(PlanTest, EnemyWithMoreStarsIsAWarningAndADeadStep) {
  planRight(" H . E . . .", kEnemyLevel3, 2);
  EXPECT_TRUE(StageRig::shown(rig.marker->warning));
  EXPECT_FALSE(StageRig::shown(rig.marker->killing));
  EXPECT_TRUE(plan().isDeadStep);
}

TEST_F(PlanTest, DeadEnemyCountsAsFloor) {
  // planRight would hold the swipe at once, but the enemy must be dead before the scan. With it
  // ignored, the path runs on to the wall in cell 4, hence target 3.
  rig.addBoard(kStage, corridor(" H . E . # .", kEnemyLevel3));
  rig.play(kStage, 0);
  rig.world.find("Enemy E")->getComponent<Enemy>()->isAlive = false;
  rig.hold(MovingDirection::Right);
  EXPECT_FALSE(plan().targetObject);
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(3)));
}

TEST_F(PlanTest, BowLooksPastAHoleForAnEnemyAndShootsFromWhereItStands) {
  planRight(" H . _ . E .", kEnemyLevel3, 3, WeaponType::Bow);
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(4));
  EXPECT_FALSE(StageRig::shown(rig.marker->falling));
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(4)));
  const engine::Vec3 start = rig.hero().transform().position();
  rig.release();
  rig.world.stepSeconds(0.2f);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), start)) << "a bow attack does not move";
  // Moving covers the shot as well, so this state alone does not mean that the hero is changing
  // its position.
  EXPECT_EQ(rig.hero().heroState, HeroState::Moving);
}

TEST_F(PlanTest, BowWithNothingPastTheHoleWalksIntoIt) {
  planRight(" H . _ . . .", "", 0, WeaponType::Bow);
  EXPECT_TRUE(StageRig::shown(rig.marker->falling));
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(2)));
  EXPECT_TRUE(plan().isDeadStep);
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(2)) << "planes 2 to 15 are parked";
}

TEST_F(PlanTest, BowLookEndsAtAWallEdgeInFrontOfTheHole) {
  // The bar lies on the far side of the hole, between cells 2 and 3. It cuts the look before the
  // enemy in cell 4, and the plan falls back to walking into the hole.
  planRight(" H . _|. E .", kEnemyLevel3, 3, WeaponType::Bow);
  EXPECT_FALSE(plan().targetObject) << "the enemy behind the wall edge is not seen";
  EXPECT_TRUE(plan().isDeadStep);
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(2)));
  EXPECT_TRUE(StageRig::shown(rig.marker->falling));
}

TEST_F(PlanTest, BowWithoutAHolePlansLikeTheSword) {
  planRight(" H . . # . .", "", 0, WeaponType::Bow);
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(3));
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(2)));
  EXPECT_FALSE(plan().isDeadStep);
}

TEST_F(PlanTest, WeaponPickupIsTheTargetAndMarked) {
  // A pickup is a target in its own cell, 3, and shares the killing icon with a beatable enemy;
  // only the target's component tells the two apart.
  planRight(" H . . W . .", "[weapon W]\nstars = 2\nweaponType = Bow\n");
  EXPECT_TRUE(StageRig::shown(rig.marker->killing));
  EXPECT_TRUE(
      engine::nearlyEqual(rig.marker->killing->transform().position(), ahead(3) + engine::Vec3{0, 0.1f, 0}));
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(3)));
  ASSERT_TRUE(plan().targetObject);
  EXPECT_NE(plan().targetObject->getComponent<Weapon>(), nullptr);
  EXPECT_EQ(rig.shownPlanes(), planesUpTo(3));
}

TEST_F(PlanTest, TurningTheSwipeTurnsTheMarkerAndTheHero) {
  // A cross: the hero in the middle of a plus of floor.
  const std::string board =
      "[board]\nduration = 60\nbackgroundColor = #314D79\n\n[grid]\n"
      "+ +-+ +\n # . #\n+ + + +\n . H .\n+ + + +\n # . #\n+ + + +\n\n[hero H]\n\n"
      "[step 1]\nbefore = move up 1\nmarkers = 2,3\n";
  // Cells count from 1, so the hero stands on 2,2. The edge above the top middle cell ends the
  // upward plan at 2,3.
  rig.addBoard(kStage, board);
  rig.play(kStage);
  rig.hold(MovingDirection::Right);
  EXPECT_EQ(rig.hero().movingDirection, MovingDirection::Right);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().forward(), {1, 0, 0}));
  rig.drag(MovingDirection::Up);
  EXPECT_EQ(rig.hero().movingDirection, MovingDirection::Up);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().forward(), {0, 0, 1}));
  EXPECT_TRUE(engine::nearlyEqual(rig.marker->transform().forward(), {0, 0, 1}));
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().markerData.targetPoint, rig.cell(2, 3)));

  // The finger stays down but the plan is dropped, so the release below finds no direction to act
  // on.
  rig.drag(MovingDirection::None);
  EXPECT_EQ(rig.hero().movingDirection, MovingDirection::None);
  EXPECT_TRUE(rig.shownPlanes().empty());
  const engine::Vec3 start = rig.hero().transform().position();
  rig.release();
  rig.world.stepSeconds(0.5f);
  EXPECT_EQ(rig.hero().heroState, HeroState::Idle);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), start))
      << "a cancelled swipe does nothing";
}

TEST_F(PlanTest, ATouchWhileSlidingBuildsNoMarker) {
  // The wall is cell 11, so the slide covers ten cells: 50 units at 80 per second, over 0.6 s,
  // which leaves time for a second touch on the way.
  rig.addBoard(kStage, corridor(" H . . . . . . . . . . #"));
  rig.play(kStage);
  rig.swipe(MovingDirection::Right);
  ASSERT_EQ(rig.hero().heroState, HeroState::Moving);
  // Copied before the second touch, so the checks below notice if that touch replaces the running
  // plan.
  const engine::Vec3 target = rig.hero().markerData.targetPoint;
  rig.hold(MovingDirection::Up);
  EXPECT_EQ(rig.hero().movingDirection, MovingDirection::None);
  rig.release();
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }));
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), target));
  rig.world.stepSeconds(0.5f);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), target));
}

TEST_F(PlanTest, UnchangedDirectionDoesNotScanAgain) {
  planRight(" H . . # . .");
  // Something the next scan would see; the plan must not change while the finger stays.
  rig.world.find("Wall 4,1")->transform().setPosition(ahead(2));
  rig.world.stepFrames(3);
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(2)));
  // Leaving the direction and coming back forces a scan, which now meets the moved wall in cell 2
  // and stops in cell 1.
  rig.drag(MovingDirection::None);
  rig.drag(MovingDirection::Right);
  EXPECT_TRUE(engine::nearlyEqual(plan().targetPoint, ahead(1))) << "a new direction scans again";
}

TEST_F(PlanTest, PositioningArrowAppearsAfterFiveIdleSecondsAtTheNextCheck) {
  rig.addBoard(kStage, corridor(" H . . # . ."));
  rig.play(kStage);
  engine::GameObject& arrow = *rig.hero().positioningArrow;
  // The 3 s check finds too little idle time and the next one comes at 6 s. The two steps add up
  // to 6.1 s, just past it.
  rig.world.stepSeconds(5.5f);
  EXPECT_FALSE(arrow.activeSelf()) << "checked at 0 and 3 s only";
  rig.world.stepSeconds(0.6f);
  EXPECT_TRUE(arrow.activeSelf()) << "the 6 s check finds more than 5 idle seconds";
  // It stands over the hero's own star row, not out over the cell behind the hero.
  const engine::Vec3 at = arrow.transform().position();
  const engine::Vec3 stars = rig.hero().transform().position() + rig.hero().starOffset;
  EXPECT_FLOAT_EQ(at.x, stars.x);
  EXPECT_FLOAT_EQ(at.z, stars.z);
  EXPECT_GT(at.y, stars.y);
  rig.hold(MovingDirection::Right);
  EXPECT_FALSE(arrow.activeSelf()) << "the next touch hides it";
}

TEST_F(PlanTest, StarRowFollowsTheSlidingHero) {
  rig.addBoard(kStage, corridor(" H . . # . ."));
  rig.play(kStage, 2);
  ASSERT_TRUE(rig.hero().starCounter);
  EXPECT_EQ(rig.hero().starCounter->visibleStars(), 2);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }));
  // One more frame lets the row take up the hero's resting position, whichever of the two was
  // updated first when the slide ended.
  rig.world.stepFrames(1);
  EXPECT_TRUE(
      engine::nearlyEqual(rig.hero().starCounter->transform().position(), ahead(2) + rig.hero().starOffset));
}

}  // namespace
