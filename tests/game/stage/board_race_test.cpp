// A reset (or a hint, which resets first) in the very frame in which the old board's attack would
// have killed its last enemy: the old board's arrow, charge and sword blow stop with it, nothing is
// counted off the new board, and the new stage plays on with its enemy alive and pays nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "engine/core/Time.h"
#include "progress/GameProgress.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "support/StageRig.h"

namespace {

using stagetest::corridor;
using stagetest::StageRig;

constexpr std::int32_t kStage = 201;
const std::string kEnemy3 = "[enemy E]\nkind = e1\nlevel = 3\nfacing = left\n";

struct Attack {
  const char* name;
  const char* cells;
  std::int32_t stars;
  WeaponType weapon;
};

const Attack kAttacks[] = {
    {"arrow kill", " H . . E . #", 3, WeaponType::Bow},
    {"charge fall", " H . _ E . #", 2, WeaponType::Bow},
    {"sword blow", " H . . E . #", 3, WeaponType::Sword},
};

/// Plays `attack` on a fresh stage; when `resetKey` is given, presses it so that it is read in the
/// frame `resetFrame`. Returns the frame in which the stage's last enemy left the count (0: never).
struct Outcome {
  long long killFrame = 0;
  GameState state = GameState::Waiting;
  std::int32_t numEnemies = -1;
  std::int32_t gold = -1;
  std::int32_t bestIndex = -1;
  bool enemyAlive = false;
};

Outcome play(const Attack& attack, engine::Key resetKey, long long resetFrame) {
  Outcome run;
  StageRig rig;
  rig.withInterface();
  rig.addBoard(kStage, corridor(attack.cells, kEnemy3));
  GameManager& manager = rig.play(kStage, attack.stars, {attack.weapon});
  // A hint must be affordable for the H key to reset.
  HintHelper::update(1);
  rig.swipe(MovingDirection::Right);
  for (int i = 0; i < 6 * 60; ++i) {
    if (resetFrame && rig.world.clock().frameCount + 1 == resetFrame)
      rig.world.input().injectKey(resetKey, true);
    rig.world.stepFrames(1);
    if (resetFrame && rig.world.clock().frameCount == resetFrame)
      rig.world.input().injectKey(resetKey, false);
    if (!run.killFrame && manager.numEnemies() <= 0) run.killFrame = rig.world.clock().frameCount;
    if (resetFrame && rig.world.clock().frameCount >= resetFrame + 180) break;
    if (!resetFrame && run.killFrame) break;
  }
  run.state = manager.gameState();
  run.numEnemies = manager.numEnemies();
  run.gold = GoldHelper::gold();
  run.bestIndex = GameProgress::bestCSIndex;
  if (engine::GameObject* e = rig.world.find("Enemy E"))
    if (Enemy* enemy = e->getComponent<Enemy>()) run.enemyAlive = enemy->isAlive && !e->isDestroyRequested();
  return run;
}

TEST(BoardRace, AResetInTheFrameOfTheKillLeavesTheNewBoardsEnemyStanding) {
  for (const Attack& attack : kAttacks) {
    for (engine::Key key : {engine::Key::R, engine::Key::H}) {
      SCOPED_TRACE(std::string(attack.name) + (key == engine::Key::R ? ", reset key" : ", hint key"));
      const Outcome alone = play(attack, engine::Key::R, 0);
      ASSERT_GT(alone.killFrame, 0) << "the attack kills the last enemy when nothing interferes";
      ASSERT_EQ(alone.state, GameState::Completed);

      const Outcome raced = play(attack, key, alone.killFrame);
      EXPECT_EQ(raced.numEnemies, 1) << "the new board's enemy is counted, and nothing else";
      EXPECT_TRUE(raced.enemyAlive);
      EXPECT_EQ(raced.gold, 0) << "no stage gold";
      EXPECT_EQ(raced.bestIndex, 101) << "no progress";
      EXPECT_NE(raced.state, GameState::Completed);
    }
  }
}

}  // namespace
