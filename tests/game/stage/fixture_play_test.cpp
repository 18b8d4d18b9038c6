// Plays every fixture board headless by its own hint: each step's swipe is released in turn, the
// hint follows the hero's actions step by step, and the last step wins the stage.
#include <gtest/gtest.h>

#include "hints/HintController.h"
#include "support/StageRig.h"
#include "support/TestPaths.h"

namespace {

using stagetest::StageRig;

MovingDirection toMoving(BoardData::Direction d) {
  switch (d) {
    case BoardData::Direction::Up:
      return MovingDirection::Up;
    case BoardData::Direction::Right:
      return MovingDirection::Right;
    case BoardData::Direction::Down:
      return MovingDirection::Down;
    case BoardData::Direction::Left:
      return MovingDirection::Left;
  }
  return MovingDirection::None;
}

class FixturePlayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FixturePlayTest, TheHintSolvesTheBoardAndFollowsEveryStep) {
  StageRig rig;
  rig.withInterface();
  constexpr std::int32_t kIndex = 301;
  rig.addBoard(kIndex, testsupport::readFixture("boards/" + GetParam() + ".board"));
  const BoardData& board = rig.boards.at(kIndex);
  GameManager& gm = rig.play(kIndex);
  ASSERT_TRUE(gm.isPlaying());
  HintController& hint = *HintController::instance;
  hint.startHint();

  for (std::size_t i = 0; i < board.hintSteps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    ASSERT_EQ(hint.currentStepIndex, static_cast<int>(i));
    const BoardData::HintStep& step = board.hintSteps[i];
    // The player picks the step's weapon with the weapon button first.
    const bool wantsBow = step.action == BoardData::HintAction::AttackBow;
    const bool wantsSword = step.action == BoardData::HintAction::AttackSword;
    for (std::size_t k = 0; k < gm.listWeapons().size(); ++k) {
      if ((wantsBow && gm.currentWeapon() != WeaponType::Bow) ||
          (wantsSword && gm.currentWeapon() != WeaponType::Sword))
        gm.switchWeapon();
    }
    rig.swipe(toMoving(step.forward));
    ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle || !gm.isPlaying(); }, 5));
    // A player looks before the next swipe; a sinking block needs its second.
    rig.world.stepSeconds(1.1f);
    if (i + 1 < board.hintSteps.size()) {
      ASSERT_EQ(gm.gameState(), GameState::Playing);
    }
  }
  EXPECT_EQ(gm.gameState(), GameState::Completed);
}

// The largest fixture is a crowded sample for loading, not a solvable stage.
INSTANTIATE_TEST_SUITE_P(Boards, FixturePlayTest, ::testing::Values("walls", "pickups", "levers", "boss"),
                         [](const ::testing::TestParamInfo<std::string>& board) { return board.param; });

}  // namespace
