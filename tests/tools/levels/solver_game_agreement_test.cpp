// The solver against the real game, headless. Every rule scenario's moves end in the game as the
// solver predicts. On the fixture boards (and variants that cannot be won) every move from every
// state that the solver reaches is played in the game: each predicted outcome and resulting state
// must be what the game shows. The game then wins a board by some line of moves exactly when the
// solver calls the board winnable, because the two agree on every move from every reachable state.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameReplay.h"
#include "RuleScenarios.h"
#include "levels/LevelRules.h"
#include "levels/LevelSolver.h"
#include "support/TestPaths.h"

namespace {

using levelstest::GameReplay;
using levelstest::GameView;
using levelstest::RuleScenario;

constexpr std::int32_t kIndex = 301;

std::string fixture(const std::string& name) { return testsupport::readFixture("boards/" + name + ".board"); }

std::string endName(MoveEnd end) {
  switch (end) {
    case MoveEnd::Unchanged:
      return "unchanged";
    case MoveEnd::Continue:
      return "goes on";
    case MoveEnd::Won:
      return "won";
    case MoveEnd::Lost:
      return "lost";
    case MoveEnd::Undecided:
      return "undecided";
  }
  return "?";
}

// What the game must show after a move whose predicted outcome is `move`.
void expectGameShows(const GameReplay& game, const GameView& seen, const LevelMove& move,
                     const LevelState& before, const std::string& line) {
  const MoveEnd predicted = move.end == MoveEnd::Unchanged ? MoveEnd::Continue : move.end;
  ASSERT_EQ(endName(seen.end), endName(predicted)) << "after " << line;
  if (seen.end != MoveEnd::Continue) return;
  const LevelState& expected = move.end == MoveEnd::Unchanged ? before : move.after;
  const std::string diff = levelstest::difference(game.board(), expected, seen.state);
  EXPECT_TRUE(diff.empty()) << "after " << line << ": " << diff;
}

class ScenarioInGameTest : public ::testing::TestWithParam<RuleScenario> {};

TEST_P(ScenarioInGameTest, TheGamePlaysEachMoveAsTheSolverPredicts) {
  const RuleScenario& sc = GetParam();
  GameReplay game;
  game.addBoard(kIndex, sc.board);
  game.start(kIndex, sc.entry);
  const LevelBoard& board = game.board();
  LevelState state = LevelState::start(board, sc.entry);
  ASSERT_TRUE(levelstest::difference(board, state, game.view().state).empty())
      << levelstest::difference(board, state, game.view().state);
  std::string line;
  for (const auto& expected : sc.moves) {
    line += actionWord(expected.action) + " ";
    const LevelMove move = LevelRules::apply(board, state, expected.action);
    ASSERT_EQ(move.end, expected.end);
    expectGameShows(game, game.play(expected.action), move, state, line);
    if (move.end != MoveEnd::Unchanged) state = move.after;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, ScenarioInGameTest, ::testing::ValuesIn(levelstest::ruleScenarios()),
                         [](const ::testing::TestParamInfo<RuleScenario>& p) { return p.param.name; });

struct BoardCase {
  std::string name;
  std::string text;
  bool winnable;
};

std::vector<BoardCase> boardCases() {
  auto edit = [](std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  return {
      {"walls", fixture("walls"), true},
      {"pickups", fixture("pickups"), true},
      {"levers", fixture("levers"), true},
      {"boss", fixture("boss"), true},
      {"wallsWithAStrongerEnemy", edit(fixture("walls"), "level = 0", "level = 1"), false},
      {"bossAboveThePickup", edit(fixture("boss"), "level = 1", "level = 2"), false},
      {"leversWithOneLeverOutOfReach",
       edit(fixture("levers"), " Q # # # # # #\n+ + + + + + + +\n M", " Q # # # # # #\n+-+ + + + + + +\n M"),
       false},
  };
}

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class FixtureInGameTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(FixtureInGameTest, EveryMoveFromEveryReachableStateEndsAsPredicted) {
  const BoardCase& bc = GetParam();
  BoardParseResult parsed = BoardParser::parse(bc.text, "Levels/301.board");
  ASSERT_TRUE(parsed) << parsed.error;
  const LevelBoard board(*parsed.board);
  const StageSearch search = LevelSolver(board).search(LevelEntry{});
  EXPECT_EQ(search.winnable, bc.winnable);
  ASSERT_FALSE(search.truncated);

  // The line of actions that leads to each state, along the search's first discoveries.
  std::vector<std::vector<LevelAction>> lineTo(search.states.size());
  std::vector<bool> known(search.states.size(), false);
  known[0] = true;
  for (std::size_t s = 0; s < search.states.size(); ++s)
    for (LevelAction a : kLevelActions) {
      const std::int32_t e = search.edge(s, a);
      if (e >= 0 && !known[static_cast<std::size_t>(e)]) {
        known[static_cast<std::size_t>(e)] = true;
        lineTo[static_cast<std::size_t>(e)] = lineTo[s];
        lineTo[static_cast<std::size_t>(e)].push_back(a);
      }
    }

  bool gameWon = false;
  for (std::size_t s = 0; s < search.states.size(); ++s) {
    for (LevelAction a : kLevelActions) {
      const LevelMove move = LevelRules::apply(board, search.states[s], a);
      ASSERT_NE(move.end, MoveEnd::Undecided) << move.why;
      GameReplay game;
      game.addBoard(kIndex, bc.text);
      game.start(kIndex, LevelEntry{});
      std::string line;
      for (LevelAction step : lineTo[s]) {
        line += actionWord(step) + " ";
        ASSERT_EQ(game.play(step).end, MoveEnd::Continue) << "on the way: " << line;
      }
      ASSERT_TRUE(levelstest::difference(board, search.states[s], game.view().state).empty())
          << "reaching the state by " << line << ": "
          << levelstest::difference(board, search.states[s], game.view().state);
      line += actionWord(a);
      const GameView seen = game.play(a);
      gameWon = gameWon || seen.end == MoveEnd::Won;
      expectGameShows(game, seen, move, search.states[s], line);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_EQ(gameWon, bc.winnable);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureInGameTest, ::testing::ValuesIn(boardCases()),
                         [](const ::testing::TestParamInfo<BoardCase>& p) { return p.param.name; });

}  // namespace
