// An ordinary enemy's charge after an arrow it could stand: how far it runs, what stops it, and
// what the hero hears back.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestStage.h"

namespace {

using enemytest::cellAt;
using enemytest::ChargeOutcome;
using enemytest::TestStage;

// Runs an enemy's charge and checks where it ends and which answer comes back. Lanes are drawn as
// strings and built in column 0, and the charge goes through its turn, its run and then one of
// three endings, which ChargeOutcome counts. Further tests step through a charge in smaller slices
// to fix when its answer arrives, and two ask for the planned target directly, without a charge.
// An enemy that falls is destroyed, so tests that expect a fall look at it through a handle.
enum class Ending { HeroStruck, StoppedShort, Fell };

/// One charge down column 0. The lane lists rows from 0 upward: 'H' the hero on floor, '.' floor,
/// ' ' a hole, '#' a wall block, 'e' another enemy on floor, 'E' the charging enemy (which starts
/// facing left and turns to the hero first).
struct ChargeCase {
  const char* name;
  std::string lane;
  std::vector<int> wallEdgesAbove;  // rows with a wall on their upper edge
  // The row the enemy stands on at the end or, for Fell, the row of the hole, where the fall
  // effect appears.
  int endRow;
  Ending ending;
};

/// Names the case in failure messages.
void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.name; }

class EnemyCharge : public ::testing::TestWithParam<ChargeCase> {};

struct Lane {
  Enemy* charger = nullptr;
  engine::GameObject* hero = nullptr;
  int chargerRow = 0;
};

// Turns each character into pieces at the row given by its index. A wall block gets no ground
// beneath it, and a hole gets nothing at all. The charger and the hero stay null if the lane has
// no 'E' or 'H', so the caller asserts both before using them.
Lane buildLane(TestStage& stage, const ChargeCase& c) {
  Lane lane;
  for (int row = 0; row < static_cast<int>(c.lane.size()); ++row) {
    switch (c.lane[static_cast<std::size_t>(row)]) {
      case 'H':
        stage.ground(0, row);
        lane.hero = &stage.hero(0, row);
        break;
      case '.':
        stage.ground(0, row);
        break;
      case '#':
        stage.wallBlock(0, row);
        break;
      case 'e':
        stage.ground(0, row);
        stage.enemy(0, row, 1, enemytest::FACE_UP);
        break;
      case 'E':
        stage.ground(0, row);
        lane.charger = &stage.enemy(0, row, 9, enemytest::FACE_LEFT);
        lane.chargerRow = row;
        break;
      default:
        break;
    }
  }
  for (int row : c.wallEdgesAbove) stage.wallEdgeAbove(0, row);
  return lane;
}

TEST_P(EnemyCharge, EndsWhereTheLaneStopsIt) {
  const ChargeCase& c = GetParam();
  TestStage stage;
  Lane lane = buildLane(stage, c);
  ASSERT_NE(lane.charger, nullptr);
  ASSERT_NE(lane.hero, nullptr);
  stage.world.stepFrames(1);
  // Taken after the first frame, when the enemies have joined the count. A lane with an 'e' starts
  // at two, so the checks below compare with this figure and not with a fixed number.
  const int liveBefore = stage.liveEnemies();
  // After a fall lane.charger points at a destroyed enemy, so the outcome is read from this
  // handle; the raw pointer is used again just in the branch where the enemy survives.
  engine::Handle<engine::GameObject> chargerObject(&lane.charger->gameObject());

  ChargeOutcome outcome;
  lane.charger->moveTowardHeroToHitBack(lane.hero->transform(), outcome.onDied(), outcome.onHitBack());
  // The longest run here is fifteen cells, 75 units at 60 per second: 1.25 s plus the 0.1 s turn,
  // which fits in 1.5 s.
  stage.world.stepSeconds(1.5f);

  EXPECT_EQ(outcome.total(), 1) << "exactly one answer reaches the hero";
  switch (c.ending) {
    case Ending::HeroStruck:
      EXPECT_EQ(outcome.heroStruck, 1);
      break;
    case Ending::StoppedShort:
      EXPECT_EQ(outcome.stoppedShort, 1);
      break;
    case Ending::Fell:
      EXPECT_EQ(outcome.enemyKilled, 1);
      break;
  }
  if (c.ending == Ending::Fell) {
    EXPECT_FALSE(chargerObject) << "an enemy that runs off the board is destroyed";
    EXPECT_EQ(stage.liveEnemies(), liveBefore - 1);
    EXPECT_EQ(stage.deathEffects(), 1);
    ASSERT_EQ(stage.fallEffects(), 1);
    EXPECT_TRUE(engine::nearlyEqual(stage.fallEffectPositions()[0], cellAt(0, float(c.endRow))));
  } else {
    ASSERT_TRUE(chargerObject);
    EXPECT_TRUE(lane.charger->isAlive);
    EXPECT_EQ(stage.liveEnemies(), liveBefore);
    EXPECT_TRUE(engine::nearlyEqual(chargerObject->transform().position(), cellAt(0, float(c.endRow)), 1e-3f))
        << "ended at z = " << chargerObject->transform().position().z;
    // The turn came first: the enemy now faces down the lane toward the hero.
    EXPECT_TRUE(engine::nearlyEqual(chargerObject->transform().forward(), engine::Vec3::back(), 1e-3f));
  }
}

// An edge above row r lies between r and r + 1, and the charge comes down from the higher rows.
// With the enemy on row 4 an edge above row 3 blocks it at once, while an edge above row 1 lets an
// enemy on row 5 run as far as row 2. "H.. .E" has its hole at row 3, so that is the end row of
// the fall. A second enemy in the lane is run past, as if its cell were bare floor.
INSTANTIATE_TEST_SUITE_P(
    Lanes, EnemyCharge,
    ::testing::Values(
        ChargeCase{"OpenFloorHaltsInTheCellBeforeTheHero", "H...E", {}, 1, Ending::HeroStruck},
        ChargeCase{"HeroRightInFrontIsStruckWithoutAMove", "HE", {}, 1, Ending::HeroStruck},
        ChargeCase{"WallBlockStopsTheChargeBeforeIt", "H.#..E", {}, 3, Ending::StoppedShort},
        ChargeCase{"WallEdgeOnItsOwnCellOnlyTurnsIt", "H...E", {3}, 4, Ending::StoppedShort},
        ChargeCase{"WallEdgeFurtherOnStopsItOnThatCell", "H....E", {1}, 2, Ending::StoppedShort},
        ChargeCase{"GapTwoCellsAheadDropsIt", "H.. .E", {}, 3, Ending::Fell},
        ChargeCase{"GapRightAheadDropsIt", "H. E", {}, 2, Ending::Fell},
        ChargeCase{"AnotherEnemyCountsAsFloor", "H.e.E", {}, 1, Ending::HeroStruck},
        ChargeCase{
            "NothingWithinSixteenCellsEndsQuietly", "H..................E", {}, 4, Ending::StoppedShort}),
    [](const ::testing::TestParamInfo<ChargeCase>& p) { return std::string(p.param.name); });

TEST(EnemyChargeTiming, RunsAtSixtyUnitsPerSecondAfterATenthOfASecondTurn) {
  TestStage stage;
  stage.groundColumn(0, 0, 6);
  engine::GameObject& hero = stage.hero(0, 0);
  // The enemy already faces the hero, yet the tenth of a second for the turn still passes before
  // it moves.
  Enemy& enemy = stage.enemy(0, 6, 9, enemytest::FACE_DOWN);
  stage.world.stepFrames(1);

  ChargeOutcome outcome;
  enemy.moveTowardHeroToHitBack(hero.transform(), outcome.onDied(), outcome.onHitBack());
  stage.world.stepSeconds(0.08f);
  EXPECT_FLOAT_EQ(enemy.transform().position().z, 30.0f) << "still turning";

  // 25 units to row 1 take 0.4167 s; halfway through the run it has covered about 12.5 units.
  stage.world.stepSeconds(0.02f + 0.2083f);
  EXPECT_NEAR(enemy.transform().position().z, 17.5f, 1.5f);

  // About 0.558 s have passed after this step, against 0.517 s for the turn and the run, so the
  // enemy has been standing on row 1 for some 0.04 s.
  stage.world.stepSeconds(0.25f);
  EXPECT_NEAR(enemy.transform().position().z, 5.0f, 1e-3f);
  EXPECT_EQ(outcome.heroStruck, 0) << "the blow lands with the attack animation, not on arrival";
  stage.world.stepSeconds(enemytest::ATTACK_DELAY);
  EXPECT_EQ(outcome.heroStruck, 1);
  EXPECT_EQ(enemy.enemyModel->playingState(), "Attack");
}

TEST(EnemyChargeTiming, StoppedChargeAnswersAsSoonAsItHalts) {
  TestStage stage;
  stage.groundColumn(0, 0, 4);
  engine::GameObject& hero = stage.hero(0, 0);
  stage.wallEdgeAbove(0, 3);
  Enemy& enemy = stage.enemy(0, 4, 9, enemytest::FACE_DOWN);
  stage.world.stepFrames(1);

  ChargeOutcome outcome;
  enemy.moveTowardHeroToHitBack(hero.transform(), outcome.onDied(), outcome.onHitBack());
  stage.world.stepSeconds(0.15f);
  EXPECT_EQ(outcome.stoppedShort, 1);
  EXPECT_EQ(enemy.enemyModel->playCount(), 0) << "no attack is played against a wall";
}

TEST(EnemyChargeTiming, FallCountsAsAKillOnceTheRunEnds) {
  TestStage stage;
  stage.groundColumn(0, 0, 1);
  stage.groundColumn(0, 3, 5);
  engine::GameObject& hero = stage.hero(0, 0);
  Enemy& enemy = stage.enemy(0, 5, 9, enemytest::FACE_DOWN);
  stage.enemy(0, 4, 1, enemytest::FACE_UP);  // a second enemy keeps the stage going
  stage.world.stepFrames(1);
  ASSERT_EQ(stage.liveEnemies(), 2);

  ChargeOutcome outcome;
  enemy.moveTowardHeroToHitBack(hero.transform(), outcome.onDied(), outcome.onHitBack());
  // 15 units to the hole at row 2 take 0.25 s after the 0.1 s turn.
  stage.world.stepSeconds(0.3f);
  EXPECT_EQ(outcome.enemyKilled, 0);
  EXPECT_TRUE(enemy.isAlive);
  engine::Handle<Enemy> watched(&enemy);
  stage.world.stepSeconds(0.1f);
  EXPECT_EQ(outcome.enemyKilled, 1);
  // A charge off the board destroys the enemy, so it is only read through a handle now.
  EXPECT_FALSE(watched) << "the fallen enemy is destroyed";
  EXPECT_EQ(stage.liveEnemies(), 1);
}

TEST(EnemyChargePlan, TargetsTheObjectThatStopsIt) {
  TestStage stage;
  stage.groundColumn(0, 0, 3);
  engine::GameObject& wall = stage.wallBlock(0, 4);
  // Floor beyond the block shows that the block ends the plan, not a lack of ground.
  stage.groundColumn(0, 5, 6);
  Enemy& enemy = stage.enemy(0, 0, 1, enemytest::FACE_UP);
  stage.world.stepFrames(1);

  MovingMarkerData plan = enemy.findTargetPointForMoving();
  EXPECT_FALSE(plan.isDeadStep);
  EXPECT_EQ(plan.targetObject.get(), &wall);
  EXPECT_TRUE(engine::nearlyEqual(plan.targetPoint, cellAt(0, 3)));
}

TEST(EnemyChargePlan, KeepsTheEnemysOwnHeight) {
  TestStage stage;
  stage.groundColumn(0, 0, 2);
  Enemy& enemy = stage.enemy(0, 0, 1, enemytest::FACE_UP);
  enemy.transform().setPosition({0, 0.25f, 0});
  stage.world.stepFrames(1);

  MovingMarkerData plan = enemy.findTargetPointForMoving();
  EXPECT_TRUE(plan.isDeadStep) << "row 3 has no ground";
  EXPECT_EQ(plan.targetObject.get(), nullptr);
  // The fall point lies at the missing row, z = 3 * 5 = 15, with the enemy's y unchanged.
  EXPECT_TRUE(engine::nearlyEqual(plan.targetPoint, {0, 0.25f, 15}));
}

}  // namespace
