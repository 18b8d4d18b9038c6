// The hero's fights and the actions at the end of a move: sword and bow against weaker, equal and
// stronger enemies, the charge after an arrow, pickups and levers, and the outcome they report.
#include <gtest/gtest.h>

#include "cast/enemies/EnemyPlaceholderModel.h"
#include "cast/heroes/HeroModel.h"
#include "enemies/Enemy.h"
#include "stage/Weapon.h"
#include "support/StageRig.h"

namespace {

using stagetest::corridor;
using stagetest::EventLog;
using stagetest::StageRig;

// Plays out single fights and end-of-move actions on one-row boards, where the letters show the
// distances directly. A test sets up cells, stars and a weapon, swipes the hero, and steps the
// world until the controller or the hero reaches a state. A hero with at least as many stars as
// the enemy's level wins, and one with fewer is struck down. The outcome is read from the enemy,
// the hero and the controller together, since the stage may be decided while a move or an
// animation is still going on.
constexpr std::int32_t kStage = 201;
const std::string kEnemy3 = "[enemy E]\nkind = e1\nlevel = 3\nfacing = left\n";

class CombatTest : public ::testing::Test {
 protected:
  // The interface comes first and the board is registered before it is played. The hero holds just
  // the one weapon given, so a second one in the list later must have come from a pickup.
  void start(const std::string& cells, const std::string& sections, std::int32_t stars, WeaponType weapon) {
    rig.withInterface();
    rig.addBoard(kStage, corridor(cells, sections));
    rig.play(kStage, stars, {weapon});
  }
  // Looks the enemy up by name on each call and does not check the result, so it is for enemies
  // still in the world. Tests that outlive the enemy keep a handle instead.
  Enemy& enemy(const char* name = "Enemy E") { return *rig.world.find(name)->getComponent<Enemy>(); }
  // Counts cells from the hero's start in column 1, so ahead(2) is column 3.
  engine::Vec3 ahead(int i) const { return rig.cell(1 + i, 1); }
  GameManager& manager() const { return *rig.manager; }

  StageRig rig;
  EventLog events;
};

// The hero starts in column 1 and the enemy stands in column 4. The blow falls from column 3,
// which is ahead(2), and the hero then walks on into ahead(3). Three stars against level 3 shows
// that a tie goes to the hero.
TEST_F(CombatTest, SwordKillOfTheLastEnemyCompletesAtOnceWhileTheHeroWalksIntoItsCell) {
  start(" H . . E . #", kEnemy3, 3, WeaponType::Sword);
  ASSERT_EQ(manager().numEnemies(), 1);
  engine::Handle<engine::GameObject> foe(&enemy().gameObject());
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return manager().gameState() == GameState::Completed; }));
  EXPECT_FALSE(enemy().isAlive);
  EXPECT_EQ(manager().numEnemies(), 0);
  EXPECT_EQ(rig.hero().heroState, HeroState::Moving) << "the victory check does not wait for the slide";
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), ahead(2)))
      << "struck from the cell in front";
  EXPECT_EQ(events.count(GameEvent::LEVEL_COMPLETE), 1);

  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 2));
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), ahead(3)));
  // The body stays until its death animation reports back, so the handle is checked after that
  // time and not at the kill.
  rig.world.stepSeconds(EnemyPlaceholderModel::DIE_CALLBACK);
  EXPECT_FALSE(foe) << "removed when its death is over";
}

TEST_F(CombatTest, SwordBlowLandsAfterTheSwingDelay) {
  start(" H . E . . #", kEnemy3, 3, WeaponType::Sword);
  rig.swipe(MovingDirection::Right);
  // The slide to the cell in front, then the swing.
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroModel->playingState() == "AttackSword"; }, 1));
  // The two steps check 0.05 seconds before and 0.05 seconds after the expected hit, counted from
  // the start of the swing.
  rig.world.stepSeconds(HeroModelAssets::H1_SWORD_HIT_DELAY - 0.05f);
  EXPECT_TRUE(enemy().isAlive);
  rig.world.stepSeconds(0.1f);
  EXPECT_FALSE(enemy().isAlive);
}

// Two stars against level 3 loses. The hero stays in the cell it struck from, and the popup is
// still closed 1.9 seconds after the failure but open at 2.1.
TEST_F(CombatTest, StrongerEnemyStrikesBackAfterASwordBlowAndTheFailurePopupFollowsTwoSecondsLater) {
  start(" H . . E . #", kEnemy3, 2, WeaponType::Sword);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return manager().gameState() == GameState::Failed; }));
  EXPECT_TRUE(enemy().isAlive);
  EXPECT_EQ(enemy().enemyModel->playingState(), "HitBack");
  EXPECT_EQ(rig.hero().heroModel->playingState(), "Die");
  EXPECT_EQ(rig.hero().heroState, HeroState::Defeated);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), ahead(2)));
  rig.world.stepSeconds(1.9f);
  EXPECT_FALSE(StageRig::popupOpen("PopupFailure"));
  rig.world.stepSeconds(0.2f);
  EXPECT_TRUE(StageRig::popupOpen("PopupFailure"));
}

TEST_F(CombatTest, ArrowKillsAnEqualEnemyAndTheHeroStaysWhereItStood) {
  start(" H . . E . #", kEnemy3, 3, WeaponType::Bow);
  // Taken before the shot, because the bow must not move the hero, unlike the sword, which ends in
  // the enemy's cell.
  const engine::Vec3 start = rig.hero().transform().position();
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return manager().gameState() == GameState::Completed; }, 3));
  EXPECT_FALSE(enemy().isAlive);
  EXPECT_EQ(rig.hero().heroState, HeroState::Idle);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), start));
}

TEST_F(CombatTest, StrongerEnemyChargesAfterAnArrowStopsBeforeTheHeroAndStrikes) {
  start(" H . . E . #", kEnemy3, 2, WeaponType::Bow);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return manager().gameState() == GameState::Failed; }, 6));
  EXPECT_TRUE(enemy().isAlive);
  // The enemy comes from column 4 and halts in column 2, one cell from the hero, which still
  // stands where it shot from.
  EXPECT_TRUE(engine::nearlyEqual(enemy().transform().position(), ahead(1), 1e-3f))
      << "halts in front of the hero";
  EXPECT_EQ(enemy().enemyModel->playingState(), "Attack");
  EXPECT_EQ(rig.hero().heroState, HeroState::Defeated);
}

// The same losing odds as in the test before, 2 stars against level 3, but the hole in column 3
// lies on the enemy's way to the hero. The charge that would have lost the stage wins it.
TEST_F(CombatTest, ChargingEnemyThatRunsIntoAHoleCountsAsKilledAndWinsTheStage) {
  start(" H . _ E . #", kEnemy3, 2, WeaponType::Bow);
  engine::Handle<engine::GameObject> foe(&enemy().gameObject());
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return manager().gameState() == GameState::Completed; }, 6));
  EXPECT_EQ(manager().numEnemies(), 0);
  EXPECT_EQ(rig.hero().heroState, HeroState::Idle);
  rig.world.stepFrames(1);
  EXPECT_FALSE(foe) << "an enemy that ran off the board is destroyed";
}

TEST_F(CombatTest, ArrowIntoAWallBeforeTheEnemyLeavesBothAsTheyWere) {
  start(" H . _ . # E .", kEnemy3, 0, WeaponType::Bow);
  rig.hold(MovingDirection::Right);
  // The aim and the flight follow different rules: the marker finds the enemy beyond the wall,
  // while the arrow stops at the wall. With 0 stars against level 3 a hit would have set off a
  // charge.
  ASSERT_TRUE(rig.hero().markerData.targetObject) << "the bow looks past the hole and the wall";
  rig.release();
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 3));
  EXPECT_TRUE(enemy().isAlive);
  EXPECT_EQ(manager().gameState(), GameState::Playing);
  EXPECT_EQ(enemy().enemyModel->playCount(), 0) << "no panic, no charge";
}

TEST_F(CombatTest, PickingUpAWeaponAddsItsStarsAndSelectsIt) {
  start(" H . W . #", "[weapon W]\nstars = 4\nweaponType = Bow\n", 1, WeaponType::Sword);
  // The pickup and its star row are separate objects, so each gets its own handle, and the
  // position is saved now because the pickup will be gone when the effects are counted.
  engine::Handle<engine::GameObject> pickup(rig.world.find("Weapon W"));
  engine::Handle<engine::GameObject> pickupRow(&pickup->getComponent<Weapon>()->starCounter->gameObject());
  const engine::Vec3 at = pickup->transform().position();
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return !pickup; }, 1));
  EXPECT_EQ(manager().heroStars(), 5);
  EXPECT_EQ(manager().currentWeapon(), WeaponType::Bow);
  EXPECT_EQ(manager().listWeapons(), (std::vector<WeaponType>{WeaponType::Sword, WeaponType::Bow}));
  EXPECT_EQ(events.count(GameEvent::WEAPON_SWITCHED), 1);
  EXPECT_EQ(rig.hero().heroModel->shownWeapon(), WeaponType::Bow);
  EXPECT_EQ(rig.hero().starCounter->visibleStars(), 5);
  EXPECT_FALSE(pickupRow) << "the pickup's star row goes with it";
  int effects = 0;
  bool atPickup = false;
  for (engine::GameObject* go : rig.world.allObjects()) {
    if (go->name() != "FxCollectStar") continue;
    ++effects;
    atPickup = atPickup || engine::nearlyEqual(go->transform().position(), at);
  }
  EXPECT_EQ(effects, 2) << "one at the star row, one where the pickup was";
  EXPECT_TRUE(atPickup);
}

// The stars are added, 0 + 1 = 1, but the sword is held and selected already, so the list stays
// the same and no switch is reported.
TEST_F(CombatTest, PickingUpTheWeaponAlreadySelectedRaisesNoEvent) {
  start(" H . W . #", "[weapon W]\nstars = 1\nweaponType = Sword\n", 0, WeaponType::Sword);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return manager().heroStars() == 1; }, 1));
  EXPECT_EQ(events.count(GameEvent::WEAPON_SWITCHED), 0);
  EXPECT_EQ(manager().listWeapons(), std::vector<WeaponType>{WeaponType::Sword});
}

// The lower row is row 1: the hero stands at 3,2 between levers at 1,2 and 5,2, and the enemy
// stands on the trapdoor at 3,1, walled in. At level 9 it is far beyond the hero and is never
// fought. Both levers name the same target.
const std::string kTwoLeverBoard =
    "[board]\nduration = 60\nbackgroundColor = #314D79\n\n[grid]\n"
    "+ + + + + +\n Q . H . M\n+ + + + + +\n # # E # #\n+ + + + + +\n\n"
    "[hero H]\n\n[enemy E]\nkind = e1\nlevel = 9\nfacing = up\n\n"
    "[lever Q]\ntarget = T\n\n[lever M]\ntarget = T\n\n"
    "[trapdoor T]\ncell = 3,1\ndestroyToo = E\nboomAndWather = true\n\n"
    "[step 1]\nbefore = move left 2\nmarkers = 1,2\n";

TEST_F(CombatTest, TrapdoorWithTwoLeversDropsTheLastEnemyOnTheSecondPullAndWins) {
  rig.withInterface();
  rig.addBoard(kStage, kTwoLeverBoard);
  rig.play(kStage);
  engine::Handle<Enemy> foe(&enemy());
  rig.swipe(MovingDirection::Left);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 1));
  // One more frame after the hero comes to rest gives the lever time to act, so the enemy being
  // alive is not just a check made too early.
  rig.world.stepFrames(1);
  EXPECT_TRUE(foe->isAlive) << "one of two levers opens nothing";
  EXPECT_EQ(manager().gameState(), GameState::Playing);

  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return manager().gameState() == GameState::Completed; }, 1));
  ASSERT_TRUE(foe) << "dropped through the trapdoor, not destroyed";
  EXPECT_FALSE(foe->isAlive);
  // The enemy is switched off but not destroyed, which is why the handle still holds while the
  // controller already counts it as beaten.
  EXPECT_FALSE(foe->gameObject().activeSelf());
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), rig.cell(5, 2)));
}

// The lever is in column 2, the block in column 3 and the wall in column 6. While the block sinks,
// a plan to the right ends on the lever's own cell, ahead(1). After 1.1 seconds the way is open up
// to column 5, which is ahead(4).
TEST_F(CombatTest, SinkingBlockStopsAPlanDuringItsSecondAndLetsOneThroughAfterwards) {
  // The enemy behind the far wall keeps the stage going after the pull.
  start(" H L B . . # E", "[lever L]\ntarget = B\n\n[block B]\n\n" + kEnemy3, 0, WeaponType::Sword);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 1));
  rig.world.stepFrames(1);
  rig.hold(MovingDirection::Right);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().markerData.targetPoint, ahead(1)))
      << "still a wall while sinking";
  // Dragging back to no direction before letting go cancels the plan, so the hero is still on the
  // lever for the second look.
  rig.drag(MovingDirection::None);
  rig.release();
  rig.world.stepSeconds(1.1f);
  rig.hold(MovingDirection::Right);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().markerData.targetPoint, ahead(4)))
      << "sunk: floor up to the wall";
}

}  // namespace
