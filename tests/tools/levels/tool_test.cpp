// The level tool's own parts: hints written from a solution, the rewrite of a board file, the
// hint command on a folder of boards, the chapter proof's entry states, and the design rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "RuleScenarios.h"
#include "board/BoardParser.h"
#include "levels/ChapterProof.h"
#include "levels/HintAuthor.h"
#include "levels/HintReplay.h"
#include "levels/LevelDesign.h"
#include "levels/LevelFiles.h"
#include "levels/LevelSolver.h"
#include "levels/LevelTool.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) { return testsupport::readFixture("boards/" + name + ".board"); }

// Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void. When
// the text doesn't parse, the test is marked failed and carries on with an empty BoardData.
BoardData parse(const std::string& text) {
  BoardParseResult r = BoardParser::parse(text, "test.board");
  EXPECT_TRUE(r) << r.error;
  return r ? *r.board : BoardData{};
}

// A folder of its own under the system's temporary folder, removed afterwards.
using TempFolder = testsupport::TempDir;

class HintFromSolutionTest : public ::testing::TestWithParam<std::string> {};

TEST_P(HintFromSolutionTest, MatchesTheHandWrittenHintOfTheFixture) {
  // These fixtures' hints were written by hand along their shortest solutions.
  const BoardData data = parse(fixture(GetParam()));
  const LevelBoard board(data);
  // The search and the hint writer must share one board, since the moves found here are turned
  // into steps against it below.
  const StageSearch s = LevelSolver(board).search(LevelEntry{});
  ASSERT_TRUE(s.winnable);
  EXPECT_EQ(HintAuthor::stepsFor(board, s.moves), data.hintSteps);
}

// The parameter doubles as the test's name suffix, so a fixture added here needs a name of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Fixtures, HintFromSolutionTest, ::testing::Values("walls", "pickups", "boss"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(HintAuthorTest, RewriteKeepsTheLeadingCommentsAndReadsBackWithTheNewSteps) {
  const std::string text =
      "# A test board.\n# Second line.\n" + stagetest::corridor(" H . _ . E", levelstest::enemy('E', 0));
  const LevelBoard board(parse(text));
  // No stars, but the bow is owned and selected. The hole between hero and enemy makes the shot
  // the way to win.
  const LevelEntry bow{0, true, true};
  const StageSearch s = LevelSolver(board).search(bow);
  ASSERT_TRUE(s.winnable);
  const auto steps = HintAuthor::stepsFor(board, s.moves);
  // A single step is expected: from H in the first cell to E in the fifth is 4 cells, with one
  // marker for each of them.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].action, BoardData::HintAction::AttackBow);
  EXPECT_EQ(steps[0].cells, 4);
  EXPECT_EQ(steps[0].markers.size(), 4u);
  const std::string rewritten = HintAuthor::rewrite(board.data(), steps, text);
  // rfind with position 0 can match only at the very start, so this is a "starts with" test. It
  // also pins down that [board] follows the comments with nothing in between.
  EXPECT_EQ(rewritten.rfind("# A test board.\n# Second line.\n[board]", 0), 0u) << rewritten;
  const BoardData again = parse(rewritten);
  EXPECT_EQ(again.hintSteps, steps);
  // The rewritten hint is followed to a win from the same entry state.
  const HintLine line = HintReplay::follow(LevelBoard(again), bow);
  EXPECT_TRUE(line.wins);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(line.faults.empty()) << line.faults.front();
}

TEST(HintReplayTest, PressesTheWeaponButtonBeforeAnAttackWithTheOtherWeapon) {
  const LevelBoard board(parse(fixture("pickups")));
  const HintLine line = HintReplay::follow(board, LevelEntry{});
  ASSERT_TRUE(line.wins);
  // Five swipes and one button press: the switch is an action of its own in the list, placed
  // directly before the attack that needs it.
  const std::vector<LevelAction> expected{LevelAction::Right, LevelAction::Right,        LevelAction::Right,
                                          LevelAction::Down,  LevelAction::SwitchWeapon, LevelAction::Left};
  EXPECT_EQ(line.actions, expected);
  // The stage is left with 3 stars, with the bow owned and selected, which is what the switch in
  // the list brought about.
  EXPECT_EQ(line.exit, (LevelEntry{3, true, true}));
}

TEST(HintReplayTest, ReportsAStepWhoseSwipePlansAnotherDistance) {
  std::string text = fixture("walls");
  // 21 is the length of the phrase being replaced. If the fixture no longer holds that phrase,
  // find gives npos and replace throws std::out_of_range, so this test depends on the wording of
  // walls.board.
  text.replace(text.find("before = move right 2"), 21, "before = move right 3");
  const HintLine line = HintReplay::follow(LevelBoard(parse(text)), LevelEntry{});
  ASSERT_FALSE(line.faults.empty());
  // Only the first fault is examined, because once one step is wrong the steps after it may be
  // reported too.
  EXPECT_NE(line.faults.front().find("hint step 2"), std::string::npos) << line.faults.front();
}

TEST(HintCommandTest, WritesAHintThatWinsAndLeavesAnUpToDateBoardAlone) {
  TempFolder folder;
  // Chapter 1 of the campaign, with the hint of its third stage replaced by a wrong one.
  for (std::int32_t index : LevelFiles::stagesOf(1)) {
    std::string text;
    std::string error;
    ASSERT_TRUE(LevelFiles::read(LevelFiles::pathOf(LevelFiles::defaultFolder(), index), text, error))
        << error;
    if (index == 103) {
      // Everything from the first step to the end of the file is cut and one wrong step put in its
      // place. This relies on the steps being the last thing in the file.
      const std::size_t at = text.find("[step 1]");
      text = text.substr(0, at) + "[step 1]\nbefore = move left 0\nmarkers = 2,3\n";
    }
    ASSERT_TRUE(LevelFiles::write(LevelFiles::pathOf(folder.path(), index), text, error)) << error;
  }
  // Proves the chapter again on each call, so the same lambda shows the state of the folder before
  // and after the hint command.
  auto faultsOf = [&] {
    std::vector<std::string> faults;
    for (const StageReport& r : ChapterProof::prove(folder.path(), 1, ChapterProof::Follow::StoredHints))
      faults.insert(faults.end(), r.faults.begin(), r.faults.end());
    return faults;
  };
  // Shows that the damaged hint really is noticed. Without this, the empty list expected at the
  // end would prove nothing about the command.
  EXPECT_FALSE(faultsOf().empty());

  LevelTool::Options options;
  options.folder = folder.path();
  options.targets = {"1"};
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(LevelTool::hint(options, out, err), 0) << err.str();
  // Both outcomes are checked in one run: stage 103 had its hint damaged and is rewritten, while
  // stage 101 was copied unchanged and must be reported as up to date.
  EXPECT_NE(out.str().find("103.board: wrote 3 hint steps"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("101.board: hint up to date"), std::string::npos) << out.str();
  EXPECT_TRUE(faultsOf().empty());
}

TEST(ChapterProofTest, EntersEachStageInEveryWayThePreviousOneCanBeLeft) {
  TempFolder folder;
  // Stage 1 may be left without its optional bow, or with it and either weapon selected; stage 2
  // then has three entry states, and a goblin beyond a hole that only the bow reaches makes the
  // bowless one a stage that cannot be won.
  const std::string firstAlt = stagetest::corridor(
      " V H . . E", "[weapon V]\nstars = 1\nweaponType = Bow\n\n" + levelstest::enemy('E', 0));
  const std::string second = stagetest::corridor(" H _ . E", levelstest::enemy('E', 0));
  std::string error;
  // The numbers 101 and 102 make these the first two stages of chapter 1, so the exits of the
  // first become the entries of the second.
  ASSERT_TRUE(LevelFiles::write(LevelFiles::pathOf(folder.path(), 101), firstAlt, error));
  ASSERT_TRUE(LevelFiles::write(LevelFiles::pathOf(folder.path(), 102), second, error));
  const auto reports = ChapterProof::prove(folder.path(), 1, ChapterProof::Follow::ShortestLines);
  // At least two, not exactly two: files are written for two stages only, and the checks below
  // look at just the first two reports.
  ASSERT_GE(reports.size(), 2u);
  // The fields are stars, bow owned and bow selected. V stands to the left of the hero and E to
  // the right, so V can be skipped, giving {0, false, false}, or taken for 1 star and the bow,
  // after which either weapon may be selected.
  const std::set<LevelEntry> expected{{0, false, false}, {1, true, true}, {1, true, false}};
  EXPECT_EQ(reports[0].exits, expected);
  EXPECT_EQ(reports[1].entries.size(), 3u);
  // The faults are searched for the bowless entry because the other two entries may add faults of
  // their own, and their order is not part of this test.
  bool unwinnableFound = false;
  for (const std::string& f : reports[1].faults)
    unwinnableFound =
        unwinnableFound || f.find("cannot be won when entered with 0 stars, sword") != std::string::npos;
  EXPECT_TRUE(unwinnableFound);
}

// A one-stage campaign built from `text` as stage `index`, proved and put through the design rules.
std::vector<std::string> designFaults(const std::string& text, std::int32_t index,
                                      const LevelEntry& entry = {}) {
  const BoardData data = parse(text);
  // Proves the stage for the one given entry state. No file or chapter is involved, so the number
  // and the text are filled in by hand below before the design rules run.
  StageReport r = ChapterProof::proveStage(std::make_shared<const LevelBoard>(data), {entry});
  r.index = index;
  r.text = text;
  // The outer list holds chapters and the inner one stages. The report is copied in, and check
  // adds its faults to that copy, so the result has to be read from campaign and not from r.
  std::vector<std::vector<StageReport>> campaign{{r}};
  LevelDesign::check(campaign);
  return campaign[0][0].faults;
}

// Looks for the words anywhere in any fault. A test using it passes even if the board breaks other
// design rules as well, so small boards need not satisfy all of them.
bool mentions(const std::vector<std::string>& faults, const std::string& words) {
  for (const std::string& f : faults)
    if (f.find(words) != std::string::npos) return true;
  return false;
}

// Gives a bare corridor its colours, a message and a leading comment line, so that a test can vary
// just one property. The keys go in directly before [grid] and so belong to the section ahead of
// it; a text without [grid] makes insert throw. An empty message is still written, as message =
// "".
std::string looked(std::string text, const std::string& message = "Strike the goblin") {
  const std::string look = "groundColor = #8CC265\nwallColor = #6B5B4B\n";
  text.insert(text.find("[grid]"), look + "message = \"" + message + "\"\n");
  return "# 2-1: a test\n" + text;
}

TEST(LevelDesignTest, AfterTheFirstChapterASingleSwipeMustNotWin) {
  const std::string board = looked(stagetest::corridor(" H . E", levelstest::enemy('E', 0), 120));
  // The same board is judged twice and only the stage number differs: 201 lies after the first
  // chapter and is refused, 101 lies in it and is let through.
  EXPECT_TRUE(mentions(designFaults(board, 201), "a single swipe wins"));
  EXPECT_FALSE(mentions(designFaults(board, 101), "a single swipe wins"));
}

TEST(LevelDesignTest, AfterTheFirstChapterSomeMoveMustLeadIntoADeadEnd) {
  // Every wrong move on this corridor loses at once; none leaves the hero stuck.
  const std::string board =
      looked(stagetest::corridor(" H . E F", levelstest::enemy('E', 0) + levelstest::enemy('F', 0), 120));
  EXPECT_TRUE(mentions(designFaults(board, 201), "no wrong move leads into a dead end"));
}

TEST(LevelDesignTest, ABoardThatBringsANewIdeaNeedsAMessage) {
  // The message key is present but empty, which has to count the same as having no message.
  const std::string quiet = looked(stagetest::corridor(" H . E", levelstest::enemy('E', 0), 120), "");
  EXPECT_TRUE(mentions(designFaults(quiet, 201), "has no message"));
}

TEST(LevelDesignTest, AShortCountdownIsRefused) {
  // The same corridor as in the single-swipe test, with 20 in place of 120 as the last argument.
  const std::string hurried = looked(stagetest::corridor(" H . E", levelstest::enemy('E', 0), 20));
  EXPECT_TRUE(mentions(designFaults(hurried, 201), "is short for a first-time player"));
}

TEST(LevelDesignTest, ABoardWiderThanAPhoneIsRefused) {
  // Eight cells in a row, H, six floor cells and E, which is one more than the 7 columns allowed.
  // Stage 101 is used because this rule holds in the first chapter too.
  const std::string wide = looked(stagetest::corridor(" H . . . . . . E", levelstest::enemy('E', 0), 120));
  EXPECT_TRUE(mentions(designFaults(wide, 101), "a phone in portrait shows at most 7 x 11"));
}

}  // namespace
