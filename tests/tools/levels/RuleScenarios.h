#pragma once
// Small boards that each show one rule of stage play, with the moves that show it and what each
// move must do. The solver's tests check the expected outcomes; the agreement tests play the same
// moves through the real game.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "levels/LevelMove.h"
#include "levels/LevelState.h"
#include "support/StageRig.h"

namespace levelstest {

/// What one move of a scenario must do.
struct ExpectedMove {
  LevelAction action;
  MoveEnd end;
  MoveEffect effect;
};

/// A board, an entry state and a line of moves.
struct RuleScenario {
  std::string name;
  std::string board;
  LevelEntry entry;
  std::vector<ExpectedMove> moves;
  /// For a scenario that moves an enemy: its symbol and the cell ("col,row") where it must end.
  char movedEnemy = 0;
  std::string enemyEndsOn;

  RuleScenario(std::string name_, std::string board_, LevelEntry entry_, std::vector<ExpectedMove> moves_,
               char movedEnemy_ = 0, std::string enemyEndsOn_ = {})
      : name(std::move(name_)),
        board(std::move(board_)),
        entry(entry_),
        moves(std::move(moves_)),
        movedEnemy(movedEnemy_),
        enemyEndsOn(std::move(enemyEndsOn_)) {}
};

/// Names a scenario in test output.
inline void PrintTo(const RuleScenario& s, std::ostream* os) { *os << s.name; }

inline std::string enemy(char symbol, int level, const char* facing = "left") {
  return std::string("[enemy ") + symbol + "]\nkind = e1\nlevel = " + std::to_string(level) +
         "\nfacing = " + facing + "\n\n";
}

// A 6 x 4 board with a boss on the corner between cells 4,2 and 5,3; the hero on 1,3, in the
// boss's upper lane. `row3`/`row2` are the two lane lines (cell lines of the grid), `edges` the corner
// line between them.
inline std::string bossBoard(const std::string& row3, const std::string& middle, const std::string& row2,
                             int level) {
  return "[board]\nduration = 60\nbackgroundColor = #402A3A\n\n[grid]\n"
         "+ + + + + + +\n"
         " # # # # # #\n"
         "+ + + + + + +\n" +
         row3 + "\n" + middle + "\n" + row2 +
         "\n"
         "+ + + + + + +\n"
         " # # # # # #\n"
         "+ + + + + + +\n\n"
         "[hero H]\nfacing = right\n\n" +
         enemy('X', level, "left") + "[step 1]\nbefore = move right 1\nmarkers = 2,3\n";
}

inline const std::vector<RuleScenario>& ruleScenarios() {
  using A = LevelAction;
  using E = MoveEnd;
  using F = MoveEffect;
  const LevelEntry sword{0, false, false};
  const LevelEntry bow{0, true, true};
  static const std::vector<RuleScenario> list = {
      {"SwordWalksIntoTheFirstHole",
       stagetest::corridor(" H . _ . E", enemy('E', 0)),
       sword,
       {{A::Right, E::Lost, F::Fall}}},
      {"BowLooksPastHoles",
       stagetest::corridor(" H . _ . E", enemy('E', 0)),
       bow,
       {{A::Right, E::Won, F::ArrowKill}}},
      {"WallEdgeInFrontOfAHoleEndsTheLook",
       stagetest::corridor(" H . _|. E", enemy('E', 0)),
       bow,
       {{A::Right, E::Lost, F::Fall}}},
      {"ArrowMeetsAWallPastAHole",
       stagetest::corridor(" H _ . # . E", enemy('E', 0)),
       bow,
       {{A::Right, E::Unchanged, F::ArrowOnWall}}},
      {"EqualStarsWin",
       stagetest::corridor(" H . E", enemy('E', 2)),
       {2, false, false},
       {{A::Right, E::Won, F::SwordKill}}},
      {"StrongerEnemyStrikesBack",
       stagetest::corridor(" H . E", enemy('E', 3)),
       {2, false, false},
       {{A::Right, E::Lost, F::SwordLoss}}},
      {"StrongerEnemyChargesIntoAHole",
       stagetest::corridor(" H _ . E", enemy('E', 5)),
       bow,
       {{A::Right, E::Won, F::ChargeFall}}},
      {"StrongerEnemyChargesAcrossOpenFloor",
       stagetest::corridor(" H . . E", enemy('E', 5)),
       bow,
       {{A::Right, E::Lost, F::ChargeStrike}}},
      {"PickupAddsStarsAndSelectsItsWeapon",
       stagetest::corridor(" H . V _ E", "[weapon V]\nstars = 2\nweaponType = Bow\n\n" + enemy('E', 2)),
       sword,
       {{A::Right, E::Continue, F::Pickup}, {A::Right, E::Won, F::ArrowKill}}},
      {"SwitchingBackToTheSwordWalksIntoTheHole",
       stagetest::corridor(" H . V _ E", "[weapon V]\nstars = 2\nweaponType = Bow\n\n" + enemy('E', 2)),
       sword,
       {{A::Right, E::Continue, F::Pickup},
        {A::SwitchWeapon, E::Continue, F::Switch},
        {A::Right, E::Lost, F::Fall}}},
      {"SinkingBlockIsAWallUntilItsLeverIsPulled",
       stagetest::corridor(" L H . B . E", "[lever L]\ntarget = B\n\n[block B]\n\n" + enemy('E', 0)),
       sword,
       {{A::Right, E::Continue, F::Slide},
        {A::Left, E::Continue, F::Lever},
        {A::Right, E::Won, F::SwordKill}}},
      {"TrapdoorDropsItsEnemyOnTheLastLever",
       stagetest::corridor(
           " L H . M . E",
           "[lever L]\ntarget = T\n\n[lever M]\ntarget = T\n\n[trapdoor T]\ncell = 6,1\ndestroyToo = E\n\n" +
               enemy('E', 9)),
       sword,
       {{A::Left, E::Continue, F::Lever}, {A::Right, E::Won, F::Lever}}},
      {"BossChargesAlongOpenLanes",
       bossBoard(" H . . . . .", "+ + + + X + +", " . . . . . .", 5),
       bow,
       {{A::Right, E::Lost, F::ChargeStrike}}},
      {"BossKeepsGoingOverAHoleInOneLane",
       bossBoard(" H _ _ . . .", "+ + + + X + +", " . . . . . .", 5),
       bow,
       {{A::Right, E::Lost, F::ChargeStrike}}},
      {"BossFallsWhenBothLanesEnd",
       bossBoard(" H . _ . . .", "+ + + + X + +", " . . _ . . .", 5),
       bow,
       {{A::Right, E::Won, F::ChargeFall}}},
      {"BossStopsWhenItsOtherLaneMeetsAWallEdge",
       bossBoard(" H . . . . .", "+ + + + X + +", " . .|. . . .", 5),
       bow,
       {{A::Right, E::Continue, F::ChargeStop}},
       'X',
       "3,2"},
  };
  return list;
}

}  // namespace levelstest
