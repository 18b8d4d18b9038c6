// Levers and what they work: trapdoors with one and two levers, what a trapdoor drops, and the
// sinking block during and after its second.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestStage.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "stage/levers/LeverBlock.h"
#include "stage/levers/LeverPlane.h"
#include "stage/levers/LeverSwitcher.h"

namespace {

using enemytest::cellAt;
using enemytest::TestStage;
using engine::GameObject;
using engine::Vec3;

// Wires levers to a trapdoor or a sinking block, pulls them by hand and checks what became of the
// target. The stage helpers create the pieces and set their fields in code. A test places its
// whole scene first, then steps the world by a frame so the target can settle how many levers work
// it, and after that calls doLever(). Results are read from the objects' own state, and through
// downward rays and the enemies' planner, which tell floor, wall and hole apart.
class LeverStage : public TestStage {
 public:
  /// A trapdoor on a cell: its floor piece (active) and its broken look (inactive) beside it.
  LeverPlane& trapdoor(int col, int row, bool boomAndWather = false) {
    // The broken look gets no collider. When it replaces the plane, a ray still passes through the
    // cell, which is what makes an open trapdoor count as a hole.
    GameObject& broken = world.createObject("Trapdoor broken");
    broken.transform().setPosition(cellAt(float(col), float(row)));
    broken.setActive(false);
    GameObject& plane = world.createObject("Trapdoor");
    plane.transform().setPosition(cellAt(float(col), float(row)));
    auto& box = plane.addComponent<engine::BoxCollider>();
    // The box spans y from -2 to 0 relative to the object, so its top face is level with the
    // object's origin and the closed trapdoor can be walked on like floor.
    box.setCenter({0, -1, 0});
    box.setSize({5, 2, 5});
    LeverPlane& trapdoor = plane.addComponent<LeverPlane>();
    trapdoor.breakedPlane.reset(&broken);
    trapdoor.boomAndWather = boomAndWather;
    return trapdoor;
  }
  /// A sinking block on a cell, tagged "Wall".
  LeverBlock& block(int col, int row) {
    GameObject& go = world.createObject("Block");
    go.setTag(std::string(Constant::TAG_WALL));
    go.transform().setPosition(cellAt(float(col), float(row)));
    auto& box = go.addComponent<engine::BoxCollider>();
    // Centre 2.5 and height 5 put the box from 0 to 5 above the origin. Once the block has sunk by
    // 5 the box spans -5 to 0, and its top has become floor height.
    box.setCenter({0, 2.5f, 0});
    box.setSize({5, 5, 5});
    LeverBlock& block = go.addComponent<LeverBlock>();
    // The block is handed its own collider here, so this field and the component on the object
    // refer to the same box.
    block.blockCollider.reset(&box);
    return block;
  }
  /// A lever on a cell working `target`, with a mesh in the unpulled look.
  LeverSwitcher& lever(int col, int row, LeverTarget& target) {
    GameObject& go = world.createObject("Lever");
    go.setTag(std::string(Constant::TAG_LEVER));
    go.transform().setPosition(cellAt(float(col), float(row)));
    // The object stays inactive while its materials, mesh and target are filled in. The switcher
    // therefore first becomes active with all its fields set, and not half wired.
    go.setActive(false);
    auto& lever = go.addComponent<LeverSwitcher>();
    lever.turnedOffMaterial = engine::makeMaterial(engine::Color::hex(0xFF0000));
    lever.turnedOnMaterial = engine::makeMaterial(engine::Color::hex(0x00FF00));
    auto& mesh = go.createChild("Handle").addComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder,
                                                                             lever.turnedOffMaterial);
    lever.mesh.reset(&mesh);
    lever.leverTarget.reset(&target);
    go.setActive(true);
    return lever;
  }
  /// What a ray straight down through a cell's centre meets first, or nullptr for a hole.
  GameObject* floorAt(int col, int row) const {
    // The ray starts 20 above the cell and is 30 long, so it ends 10 below it. That is deep enough
    // to meet the trapdoor's box, and a miss means there is nothing to stand on.
    auto hit = engine::raycast(cellAt(float(col), float(row)) + Vec3{0, 20, 0}, Vec3::down(), 30);
    return hit ? &hit->collider->gameObject() : nullptr;
  }
};

TEST(Trapdoor, OpensOnItsOneLeverAndLeavesAHole) {
  LeverStage stage;
  LeverPlane& trapdoor = stage.trapdoor(1, 0);
  GameObject& plane = trapdoor.gameObject();
  GameObject* broken = trapdoor.breakedPlane.get();
  LeverSwitcher& lever = stage.lever(0, 0, trapdoor);
  // This frame has to run before the count is read or the lever is pulled, and the lever must
  // already exist by then: a trapdoor that finds no lever opens during its first frame.
  stage.world.stepFrames(1);
  EXPECT_EQ(trapdoor.switchersLeft(), 1);
  EXPECT_TRUE(plane.activeSelf());
  EXPECT_FALSE(broken->activeSelf());
  EXPECT_EQ(stage.floorAt(1, 0), &plane);

  lever.doLever();
  // No frame is stepped after the pull, so the swap of plane and broken look, and the loss of the
  // floor collider, must all happen inside doLever().
  EXPECT_FALSE(plane.activeSelf());
  EXPECT_TRUE(broken->activeSelf());
  EXPECT_EQ(stage.floorAt(1, 0), nullptr) << "the open trapdoor reads as a hole";
}

TEST(Trapdoor, WithTwoLeversStaysClosedUntilTheSecondPull) {
  LeverStage stage;
  LeverPlane& trapdoor = stage.trapdoor(2, 0);
  LeverSwitcher& first = stage.lever(0, 0, trapdoor);
  LeverSwitcher& second = stage.lever(4, 0, trapdoor);
  stage.world.stepFrames(1);
  EXPECT_EQ(trapdoor.switchersLeft(), 2);

  first.doLever();
  EXPECT_TRUE(trapdoor.gameObject().activeSelf());
  // The count goes 2, 1 and then stays at 1. If the trapdoor counted pulls instead of levers, this
  // repeat would bring it to 0 and open it too early.
  first.doLever();
  EXPECT_TRUE(trapdoor.gameObject().activeSelf()) << "the same lever twice counts once";
  EXPECT_EQ(trapdoor.switchersLeft(), 1);

  second.doLever();
  EXPECT_FALSE(trapdoor.gameObject().activeSelf());
  EXPECT_TRUE(trapdoor.breakedPlane->activeSelf());
  EXPECT_EQ(trapdoor.switchersLeft(), 0);
}

TEST(Trapdoor, WithoutALeverStartsOpen) {
  LeverStage stage;
  LeverPlane& trapdoor = stage.trapdoor(0, 0);
  GameObject& plane = trapdoor.gameObject();
  GameObject* broken = trapdoor.breakedPlane.get();
  // With no lever to wait for, the count is zero from the start, and a single frame is enough for
  // the trapdoor to open by itself.
  stage.world.stepFrames(1);
  EXPECT_FALSE(plane.activeSelf());
  EXPECT_TRUE(broken->activeSelf());
  EXPECT_EQ(stage.floorAt(0, 0), nullptr);
}

TEST(Lever, PullShowsItsOnLookAndTurnsItHalfRoundOnce) {
  LeverStage stage;
  LeverPlane& trapdoor = stage.trapdoor(1, 0);
  stage.lever(3, 0, trapdoor);  // keeps the trapdoor closed after the pull below
  LeverSwitcher& lever = stage.lever(0, 0, trapdoor);
  // A starting angle other than zero shows that the half turn is added to the lever's own
  // rotation: 30 + 180 = 210 degrees.
  lever.transform().setEulerAngles({0, 30, 0});
  stage.world.stepFrames(1);
  const engine::Quat before = lever.transform().rotation();

  lever.doLever();
  EXPECT_TRUE(lever.turnedOn());
  EXPECT_EQ(lever.mesh->sharedMaterial(), lever.turnedOnMaterial);
  EXPECT_TRUE(engine::sameRotation(lever.transform().rotation(), engine::Quat::euler(0, 210, 0)));

  // A second half turn would take 210 to 390 degrees, which is 30 again. Comparing with the pulled
  // rotation therefore catches a lever that turns back on its second pull.
  const engine::Quat pulled = lever.transform().rotation();
  lever.doLever();
  EXPECT_TRUE(engine::sameRotation(lever.transform().rotation(), pulled)) << "a pulled lever stays as it is";
  EXPECT_FALSE(engine::sameRotation(pulled, before));
  // Two levers work this trapdoor and one of them was pulled twice, so 2 - 1 = 1 is left.
  EXPECT_EQ(trapdoor.switchersLeft(), 1);
}

TEST(Trapdoor, DropsALiveEnemyIntoTheWater) {
  // Both settings of the flag run the same scene on a fresh stage. The splash sound and the
  // enemy's fate must not depend on it; the number of fall effects does.
  for (bool splashEffect : {false, true}) {
    SCOPED_TRACE(splashEffect ? "boomAndWather" : "no boomAndWather");
    LeverStage stage;
    engine::AudioSource& voice = stage.soundServiceWithSplash();
    LeverPlane& trapdoor = stage.trapdoor(2, 0, splashEffect);
    Enemy& victim = stage.enemy(2, 0, 7);
    stage.ground(4, 0);
    // A second enemy on solid ground stays alive, so the live count drops from 2 to 1 and shows
    // that the trapdoor took its own load and nobody else.
    stage.enemy(4, 0, 1);
    trapdoor.destroyToo.reset(&victim.gameObject());
    LeverSwitcher& lever = stage.lever(0, 0, trapdoor);
    // The handle turns false if the object is destroyed, so it can tell a destroyed enemy from a
    // deactivated one after the fall.
    engine::Handle<GameObject> body(&victim.gameObject());
    stage.world.stepFrames(1);
    ASSERT_EQ(stage.liveEnemies(), 2);

    lever.doLever();
    EXPECT_EQ(stage.liveEnemies(), 1);
    EXPECT_FALSE(victim.isAlive);
    EXPECT_TRUE(voice.isPlaying()) << "the splash";
    EXPECT_FALSE(trapdoor.destroyToo) << "a trapdoor drops its load once";
    // The count, the flag and the sound were checked straight after the pull. This second gives
    // the fall time to finish before the body and the effects are looked at.
    stage.world.stepSeconds(1);
    ASSERT_TRUE(body) << "deactivated, not destroyed";
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(stage.deathEffects(), 0);
    // The enemy's own fall effect, and with boomAndWather one more at the trapdoor.
    EXPECT_EQ(stage.fallEffects(), splashEffect ? 2 : 1);
    for (Vec3 at : stage.fallEffectPositions()) EXPECT_TRUE(engine::nearlyEqual(at, cellAt(2, 0)));
  }
}

TEST(Trapdoor, DroppingTheLastEnemyEmptiesTheLiveCount) {
  LeverStage stage;
  LeverPlane& trapdoor = stage.trapdoor(1, 0, true);
  Enemy& victim = stage.enemy(1, 0, 7);
  trapdoor.destroyToo.reset(&victim.gameObject());
  LeverSwitcher& lever = stage.lever(0, 0, trapdoor);
  stage.world.stepFrames(1);
  ASSERT_EQ(stage.liveEnemies(), 1);
  ASSERT_FALSE(stage.manager().isDefeatedAllEnemies());
  // The result is read without stepping a frame, so the drop must lower the live count during the
  // pull itself and not when the fall ends.
  lever.doLever();
  EXPECT_TRUE(stage.manager().isDefeatedAllEnemies()) << "the hero's victory check right after the pull wins";
}

TEST(Trapdoor, DestroysAnyOtherObjectWithoutASplash) {
  for (bool splashEffect : {false, true}) {
    SCOPED_TRACE(splashEffect ? "boomAndWather" : "no boomAndWather");
    LeverStage stage;
    engine::AudioSource& voice = stage.soundServiceWithSplash();
    LeverPlane& trapdoor = stage.trapdoor(1, 0, splashEffect);
    GameObject& pickup = stage.world.createObject("Weapon");
    pickup.setTag(std::string(Constant::TAG_WEAPON));
    pickup.transform().setPosition(cellAt(1, 0));
    trapdoor.destroyToo.reset(&pickup);
    LeverSwitcher& lever = stage.lever(0, 0, trapdoor);
    engine::Handle<GameObject> load(&pickup);
    stage.world.stepFrames(1);

    lever.doLever();
    EXPECT_FALSE(voice.isPlaying());
    // Destruction takes effect as the world steps, so the handle is read one frame after the pull.
    stage.world.stepFrames(1);
    EXPECT_FALSE(load);
    // An object that is not an enemy brings no fall effect of its own, which leaves the
    // trapdoor's: one with the flag, none without.
    EXPECT_EQ(stage.fallEffects(), splashEffect ? 1 : 0);
  }
}

TEST(Trapdoor, OpenTrapdoorTurnsAChargeIntoAFall) {
  LeverStage stage;
  stage.groundColumn(0, 0, 1);
  // The trapdoor fills the gap at row 2 between ground on rows 0 to 1 and 3 to 4, with a wall at
  // row 5. Closed, the charge runs to row 4, the last cell before the wall; open, it ends at row
  // 2.
  LeverPlane& trapdoor = stage.trapdoor(0, 2);
  stage.groundColumn(0, 3, 4);
  stage.wallBlock(0, 5);
  Enemy& enemy = stage.enemy(0, 0, 3, enemytest::FACE_UP);
  // The lever stands in another column, out of the way of the enemy's planning rays.
  LeverSwitcher& lever = stage.lever(3, 3, trapdoor);
  stage.world.stepFrames(1);
  const MovingMarkerData closed = enemy.findTargetPointForMoving();
  EXPECT_FALSE(closed.isDeadStep) << "closed, the trapdoor is floor";
  EXPECT_TRUE(engine::nearlyEqual(closed.targetPoint, cellAt(0, 4)));

  lever.doLever();
  const MovingMarkerData plan = enemy.findTargetPointForMoving();
  EXPECT_TRUE(plan.isDeadStep);
  EXPECT_TRUE(engine::nearlyEqual(plan.targetPoint, cellAt(0, 2)));
}

TEST(SinkingBlock, IsAWallDuringItsSecondAndFloorAfterIt) {
  LeverStage stage;
  stage.groundColumn(0, 0, 1);
  LeverBlock& block = stage.block(0, 2);
  stage.groundColumn(0, 3, 4);
  Enemy& enemy = stage.enemy(0, 0, 3, enemytest::FACE_UP);
  LeverSwitcher& lever = stage.lever(3, 3, block);
  stage.world.stepFrames(1);

  MovingMarkerData plan = enemy.findTargetPointForMoving();
  EXPECT_EQ(plan.targetObject.get(), &block.gameObject());

  lever.doLever();
  stage.world.stepSeconds(0.5f);
  EXPECT_TRUE(block.gameObject().compareTag(Constant::TAG_WALL));
  // After half of its second the block has sunk half of 5, which is 2.5. The tolerance of 0.2
  // leaves room for about two frames, since at 60 frames a second one frame moves it by 5 / 60, or
  // 0.08.
  EXPECT_NEAR(block.transform().position().y, -2.5f, 0.2f) << "sinks at an even pace";
  plan = enemy.findTargetPointForMoving();
  EXPECT_EQ(plan.targetObject.get(), &block.gameObject())
      << "a plan made while it sinks still stops before it";
  EXPECT_TRUE(engine::nearlyEqual(plan.targetPoint, cellAt(0, 1)));

  // Together with the first half second this makes 1.05 s, just past the end of the sinking, when
  // the tag is cleared and the block has come to rest.
  stage.world.stepSeconds(0.55f);
  EXPECT_TRUE(block.gameObject().compareTag(Constant::UNTAGGED));
  EXPECT_FLOAT_EQ(block.transform().position().y, -5.0f);
  plan = enemy.findTargetPointForMoving();
  EXPECT_EQ(plan.targetObject.get(), nullptr) << "a plan made afterwards passes over its top";
  EXPECT_TRUE(plan.isDeadStep) << "and runs on to the end of the column";
  // Rows 0 to 4 can now be crossed, with the block's top bridging row 2. No wall stands at row 5
  // here, so the plan ends there as a fall.
  EXPECT_TRUE(engine::nearlyEqual(plan.targetPoint, cellAt(0, 5)));
}

}  // namespace
