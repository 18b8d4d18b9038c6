// The solver's rule model and search: each rule scenario's moves do what the rules say, the
// fixture boards have their known shortest solutions, and variants that cannot be won are found out.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "RuleScenarios.h"
#include "board/BoardParser.h"
#include "levels/LevelBoard.h"
#include "levels/LevelRules.h"
#include "levels/LevelSolver.h"
#include "support/TestPaths.h"

namespace {

using levelstest::RuleScenario;

std::string fixture(const std::string& name) { return testsupport::readFixture("boards/" + name + ".board"); }

BoardData parse(const std::string& text) {
  BoardParseResult r = BoardParser::parse(text, "test.board");
  EXPECT_TRUE(r) << r.error;
  return r ? *r.board : BoardData{};
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "'" << from << "' is not in the board";
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class RuleScenarioTest : public ::testing::TestWithParam<RuleScenario> {};

TEST_P(RuleScenarioTest, EachMoveEndsAsTheRulesSay) {
  const RuleScenario& sc = GetParam();
  const LevelBoard board(parse(sc.board));
  LevelState state = LevelState::start(board, sc.entry);
  for (std::size_t i = 0; i < sc.moves.size(); ++i) {
    SCOPED_TRACE("move " + std::to_string(i + 1) + " " + actionWord(sc.moves[i].action));
    const LevelMove move = LevelRules::apply(board, state, sc.moves[i].action);
    EXPECT_EQ(move.end, sc.moves[i].end) << move.why;
    EXPECT_EQ(move.effect, sc.moves[i].effect);
    state = move.after;
  }
  if (sc.movedEnemy) {
    const int e = board.enemyIndex(sc.movedEnemy);
    ASSERT_GE(e, 0);
    EXPECT_TRUE(state.isAlive(e));
    EXPECT_EQ(board.name(state.enemyCell[static_cast<std::size_t>(e)]), sc.enemyEndsOn);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleScenarioTest, ::testing::ValuesIn(levelstest::ruleScenarios()),
                         [](const ::testing::TestParamInfo<RuleScenario>& p) { return p.param.name; });

TEST(LevelRulesTest, ApplyingAMoveLeavesTheGivenStateAlone) {
  const LevelBoard board(parse(fixture("pickups")));
  const LevelState start = LevelState::start(board, LevelEntry{});
  const LevelState copy = start;
  const LevelMove move = LevelRules::apply(board, start, LevelAction::Right);
  EXPECT_EQ(start, copy);
  EXPECT_NE(move.after, start);
}

TEST(LevelRulesTest, AfterASwordKillTheHeroStandsInTheEnemysCell) {
  // Two enemies, so that the first kill does not end the stage.
  const LevelBoard board(
      parse(stagetest::corridor(" H . . E F", levelstest::enemy('E', 0) + levelstest::enemy('F', 0))));
  const LevelMove move = LevelRules::apply(board, LevelState::start(board, LevelEntry{}), LevelAction::Right);
  ASSERT_EQ(move.end, MoveEnd::Continue);
  EXPECT_EQ(move.effect, MoveEffect::SwordKill);
  EXPECT_EQ(board.name(move.after.hero), "4,1");
  EXPECT_EQ(move.cells, 3);
  EXPECT_FALSE(move.after.isAlive(board.enemyIndex('E')));
  EXPECT_TRUE(move.after.isAlive(board.enemyIndex('F')));
}

struct FixtureCase {
  std::string name;
  int shortest;
  int swipes;
};

class FixtureSolveTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureSolveTest, FindsTheKnownShortestSolution) {
  const LevelBoard board(parse(fixture(GetParam().name)));
  const StageSearch s = LevelSolver(board).search(LevelEntry{});
  ASSERT_TRUE(s.winnable);
  EXPECT_EQ(static_cast<int>(s.solution.size()), GetParam().shortest);
  EXPECT_EQ(s.swipes(), GetParam().swipes);
  EXPECT_TRUE(s.undecided.empty());
  ASSERT_FALSE(s.moves.empty());
  EXPECT_EQ(s.moves.back().end, MoveEnd::Won);
  // Replaying the line from the start reaches the same end.
  const auto replay = LevelSolver(board).play(LevelEntry{}, s.solution);
  ASSERT_EQ(replay.size(), s.solution.size());
  EXPECT_EQ(replay.back().end, MoveEnd::Won);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureSolveTest,
                         ::testing::Values(FixtureCase{"walls", 4, 4}, FixtureCase{"pickups", 6, 5},
                                           FixtureCase{"levers", 6, 6}, FixtureCase{"boss", 3, 3}),
                         [](const ::testing::TestParamInfo<FixtureCase>& p) { return p.param.name; });

struct VariantCase {
  std::string name;
  std::string fixture;
  /// Text replacements that turn the fixture into the variant.
  std::vector<std::pair<std::string, std::string>> edits;
};

class UnwinnableVariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(UnwinnableVariantTest, IsFoundOutAfterSeeingEveryState) {
  const VariantCase& v = GetParam();
  std::string text = fixture(v.fixture);
  for (const auto& [from, to] : v.edits) text = replaced(text, from, to);
  const BoardData data = parse(text);
  ASSERT_GT(data.width, 0);
  const LevelBoard board(data);
  const StageSearch s = LevelSolver(board).search(LevelEntry{});
  EXPECT_FALSE(s.winnable);
  EXPECT_FALSE(s.truncated);
  EXPECT_TRUE(s.exits.empty());
  EXPECT_TRUE(s.solution.empty());
  EXPECT_GT(s.explored, 1u);
  for (bool w : s.canWin) EXPECT_FALSE(w);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnwinnableVariantTest,
    ::testing::Values(
        // A level-1 goblin and no pickup: the hero never has the star it needs.
        VariantCase{"WallsWithAStrongerEnemy", "walls", {{"level = 0", "level = 1"}}},
        // Without the bow, 1 star cannot beat the level-3 goblin that guards the only way down.
        VariantCase{
            "PickupsWithoutTheBow",
            "pickups",
            {{" H . V . W . G", " H . . . W . G"}, {"[weapon V]\nstars = 2\nweaponType = Bow\n", ""}}},
        // The trapdoor under the level-5 enemy needs two levers; with one of them walled in, never.
        VariantCase{"LeversWithOneLeverOutOfReach",
                    "levers",
                    {{" Q # # # # # #\n+ + + + + + + +\n M", " Q # # # # # #\n+-+ + + + + + +\n M"}}},
        // The boss outranks the only pickup.
        VariantCase{"BossAboveThePickup", "boss", {{"level = 1", "level = 2"}}}),
    [](const ::testing::TestParamInfo<VariantCase>& p) { return p.param.name; });

TEST(LevelSolverTest, CollectsEveryWayOfLeavingTheStage) {
  // The goblin falls to one swipe, but the hero may first take W, or W and then V (which selects
  // the bow, and the button may switch back); V alone cannot be reached past W.
  const LevelBoard board(parse(stagetest::corridor(
      " V W H . E",
      "[weapon V]\nstars = 1\nweaponType = Bow\n\n[weapon W]\nstars = 2\nweaponType = Sword\n\n" +
          levelstest::enemy('E', 0))));
  const StageSearch s = LevelSolver(board).search(LevelEntry{});
  ASSERT_TRUE(s.winnable);
  EXPECT_EQ(s.solution.size(), 1u);
  const std::set<LevelEntry> expected{
      {0, false, false}, {2, false, false}, {3, true, false}, {3, true, true}};
  EXPECT_EQ(s.exits, expected);
}

TEST(LevelSolverTest, CountsMovesIntoADeadEndApartFromLosingMoves) {
  // The lever drops the only pickup through its trapdoor: the stage can no longer be won. Up and
  // down lead off the one-row board.
  const LevelBoard board(parse(stagetest::corridor(
      " L H . W E",
      "[lever L]\ntarget = T\n\n[trapdoor T]\ncell = 4,1\ndestroyToo = W\n\n[weapon W]\nstars = 1\n"
      "weaponType = Sword\n\n" +
          levelstest::enemy('E', 1))));
  const StageSearch s = LevelSolver(board).search(LevelEntry{});
  ASSERT_TRUE(s.winnable);
  int deadEnds = 0;
  int losses = 0;
  LevelSolver::countTraps(s, 0, deadEnds, losses);
  EXPECT_EQ(deadEnds, 1);
  EXPECT_EQ(losses, 2);
  EXPECT_EQ(s.solution, (std::vector<LevelAction>{LevelAction::Right, LevelAction::Right}));
}

}  // namespace
