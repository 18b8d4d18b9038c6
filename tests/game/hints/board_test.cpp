// The hint that a board file describes, as the board hooks build it: the controller, each step's
// before-action and after-conditions, and the marker sprites lying on their cells.

#include <gtest/gtest.h>

#include <string>

#include "board/BoardParser.h"
#include "enemies/Enemy.h"
#include "engine/core/World.h"
#include "hints/HintController.h"
#include "hints/HintStep.h"
#include "stage/StageMap.h"
#include "stage/board/BoardLoader.h"
#include "stage_ui/GameScene.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

// Loads a board file in two ways and compares the results: the parser's plain data gives the
// expected cells and counts, and the loader, with the game's board hooks, gives the object tree.
// The first test inspects the detached tree itself. The others instantiate it into the world and
// reach the copy through HintController::instance, because references and marker poses matter on
// the board that is played.
class HintBoardTest : public ::testing::Test {
 protected:
  // Fills text, data and tree from one fixture and must run first in a test. The loader is given
  // the same text as the parser, so any difference between data and tree comes from building the
  // objects.
  void load(const std::string& fixture) {
    text = testsupport::readFixture("boards/" + fixture + ".board");
    auto parsed = BoardParser::parse(text, fixture);
    ASSERT_TRUE(parsed) << parsed.error;
    data = *parsed.board;
    std::string error;
    tree = BoardLoader(GameScene::boardHooks()).load(text, fixture, error);
    ASSERT_TRUE(tree) << error;
  }

  testsupport::LogCapture quiet;
  engine::World world;
  std::string text;
  BoardData data;
  std::unique_ptr<engine::GameObject> tree;
};

TEST_F(HintBoardTest, EveryStepOfTheFileBecomesAHintStep) {
  load("pickups");
  engine::Transform* hintTransform = tree->transform().find("Hint");
  ASSERT_NE(hintTransform, nullptr);
  engine::GameObject* hintObject = &hintTransform->gameObject();
  ASSERT_NE(hintObject->getComponent<HintController>(), nullptr);
  // The true argument includes inactive objects, so steps are found whether or not they are
  // switched on.
  const auto steps = hintObject->getComponentsInChildren<HintStep>(true);
  ASSERT_EQ(steps.size(), data.hintSteps.size());

  struct Expected {
    HintActionBefore::Type type;
    HintActionBefore::Forward forward;
    float distance;
    HintActionAfter::Type after;
  };
  using T = HintActionBefore::Type;
  using F = HintActionBefore::Forward;
  using A = HintActionAfter::Type;
  // One row for each step of the "pickups" fixture, in file order; editing the hint there means
  // editing this table. Distances are in world units with cells of 5, so 10 is two cells and 30 is
  // six.
  const std::vector<Expected> expected = {
      {T::Move, F::Right, 10, A::Move},
      {T::Move, F::Right, 10, A::Move},
      {T::AttackSword, F::Right, 10, A::KillEnemy},
      {T::Move, F::Down, 10, A::Move},
      {T::AttackBow, F::Left, 30, A::KillEnemy},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const HintStep& step = *steps[i];
    EXPECT_EQ(step.actionBefore.type, expected[i].type) << "step " << i + 1;
    EXPECT_EQ(step.actionBefore.forward, expected[i].forward) << "step " << i + 1;
    EXPECT_FLOAT_EQ(step.actionBefore.distance, expected[i].distance) << "step " << i + 1;
    ASSERT_EQ(step.listActionAfter.size(), 1u) << "step " << i + 1;
    EXPECT_EQ(step.listActionAfter[0].type, expected[i].after) << "step " << i + 1;
  }
}

TEST_F(HintBoardTest, AfterConditionsPointAtTheBoardsOwnObjectsInEveryCopy) {
  load("pickups");
  engine::GameObject& board = world.instantiate(*tree);
  HintController* hint = HintController::instance;
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->gameObject().transform().isChildOf(board.transform()));

  const HintStep& move = *hint->listSteps[0];
  // The target must lie under the instantiated board. A reference still pointing into the template
  // tree would have the right cell but fail the isChildOf() check.
  const engine::Transform* target = move.listActionAfter[0].moveTarget.get();
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->isChildOf(board.transform()));
  EXPECT_TRUE(StageMap::isSamePoint(target->position(), data.cellCenter({3, 4})));

  // Index 2 is the sword step, the first in the file that ends with a kill.
  const HintStep& kill = *hint->listSteps[2];
  const Enemy* goblin = kill.listActionAfter[0].enemyToKill.get();
  ASSERT_NE(goblin, nullptr);
  EXPECT_EQ(goblin->gameObject().name(), "Enemy G");
  EXPECT_TRUE(goblin->transform().isChildOf(board.transform()));
}

TEST_F(HintBoardTest, MarkersLieFlatOnTheirCellsPointingAlongTheStep) {
  load("pickups");
  world.instantiate(*tree);
  HintController* hint = HintController::instance;
  hint->startHint();
  for (size_t i = 0; i < hint->listSteps.size(); ++i) {
    // Steps other than the current one are still inactive after startHint(), so each is switched
    // on by hand before its sprites are read.
    hint->listSteps[i]->gameObject().setActive(true);
    const HintStep& step = *hint->listSteps[i];
    ASSERT_EQ(step.sprites.size(), data.hintSteps[i].markers.size()) << "step " << i + 1;
    for (size_t m = 0; m < step.sprites.size(); ++m) {
      const engine::Transform& sprite = step.sprites[m]->transform();
      EXPECT_TRUE(StageMap::isSamePoint(sprite.position(), data.cellCenter(data.hintSteps[i].markers[m])));
      // The sprite's face (its -z) looks up at the camera; its top (+y) points along the swipe.
      const engine::Vec3 face = sprite.rotation() * engine::Vec3(0, 0, -1);
      const engine::Vec3 top = sprite.rotation() * engine::Vec3(0, 1, 0);
      // A face with y = 1 means the sprite lies flat, so its top has to be horizontal. For a step
      // to the right the top is then (1, 0, 0).
      EXPECT_NEAR(face.y, 1.0f, 1e-4f) << "step " << i + 1;
      EXPECT_NEAR(top.x, step.actionBeforeForwardVector.x, 1e-4f) << "step " << i + 1;
      EXPECT_NEAR(top.z, step.actionBeforeForwardVector.z, 1e-4f) << "step " << i + 1;
    }
  }
}

}  // namespace
