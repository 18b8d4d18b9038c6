// The boss: its two lanes, its fall rule and its facing.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestStage.h"

namespace {

using enemytest::cellAt;
using enemytest::ChargeOutcome;
using enemytest::TestStage;
using engine::Vec3;

struct OriginCase {
  const char* name;
  Vec3 boss;
  float yaw;
  // Cells ahead of the boss's own front row; 0 means that front row itself.
  int cells;
  // The first point belongs to the right-hand lane as the boss faces, the second to the left-hand
  // one, so facing down puts x 0 before x 5.
  Vec3 first;
  Vec3 second;
};

/// Names the case in failure messages.
void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }

class BossProbeOrigins : public ::testing::TestWithParam<OriginCase> {};

TEST_P(BossProbeOrigins, AreTheCentresOfTheFrontRowCells) {
  const OriginCase& c = GetParam();
  engine::World world;
  engine::GameObject& go = world.createObject("Boss");
  go.transform().setPosition(c.boss);
  go.transform().setEulerAngles({0, c.yaw, 0});
  const auto points = EnemyBoss::calculateRaycastOriginPoints(go.transform(), c.cells);
  EXPECT_TRUE(engine::nearlyEqual(points.value1, c.first, 1e-4f))
      << points.value1.x << " " << points.value1.y << " " << points.value1.z;
  EXPECT_TRUE(engine::nearlyEqual(points.value2, c.second, 1e-4f))
      << points.value2.x << " " << points.value2.y << " " << points.value2.z;
}

// The distance ahead of the centre is 2.5 + 5 * cells, with 2.5 to each side. UpTwoCellsOn gives z
// = 2.5 + 2.5 + 10 = 15, with x at 5 and 0. The height is 20 even for the boss standing at y 3, so
// it does not follow the boss's own height.
INSTANTIATE_TEST_SUITE_P(
    Facings, BossProbeOrigins,
    ::testing::Values(OriginCase{"UpOwnRow", {2.5f, 0, 2.5f}, 0, 0, {5, 20, 5}, {0, 20, 5}},
                      OriginCase{"UpTwoCellsOn", {2.5f, 0, 2.5f}, 0, 2, {5, 20, 15}, {0, 20, 15}},
                      OriginCase{"RightOneCellOn", {2.5f, 0, 2.5f}, 90, 1, {10, 20, 0}, {10, 20, 5}},
                      OriginCase{"DownOneCellOn", {2.5f, 3, 2.5f}, 180, 1, {0, 20, -5}, {5, 20, -5}},
                      OriginCase{"LeftOwnRow", {-7.5f, 0, 12.5f}, -90, 0, {-10, 20, 15}, {-10, 20, 10}}),
    [](const ::testing::TestParamInfo<OriginCase>& p) { return std::string(p.param.name); });

/// A boss covering cells (0..1, 0..1), standing on the corner (2.5, 0, 2.5) and facing up. Its
/// right-hand lane is column 1, its left-hand lane column 0. Each lane lists rows from 2 upward:
/// '.' floor, ' ' a hole, '#' a wall block, 'H' the hero on floor.
struct BossPlanCase {
  const char* name;
  std::string leftLane;
  std::string rightLane;
  std::vector<int> rightEdgesAbove;  // rows of column 1 with a wall on their upper edge
  bool dead;
  const char* stopper;  // "hero", "wall" or "" for none
  // Where the boss's centre should end. Its front row is 2.5 further on, so 22.5 puts that row on
  // row 5, one before a hero on row 6.
  float endZ;
};

/// Names the case in failure messages.
void PrintTo(const BossPlanCase& c, std::ostream* os) { *os << c.name; }

class BossPlan : public ::testing::TestWithParam<BossPlanCase> {};

// Lays one lane and reports what it placed through hero and wall, which keep their old values if
// the lane holds neither. Both lanes share the two pointers, so the piece placed last is the one
// the test compares with. The first character is row 2 because the boss covers rows 0 and 1.
void buildLane(TestStage& stage, int col, const std::string& lane, engine::GameObject*& hero,
               engine::GameObject*& wall) {
  for (int i = 0; i < static_cast<int>(lane.size()); ++i) {
    const int row = i + 2;
    switch (lane[static_cast<std::size_t>(i)]) {
      case '.':
        stage.ground(col, row);
        break;
      case '#':
        wall = &stage.wallBlock(col, row);
        break;
      case 'H':
        stage.ground(col, row);
        hero = &stage.hero(col, row);
        break;
      default:
        break;
    }
  }
}

TEST_P(BossPlan, ProbesBothLanes) {
  const BossPlanCase& c = GetParam();
  TestStage stage;
  for (int col = 0; col <= 1; ++col) stage.groundColumn(col, 0, 1);
  engine::GameObject* hero = nullptr;
  engine::GameObject* wall = nullptr;
  buildLane(stage, 0, c.leftLane, hero, wall);
  buildLane(stage, 1, c.rightLane, hero, wall);
  for (int row : c.rightEdgesAbove) wall = &stage.wallEdgeAbove(1, row);
  EnemyBoss& boss = stage.boss({2.5f, 0, 2.5f}, 9, enemytest::FACE_UP);
  stage.world.stepFrames(1);

  const MovingMarkerData plan = boss.findTargetPointForMoving();
  EXPECT_EQ(plan.isDeadStep, c.dead);
  const std::string stopper = c.stopper;
  if (stopper == "hero") {
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(plan.targetObject.get(), hero);
  } else if (stopper == "wall") {
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(plan.targetObject.get(), wall);
  } else {
    EXPECT_EQ(plan.targetObject.get(), nullptr);
  }
  EXPECT_TRUE(engine::nearlyEqual(plan.targetPoint, {2.5f, 0, c.endZ}, 1e-3f))
      << "z = " << plan.targetPoint.z;
}

// A drop ends half a cell past the failing step: row 4 has no ground in either lane, so the centre
// comes to 17.5 and then 20. With a hero on row 5 and an edge above row 4, both would stop the
// boss at the same point, and the hero has to be the target. On 17 rows of plain floor the boss
// halts fifteen cells on, at 2.5 + 75 = 77.5, with no target.
INSTANTIATE_TEST_SUITE_P(
    Lanes, BossPlan,
    ::testing::Values(
        BossPlanCase{"HeroInLeftLaneStopsItARowBefore", "....H", ".....", {}, false, "hero", 22.5f},
        BossPlanCase{"HeroInRightLaneStopsItARowBefore", ".....", "..H..", {}, false, "hero", 12.5f},
        BossPlanCase{"GroundUnderOneLaneIsEnough", "....H", "     ", {}, false, "hero", 22.5f},
        BossPlanCase{"NoGroundUnderTheFrontRowDropsIt", ".. ..H", "   ...", {}, true, "", 20.0f},
        BossPlanCase{"WallBlockInOneLaneStopsIt", ".....H", "..#...", {}, false, "wall", 12.5f},
        BossPlanCase{"WallEdgeInOneLaneStopsIt", ".....H", "......", {3}, false, "wall", 12.5f},
        BossPlanCase{"HeroAheadBeatsAWallEdgeInTheOtherLane", "...H", "....", {4}, false, "hero", 17.5f},
        BossPlanCase{"NothingWithinSixteenStepsEndsQuietly",
                     std::string(17, '.'),
                     std::string(17, '.'),
                     {},
                     false,
                     "",
                     77.5f}),
    [](const ::testing::TestParamInfo<BossPlanCase>& p) { return std::string(p.param.name); });

TEST(BossCharge, FallsWhenBothLanesRunOutAndCountsAsKilled) {
  TestStage stage;
  for (int col = 0; col <= 1; ++col) stage.groundColumn(col, 0, 2);
  // A lone floor cell for the hero; rows 3 and 4 stay open in both columns and form the gap the
  // boss runs into.
  stage.ground(0, 5);
  engine::GameObject& hero = stage.hero(0, 5);
  EnemyBoss& boss = stage.boss({2.5f, 0, 2.5f}, 9, enemytest::FACE_LEFT);
  engine::Handle<engine::GameObject> body(&boss.gameObject());
  stage.world.stepFrames(1);
  ASSERT_EQ(stage.liveEnemies(), 1);

  ChargeOutcome outcome;
  boss.moveTowardHeroToHitBack(hero.transform(), outcome.onDied(), outcome.onHitBack());
  stage.world.stepSeconds(1);

  EXPECT_EQ(outcome.enemyKilled, 1);
  EXPECT_EQ(outcome.total(), 1);
  EXPECT_FALSE(body);
  EXPECT_EQ(stage.liveEnemies(), 0);
  ASSERT_EQ(stage.fallEffects(), 1);
  // Half a cell past the step whose front row lacks ground: 2.5 + 10 + 2.5.
  EXPECT_TRUE(engine::nearlyEqual(stage.fallEffectPositions()[0], {2.5f, 0, 15}, 1e-3f));
}

TEST(BossCharge, StrikesAHeroInItsLane) {
  TestStage stage;
  for (int col = 0; col <= 1; ++col) stage.groundColumn(col, 0, 6);
  engine::GameObject& hero = stage.hero(1, 6);
  EnemyBoss& boss = stage.boss({2.5f, 0, 2.5f}, 9, enemytest::FACE_DOWN);
  stage.world.stepFrames(1);

  ChargeOutcome outcome;
  boss.moveTowardHeroToHitBack(hero.transform(), outcome.onDied(), outcome.onHitBack());
  stage.world.stepSeconds(1.5f);
  EXPECT_EQ(outcome.heroStruck, 1);
  EXPECT_EQ(outcome.total(), 1);
  // The hero is on row 6 at z 30, so the front row stops at 25 and the centre 2.5 behind it. The
  // boss keeps x 2.5 though the hero stands at x 5.
  EXPECT_TRUE(engine::nearlyEqual(boss.transform().position(), {2.5f, 0, 22.5f}, 1e-3f));
  EXPECT_TRUE(engine::nearlyEqual(boss.transform().forward(), engine::Vec3::forward(), 1e-3f))
      << "it turned along the lane, not at the hero 2.5 units to its side";
}

struct FacingCase {
  const char* name;
  Vec3 hero;
  Vec3 forward;
};

/// Names the case in failure messages.
void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.name; }

class BossFacing : public ::testing::TestWithParam<FacingCase> {};

TEST_P(BossFacing, SnapsToAWorldAxisWhenTheHeroIsInItsLanes) {
  const FacingCase& c = GetParam();
  TestStage stage;
  EnemyBoss& boss = stage.boss({2.5f, 0, 2.5f}, 1, 45);
  engine::GameObject& hero = stage.heroAt(c.hero);
  stage.world.stepFrames(1);

  int turned = 0;
  boss.lookAtHero(hero.transform(), [&] { ++turned; });
  stage.world.stepSeconds(0.15f);
  EXPECT_EQ(turned, 1);
  const Vec3 f = boss.transform().forward();
  EXPECT_TRUE(engine::nearlyEqual(f, c.forward.normalized(), 1e-3f)) << f.x << " " << f.y << " " << f.z;
}

// The band's limit lies between 2.9 and 3.1 units from the boss's axis: x 5.4 still snaps, while
// 5.6 gives the direct line (5.6 - 2.5, 30 - 2.5) = (3.1, 27.5). The last hero is 20 units off on
// both axes, which is the 45 degrees the boss starts with, so that case shows that it does not
// snap away.
INSTANTIATE_TEST_SUITE_P(
    HeroPlaces, BossFacing,
    ::testing::Values(FacingCase{"RightLaneAheadFacesUp", {5, 0, 30}, {0, 0, 1}},
                      FacingCase{"LeftLaneBehindFacesDown", {0, 0, -20}, {0, 0, -1}},
                      FacingCase{"UpperLaneToTheRightFacesRight", {30, 0, 5}, {1, 0, 0}},
                      FacingCase{"LowerLaneToTheLeftFacesLeft", {-20, 0, 0}, {-1, 0, 0}},
                      FacingCase{"JustInsideTheBandStillSnaps", {5.4f, 0, 30}, {0, 0, 1}},
                      FacingCase{"JustOutsideTheBandFacesTheHero", {5.6f, 0, 30}, {3.1f, 0, 27.5f}},
                      FacingCase{"OffBothAxesFacesTheHero", {22.5f, 0, 22.5f}, {1, 0, 1}}),
    [](const ::testing::TestParamInfo<FacingCase>& p) { return std::string(p.param.name); });

}  // namespace
