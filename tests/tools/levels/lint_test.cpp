// The design lint: small boards that each break one of its rules, one that keeps them all, and the
// command's report.
#include <gtest/gtest.h>

#include <sstream>

#include "RuleScenarios.h"
#include "board/BoardParser.h"
#include "levels/ChapterProof.h"
#include "levels/LevelLint.h"
#include "levels/LevelTool.h"
#include "support/StageRig.h"
#include "support/TestPaths.h"

namespace {

std::string fixturePath(const std::string& name) {
  return testsupport::fixturePath("boards/lint/" + name + ".board");
}

// Parses the fixture, proves it for the single state `entry` and lints the proof's report. The
// default entry is no stars and only the sword, which is why expected messages read "0 stars,
// sword". A board that fails to parse records a failure and gives back an empty lint, since ASSERT
// macros cannot be used in a function that returns a value.
BoardLint lintOf(const std::string& name, const LevelEntry& entry = {}) {
  BoardParseResult parsed = BoardParser::parse(testsupport::readFile(fixturePath(name)), fixturePath(name));
  EXPECT_TRUE(parsed) << parsed.error;
  if (!parsed) return {};
  // With one entry in the list, each per-entry vector in the resulting lint holds a single
  // element.
  StageReport report = ChapterProof::proveStage(std::make_shared<const LevelBoard>(*parsed.board), {entry});
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  return LevelLint::check(report);
}

// The newline after each entry keeps a text search from matching across two faults; an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// One fixture board and the text that its lint must report.
struct BrokenRule {
  std::string fixture;
  std::string fault;  // words the one fault of the rule must hold
};

// GoogleTest finds this overload by argument-dependent lookup and shows the fixture's name for the
// parameter.
void PrintTo(const BrokenRule& b, std::ostream* os) { *os << b.fixture; }

class LintRuleTest : public ::testing::TestWithParam<BrokenRule> {};

// Passes as soon as one fault contains the expected words; further faults on the same board do not
// fail it.
TEST_P(LintRuleTest, ReportsTheBrokenRuleWithItsEntryState) {
  const BoardLint lint = lintOf(GetParam().fixture);
  bool found = false;
  for (const std::string& f : lint.faults) found = found || f.find(GetParam().fault) != std::string::npos;
  EXPECT_TRUE(found) << joined(lint.faults);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LintRuleTest,
    ::testing::Values(
        BrokenRule{
            "idle-block",
            "0 stars, sword: block B (lever L) is not needed: the shortest solution is 2 moves with it "
            "and 2 moves without it"},
        BrokenRule{"untaken-pickup", "0 stars, sword: pickup W is never taken on a line that wins"},
        BrokenRule{
            "dead-corner",
            "every entry state: 42% of the floor, holes and wall edges is never touched (at most 10%): "
            "edge right of 3,2, 5,2, 5,3"},
        BrokenRule{"lonely-hole", "every entry state: the hole at 1,4 has no floor beside it"}),
    [](const ::testing::TestParamInfo<BrokenRule>& p) {
      std::string name = p.param.fixture;
      // GoogleTest accepts only letters, digits and underscores in parameter names, so
      // "idle-block" becomes "idle_block".
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

TEST(LintTest, ABoardThatNeedsEveryPieceAndUsesEveryCellPasses) {
  const BoardLint lint = lintOf("needed");
  EXPECT_TRUE(lint.faults.empty()) << joined(lint.faults);
  ASSERT_EQ(lint.pieces.size(), 2u);
  EXPECT_EQ(lint.shortest, std::vector<int>{5});
  // A piece counts as needed here because the board cannot be won once it is taken away.
  for (const BoardLint::Piece& p : lint.pieces)
    EXPECT_EQ(p.without, std::vector<int>{BoardLint::kUnwinnable}) << p.name;
  EXPECT_EQ(lint.floor + lint.holes + lint.edges, 6);
  EXPECT_EQ(lint.deadPercent(), 0);
}

TEST(LintTest, AStarThatTheHeroBringsMakesThePickupNeedless) {
  // Entered with a star already, the goblin falls without the pickup: the same board now fails.
  const BoardLint lint = lintOf("needed", LevelEntry{1, false, false});
  EXPECT_NE(joined(lint.faults).find("1 star, sword: pickup W is not needed"), std::string::npos)
      << joined(lint.faults);
}

// Lints one board for two entries that differ only in holding the bow. `without` follows the order
// of the entries: index 0 is the hero with the sword alone, index 1 the one who also carries the
// bow but has the sword selected.
TEST(LintTest, TheBowAndTheSwitchAreCheckedOnlyWhereTheHeroCanHoldTheBow) {
  BoardParseResult parsed = BoardParser::parse(testsupport::readFile(fixturePath("needed")), "needed.board");
  ASSERT_TRUE(parsed) << parsed.error;
  const LevelBoard board(*parsed.board);
  const BoardLint lint =
      LevelLint::check(board, {LevelEntry{}, LevelEntry{0, true, false}}, {"shooting", "switching weapons"});
  const BoardLint::Piece* bow = nullptr;
  for (const BoardLint::Piece& p : lint.pieces)
    if (p.name == "the bow") bow = &p;
  // Must stay fatal, because the checks below dereference the pointer.
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->without[0], BoardLint::kNotApplicable);
  // With the bow held the sword line still works unchanged: the bow is not needed.
  EXPECT_EQ(bow->without[1], 5);
  EXPECT_NE(joined(lint.faults).find("0 stars, sword and bow, sword selected: the bow is not needed"),
            std::string::npos)
      << joined(lint.faults);
}

struct TouchCase {
  std::string name;
  std::string board;
  int deadFloor;
};

void PrintTo(const TouchCase& t, std::ostream* os) { *os << t.name; }

class LintTouchTest : public ::testing::TestWithParam<TouchCase> {};

// The hero enters with the bow selected and no stars. Only the number of untouched floor cells is
// compared, so other lint faults do not matter here.
TEST_P(LintTouchTest, CountsWhatTheMovesMeet) {
  BoardParseResult parsed = BoardParser::parse(GetParam().board, "touch.board");
  ASSERT_TRUE(parsed) << parsed.error;
  const BoardLint lint = LevelLint::check(LevelBoard(*parsed.board), {LevelEntry{0, true, true}}, {});
  EXPECT_EQ(lint.deadFloor, GetParam().deadFloor) << joined(lint.dead);
}

// In a corridor string each cell takes two characters, the mark of its left edge and then its
// content. "|H _ . E . #" thus puts the hero on 1, the hole on 2 and the goblin on 4, which leaves
// the floor at 5 as the one dead cell. In " H L|E" the wall edge between 2 and 3 shuts the goblin
// off.
INSTANTIATE_TEST_SUITE_P(
    Corridors, LintTouchTest,
    ::testing::Values(
        // The lever drops the goblin through its trapdoor: the goblin's cell is played though no
        // swipe reaches it.
        TouchCase{
            "ATrapdoorThatOpensIsPlayed",
            stagetest::corridor(" H L|E",
                                "[lever L]\ntarget = T\n\n[trapdoor T]\ncell = 3,1\ndestroyToo = E\n\n" +
                                    levelstest::enemy('E', 5)),
            0},
        // An arrow crosses the hole and the floor before the goblin; the floor behind the goblin
        // is never met.
        TouchCase{"AnArrowMeetsTheCellsItCrosses",
                  stagetest::corridor("|H _ . E . #", levelstest::enemy('E', 0)), 1}),
    [](const ::testing::TestParamInfo<TouchCase>& p) { return p.param.name; });

// One faulty board makes the whole command return 1, yet the good board is still reported, on the
// other stream.
TEST(LintCommandTest, NamesTheBoardTheEntryStateAndTheRuleOnOneLineAndFails) {
  LevelTool::Options options;
  options.targets = {fixturePath("idle-block"), fixturePath("needed")};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(LevelTool::lint(options, out, err), 1);
  // Path and fault are searched as one unbroken string, which proves they share a line.
  EXPECT_NE(err.str().find(fixturePath("idle-block") + ": 0 stars, sword: block B (lever L) is not needed"),
            std::string::npos)
      << err.str();
  EXPECT_NE(out.str().find(fixturePath("needed") + ": ok"), std::string::npos) << out.str();
}

}  // namespace
