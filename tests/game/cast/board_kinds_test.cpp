// A board chooses each enemy's model by its `kind`: the five kind names and their older names
// e1 to e5 give the modelled kinds, a boss gets its kind's boss model, and any other kind the
// stand-in look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CastWorld.h"
#include "cast/enemies/EnemyPlaceholderModel.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBoardHooks.h"
#include "enemies/EnemyBoss.h"
#include "engine/anim/Animator.h"
#include "stage/board/BoardLoader.h"

namespace {

const char* const kBoard = R"([board]
duration = 60
backgroundColor = #314D79

[grid]
+ + + + + + +
 H . . . . .
+ + + + + + +
 . . . . . .
+ + + W + + +
 . . . . . .
+ + + + + + +
 A . B . C .
+ + + + + + +

[hero H]

[enemy A]
kind = skeleton
level = 1
facing = up

[enemy B]
kind = e2
level = 1
facing = up

[enemy C]
kind = goblin
level = 1
facing = up

[enemy W]
kind = werewolf
level = 2
facing = down

[step 1]
before = move right 1
markers = 2,4
)";

TEST(BoardEnemyKinds, EachEnemyWearsTheModelItsKindNames) {
  casttest::CastWorld cw;
  BoardLoader loader;
  EnemyBoardHooks::install(loader.hooks());
  std::string error;
  std::unique_ptr<engine::GameObject> board = loader.load(kBoard, "kinds.board", error);
  ASSERT_TRUE(board) << error;
  auto enemy = [&](const char* name) -> Enemy& {
    engine::Transform* t = board->transform().find(std::string("Enemies/") + name);
    EXPECT_NE(t, nullptr) << name;
    return *t->gameObject().getComponent<Enemy>();
  };
  EXPECT_NE(dynamic_cast<SkeletonModel*>(enemy("Enemy A").enemyModel.get()), nullptr);
  EXPECT_NE(dynamic_cast<MummyModel*>(enemy("Enemy B").enemyModel.get()), nullptr);
  Enemy& goblin = enemy("Enemy C");
  ASSERT_TRUE(goblin.enemyModel);
  EXPECT_EQ(goblin.enemyModel->animator->controller(), EnemyPlaceholderModel::controller());
  Enemy& boss = enemy("Enemy W");
  EXPECT_NE(dynamic_cast<EnemyBoss*>(&boss), nullptr);
  ASSERT_NE(dynamic_cast<WerewolfModel*>(boss.enemyModel.get()), nullptr);
  EXPECT_FLOAT_EQ(boss.enemyModel->transform().localScale().x, 2.0f) << "a boss fills its 2 x 2 block";
  for (const char* name : {"Enemy A", "Enemy B", "Enemy C", "Enemy W"})
    EXPECT_TRUE(enemy(name).enemyModel->transform().isChildOf(enemy(name).transform())) << name;

  // In play, every copy points at its own model, animator and voices.
  engine::GameObject& copy = cw.world.instantiate(*board);
  auto* skeleton = dynamic_cast<SkeletonModel*>(
      copy.transform().find("Enemies/Enemy A")->gameObject().getComponent<Enemy>()->enemyModel.get());
  ASSERT_NE(skeleton, nullptr);
  EXPECT_TRUE(skeleton->transform().isChildOf(copy.transform()));
  EXPECT_TRUE(skeleton->animator->transform().isChildOf(copy.transform()));
  EXPECT_TRUE(skeleton->deadSoundExt->transform().isChildOf(copy.transform()));
}

}  // namespace
