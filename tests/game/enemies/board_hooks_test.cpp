// The enemy and lever hooks on real board files: every component on the object the code expects,
// every reference pointing into the board that was instantiated, and the levers working.

#include <gtest/gtest.h>

#include <string>

#include "TestStage.h"
#include "enemies/EnemyBoardHooks.h"
#include "stage/board/BoardLoader.h"
#include "stage/levers/LeverBlock.h"
#include "stage/levers/LeverBoardHooks.h"
#include "stage/levers/LeverPlane.h"
#include "stage/levers/LeverSwitcher.h"
#include "stage/levers/ScaleZfromZero.h"
#include "stage/levers/Water.h"
#include "support/TestPaths.h"

namespace {

using engine::GameObject;

// Loads fixture boards through a BoardLoader that carries the enemy and lever hooks, puts copies
// of them in a test world and checks the result object by object. SetUp installs the hooks and
// registers the loader before a test body asks for a board, so the load already runs with them.
// The tests step a frame before they read counts, and they reach objects by path from a board's
// own root, which keeps two copies of one file apart.
class HookedBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.world.resources().setAssetRoot(testsupport::fixturesDir());
    BoardLoader loader;
    EnemyBoardHooks::install(loader.hooks());
    LeverBoardHooks::install(loader.hooks());
    // The loader is a local that ends with SetUp, while boards are loaded later from the test
    // bodies, so registration has to leave the resources able to work without it. Both installs
    // come first so that the hooks are in place when it registers.
    loader.registerWith(stage.world.resources());
  }

  /// A copy of a fixture board in the world.
  GameObject& instantiate(const std::string& name) {
    const GameObject* board = stage.world.resources().load("boards/" + name);
    EXPECT_NE(board, nullptr) << stage.world.resources().lastError("boards/" + name);
    return stage.world.instantiate(*board);
  }

  // The path starts below the given root, as in "Enemies/Enemy E". The result refers to the object
  // itself, so callers can compare addresses to prove where a component's reference points.
  static GameObject& find(GameObject& root, const std::string& path) {
    engine::Transform* t = root.transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }

  enemytest::TestStage stage;
};

TEST_F(HookedBoard, LeverBoardIsWiredInsideTheCopy) {
  GameObject& board = instantiate("levers");
  stage.world.stepFrames(1);
  EXPECT_EQ(stage.liveEnemies(), 2);

  GameObject& enemyE = find(board, "Enemies/Enemy E");
  GameObject& weaponW = find(board, "Weapons/Weapon W");
  auto* trapdoorT = find(board, "Trapdoors/Trapdoor T").getComponent<LeverPlane>();
  auto* trapdoorU = find(board, "Trapdoors/Trapdoor U").getComponent<LeverPlane>();
  auto* block = find(board, "Blocks/Block B").getComponent<LeverBlock>();
  ASSERT_TRUE(trapdoorT && trapdoorU && block);

  // Trapdoor T waits for two levers, Q and M, which the later tests pull; trapdoor U and the block
  // wait for one each.
  EXPECT_EQ(trapdoorT->switchersLeft(), 2);
  EXPECT_EQ(trapdoorT->destroyToo.get(), &enemyE);
  EXPECT_TRUE(trapdoorT->boomAndWather);
  EXPECT_EQ(trapdoorT->breakedPlane.get(), &find(board, "Trapdoors/Trapdoor T broken"));
  EXPECT_FALSE(trapdoorT->breakedPlane->activeSelf());
  EXPECT_EQ(trapdoorU->switchersLeft(), 1);
  EXPECT_EQ(trapdoorU->destroyToo.get(), &weaponW);
  EXPECT_FALSE(trapdoorU->boomAndWather);
  EXPECT_EQ(block->switchersLeft(), 1);
  ASSERT_TRUE(block->blockCollider);
  EXPECT_EQ(&block->blockCollider->gameObject(), &block->gameObject());

  auto* leverQ = find(board, "Levers/Lever Q").getComponent<LeverSwitcher>();
  ASSERT_NE(leverQ, nullptr);
  EXPECT_EQ(leverQ->leverTarget.get(), trapdoorT) << "the copy's lever works the copy's trapdoor";
  ASSERT_TRUE(leverQ->mesh);
  EXPECT_TRUE(leverQ->mesh->gameObject().transform().isChildOf(leverQ->transform()));

  auto* enemy = enemyE.getComponent<Enemy>();
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->level, 5);
  ASSERT_TRUE(enemy->enemyModel);
  EXPECT_TRUE(enemy->enemyModel->transform().isChildOf(enemyE.transform()));
  EXPECT_NE(find(board, "Decorations/Water").getComponent<Water>(), nullptr);
}

// Both copies exist before the counts are read, so levers that had joined the wrong copy's
// trapdoor would show up as something like 4 and 0 instead of 2 and 2.
TEST_F(HookedBoard, TwoCopiesCountTheirOwnLevers) {
  GameObject& first = instantiate("levers");
  GameObject& second = instantiate("levers");
  stage.world.stepFrames(1);
  for (GameObject* board : {&first, &second})
    EXPECT_EQ(find(*board, "Trapdoors/Trapdoor T").getComponent<LeverPlane>()->switchersLeft(), 2);
  find(first, "Levers/Lever Q").getComponent<LeverSwitcher>()->doLever();
  find(first, "Levers/Lever M").getComponent<LeverSwitcher>()->doLever();
  EXPECT_FALSE(find(first, "Trapdoors/Trapdoor T").activeSelf());
  EXPECT_TRUE(find(second, "Trapdoors/Trapdoor T").activeSelf());
}

TEST_F(HookedBoard, BothLeversDropTheEnemyAndTheBlockSinks) {
  GameObject& board = instantiate("levers");
  stage.world.stepFrames(1);
  GameObject& enemyE = find(board, "Enemies/Enemy E");

  find(board, "Levers/Lever Q").getComponent<LeverSwitcher>()->doLever();
  EXPECT_TRUE(enemyE.activeSelf());
  EXPECT_EQ(stage.liveEnemies(), 2);
  find(board, "Levers/Lever M").getComponent<LeverSwitcher>()->doLever();
  EXPECT_FALSE(enemyE.activeSelf());
  EXPECT_EQ(stage.liveEnemies(), 1);
  EXPECT_EQ(stage.fallEffects(), 2);

  GameObject& block = find(board, "Blocks/Block B");
  find(board, "Levers/Lever L").getComponent<LeverSwitcher>()->doLever();
  stage.world.stepSeconds(0.5f);
  // The block still carries the wall tag 0.5 s after the pull and has lost it by 1.1 s, so the
  // change must fall between the two.
  EXPECT_TRUE(block.compareTag(Constant::TAG_WALL));
  stage.world.stepSeconds(0.6f);
  EXPECT_TRUE(block.compareTag(Constant::UNTAGGED));
}

TEST_F(HookedBoard, BossBoardGivesTheCornerEnemyTheBossRulesAndThePulse) {
  GameObject& board = instantiate("boss");
  stage.world.stepFrames(1);
  GameObject& x = find(board, "Enemies/Enemy X");
  auto* boss = x.getComponent<EnemyBoss>();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->level, 1);
  // The boss joins the same live count as ordinary enemies, and it is the one enemy on this board.
  EXPECT_EQ(stage.liveEnemies(), 1);
  ASSERT_TRUE(boss->enemyModel);
  EXPECT_FLOAT_EQ(boss->enemyModel->transform().localScale().x, 2.0f);

  auto* pulse = find(board, "Decorations/Pulse glow").getComponent<ScaleZfromZero>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_FLOAT_EQ(pulse->scale, 1.25f);
  EXPECT_FLOAT_EQ(pulse->zoomSpeed, 0.5f);
  EXPECT_FLOAT_EQ(pulse->startSpeed, 0.3f);
  EXPECT_LT(pulse->transform().localScale().x, 0.05f) << "it grows from nothing";
}

}  // namespace
