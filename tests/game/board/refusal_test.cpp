/*
 * Feeds malformed boards to BoardParser::parse and checks that the error names the right place and
 * reason. The refusals function derives its table from one valid text, kBase, through replaced or
 * by adding sections at the end, and a single loop runs the table. A separate test proves that
 * kBase itself parses, without which the refusals would show little. The last two tests build wide
 * one-row boards to find the longest floor line the parser accepts and what may interrupt it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardParser.h"

namespace {

// A small valid board; each case below breaks it in one way. Its lines, for the expected numbers:
//  1 [board]   2 duration   3 backgroundColor   5 [grid]   6-10 the grid   12 [hero H]
// 14 [enemy E] 15 kind 16 level 17 facing   19 [step 1] 20 before 21 after 22 markers
const std::string kBase =
    "[board]\n"
    "duration = 30\n"
    "backgroundColor = #102030\n"
    "\n"
    "[grid]\n"
    "+ + + + +\n"
    " H . . E\n"
    "+ + + + +\n"
    " . _ . .\n"
    "+ + + + +\n"
    "\n"
    "[hero H]\n"
    "\n"
    "[enemy E]\n"
    "kind = e1\n"
    "level = 1\n"
    "facing = left\n"
    "\n"
    "[step 1]\n"
    "before = sword right 3\n"
    "after = kill E\n"
    "markers = 2,2 3,2 4,2\n";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // std::string::replace throws std::out_of_range at npos; with this check the remaining cases
  // still run.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct Refusal {
  // Label for SCOPED_TRACE, which tells the cases apart when one fails.
  const char* what;
  std::string text;
  std::string where;  // the start of the message: file, line (and column)
  // Searched for anywhere in the message, so the wording around it may change.
  std::string why;    // a part of the message that says what is wrong
};

std::vector<Refusal> refusals() {
  const std::string b = kBase;
  // Columns count from 1. Cell c is drawn at text column 2c and the edge to its right at 2c + 1,
  // so a bad symbol in cell 3 gives 9:6 and one on the edge after cell 1 gives 7:3. On the lines
  // between, corners take the odd columns. A 4-wide grid has lines of at most 9 characters, hence
  // 9:10 for one that is too long. Cases that put E or H on a corner also take it off its cell, or
  // the symbol would appear twice. The NUL case passes a length of 9, because a plain literal
  // would end at the NUL.
  return {
      {"unknown key", replaced(b, "level = 1\n", "level = 1\nlevle = 2\n"),
       "test.board:17:", "unknown key 'levle' in [enemy E]"},
      {"unknown key in board", replaced(b, "duration = 30\n", "duration = 30\ncolour = red\n"),
       "test.board:3:", "unknown key 'colour' in [board]"},
      {"unknown section", b + "[goblin G]\n", "test.board:23:", "unknown section [goblin G]"},
      {"marker outside the grid", replaced(b, "markers = 2,2 3,2 4,2", "markers = 2,2 9,2"),
       "test.board:22:", "cell 9,2 is outside the 4 x 2 grid"},
      {"trapdoor outside the grid", b + "[trapdoor T]\ncell = 5,1\n",
       "test.board:24:", "outside the 4 x 2 grid"},
      {"row zero is outside", replaced(b, "markers = 2,2 3,2 4,2", "markers = 2,0"),
       "test.board:22:", "cell 2,0 is outside"},
      {"kill names nothing", replaced(b, "after = kill E", "after = kill Q"),
       "test.board:21:", "'Q' names nothing on this board"},
      {"kill names a non-enemy", replaced(b, "after = kill E", "after = kill H"),
       "test.board:21:", "[hero H] is not an enemy"},
      {"lever target names nothing", replaced(b, " . _ . .", " . _ L .") + "[lever L]\ntarget = Z\n",
       "test.board:24:", "[lever L] target: symbol 'Z' names nothing on this board"},
      {"lever target is not a target", replaced(b, " . _ . .", " . _ L .") + "[lever L]\ntarget = E\n",
       "test.board:24:", "a lever works a trapdoor or a sinking block"},
      {"two hero sections", b + "[hero K]\n", "test.board:23:", "a second hero [hero K]"},
      {"hero twice on the grid", replaced(b, " . _ . .", " . _ H ."),
       "test.board:9:6:", "symbol 'H' appears twice on the grid"},
      {"no hero", replaced(b, "[hero H]\n", ""), "test.board: ", "no hero"},
      {"no hint", b.substr(0, b.find("[step 1]")), "test.board: ", "no hint"},
      {"missing required key", replaced(b, "level = 1\n", ""),
       "test.board:14:", "[enemy E] is missing the key 'level'"},
      {"key given twice", replaced(b, "level = 1\n", "level = 1\nlevel = 2\n"),
       "test.board:17:", "key 'level' is given twice"},
      {"not a number", replaced(b, "level = 1", "level = three"),
       "test.board:16:", "[enemy E] level: 'three' is not a whole number"},
      {"number out of range", replaced(b, "level = 1", "level = 100"), "test.board:16:", "out of range"},
      {"not a direction", replaced(b, "facing = left", "facing = north"),
       "test.board:17:", "'north' is not a direction"},
      {"not a colour", replaced(b, "#102030", "blue"), "test.board:3:", "'blue' is not a colour"},
      {"not a weapon type", replaced(b, " . _ . .", " . _ W .") + "[weapon W]\nstars = 1\nweaponType = Axe\n",
       "test.board:25:", "'Axe' is not a weapon type"},
      {"grid line too long", replaced(b, " . _ . .\n", " . _ . . .\n"),
       "test.board:9:10:", "characters long"},
      {"bad edge character", replaced(b, " H . . E", " H*. . E"),
       "test.board:7:3:", "on a vertical cell edge"},
      {"bad corner character", replaced(b, "+ + + + +\n . _", "+ +#+ + +\n . _"),
       "test.board:8:4:", "on a horizontal cell edge"},
      {"empty cell", replaced(b, " . _ . .", " . _   ."),
       "test.board:9:6:", "an empty cell; write '_' for a hole"},
      {"unknown cell symbol", replaced(b, " . _ . .", " . _ @ ."),
       "test.board:9:6:", "'@' is not a cell symbol"},
      {"grid symbol without a section", replaced(b, " . _ . .", " . _ Q ."),
       "test.board:9:6:", "symbol 'Q' on the grid has no section"},
      {"section not on the grid", b + "[weapon W]\nstars = 1\nweaponType = Sword\n",
       "test.board:23:", "[weapon W] is not on the grid"},
      {"tab in the grid", replaced(b, " . _ . .", " .\t_ . ."), "test.board:9:3:", "a tab in the grid"},
      {"even number of grid lines", replaced(b, " . _ . .\n+ + + + +\n", " . _ . .\n"),
       "test.board:6:", "it needs an odd number"},
      {"boss next to a hole",
       replaced(replaced(b, " H . . E", " H . . ."), "+ + + + +\n . _", "+ + E + +\n . _"),
       "test.board:8:5:", "needs '.' in the four cells around its corner"},
      {"boss on the border",
       replaced(replaced(b, " H . . E", " H . . ."), "+ + + + +\n . _", "E + + + +\n . _"),
       "test.board:8:1:", "a boss on the border"},
      {"hero on a corner",
       replaced(replaced(kBase, "+ + + + +\n . _ . .", "+ + + H +\n . . . ."), " H . . E", " . . . E"),
       "test.board:8:7:", "only an enemy (a boss) can"},
      {"steps out of order", replaced(b, "[step 1]", "[step 2]"), "test.board:19:", "expected [step 1]"},
      {"move target is not a marker", replaced(b, "after = kill E", "after = move 1,1"),
       "test.board:21:", "the cell is not one of this step's markers"},
      {"unknown action", replaced(b, "before = sword right 3", "before = jump right 3"),
       "test.board:20:", "'jump' is not an action"},
      {"before with a missing part", replaced(b, "before = sword right 3", "before = sword right"),
       "test.board:20:", "is not '<move|bow|sword> <direction> <cells>'"},
      {"marker listed twice", replaced(b, "markers = 2,2 3,2 4,2", "markers = 2,2 2,2"),
       "test.board:22:", "cell 2,2 is listed twice"},
      {"text before the first section", "duration = 3\n" + b, "test.board:1:", "before the first section"},
      {"header without its bracket", replaced(b, "[hero H]", "[hero H"),
       "test.board:12:", "must end with ']'"},
      {"line without an equals sign", replaced(b, "kind = e1", "kind e1"),
       "test.board:15:", "expected 'key = value' in [enemy E]"},
      {"trapdoor drawn on the grid", replaced(b, " . _ . .", " . _ T .") + "[trapdoor T]\ncell = 3,1\n",
       "test.board:9:6:", "is placed by its 'cell' key"},
      {"destroyToo elsewhere", b + "[trapdoor T]\ncell = 3,1\ndestroyToo = E\n",
       "test.board:25:", "'E' does not stand on the trapdoor's cell 3,1"},
      {"destroyToo the hero", b + "[trapdoor T]\ncell = 3,1\ndestroyToo = H\n",
       "test.board:25:", "only an enemy or a weapon goes down with a trapdoor"},
      {"trapdoor under the hero", b + "[trapdoor T]\ncell = 1,2\n",
       "test.board:24:", "the hero stands on cell 1,2"},
      {"trapdoor over a hole", b + "[trapdoor T]\ncell = 2,1\n", "test.board:24:", "cell 2,1 is not ground"},
      {"two trapdoors on a cell", b + "[trapdoor T]\ncell = 3,1\n[trapdoor U]\ncell = 3,1\n",
       "test.board:26:", "already has [trapdoor T]"},
      {"symbol used twice", b + "[weapon E]\nstars = 1\nweaponType = Sword\n",
       "test.board:23:", "symbol 'E' is already used by [enemy E] at line 14"},
      {"symbol that is not one character", replaced(b, "[hero H]", "[hero HH]"),
       "test.board:12:", "[hero HH] needs a symbol"},
      {"quoted text not closed", replaced(b, "duration = 30\n", "duration = 30\nmessage = \"Hello\n"),
       "test.board:3:", "the quoted text is not closed"},
      {"no board section", b.substr(b.find("[grid]")), "test.board: ", "no [board] section"},
      {"no grid section", replaced(b, "[grid]\n+ + + + +\n H . . E\n+ + + + +\n . _ . .\n+ + + + +\n", ""),
       "test.board: ", "no [grid] section"},
      {"second board section", b + "[board]\n",
       "test.board:23:", "a second [board] section (the first is at line 1)"},
      {"NUL in the file", replaced(b, "kind = e1", std::string("kind = e\0", 9)),
       "test.board:15:", "NUL character"},
  };
}

TEST(BoardRefusal, MalformedBoardsAreRefusedWithFileLineAndReason) {
  for (const Refusal& r : refusals()) {
    SCOPED_TRACE(r.what);
    BoardParseResult result = BoardParser::parse(r.text, "test.board");
    // Fatal, since an accepted board has no error to compare; the text is printed to show which
    // board got through.
    ASSERT_FALSE(result) << r.text;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(result.error.rfind(r.where, 0), 0u) << result.error;
    EXPECT_NE(result.error.find(r.why), std::string::npos) << result.error;
  }
}

TEST(BoardRefusal, TheBaseBoardIsValid) {
  BoardParseResult result = BoardParser::parse(kBase, "test.board");
  ASSERT_TRUE(result) << result.error;
  // Five corners in a line enclose 4 cells, and five grid lines hold (5 - 1) / 2 = 2 rows of
  // cells.
  EXPECT_EQ(result.board->width, 4);
  EXPECT_EQ(result.board->height, 2);
}

TEST(BoardRefusal, AFloorLineLongerThanTheProbesReachIsRefused) {
  // Sixteen cells of floor in one row: from the first, the 16th is beyond the 15 probed ahead.
  auto board = [](int width) {
    std::string corner = "+";
    // The hero takes cell 1, so the loop below that adds floor starts at 1 and the row still has
    // width cells. The corner line gets width + 1 corners.
    std::string cells = " H";
    for (int i = 0; i < width; ++i) corner += " +";
    for (int i = 1; i < width; ++i) cells += " .";
    return "[board]\nduration = 1\nbackgroundColor = #000000\n[grid]\n" + corner + "\n" + cells + "\n" +
           corner + "\n[hero H]\n[step 1]\nbefore = move right 1\nmarkers = 2,1\n";
  };
  // 15 and 16 sit on either side of the limit, so a shift of one in either direction fails the
  // test.
  BoardParseResult fits = BoardParser::parse(board(15), "wide.board");
  EXPECT_TRUE(fits) << fits.error;
  BoardParseResult tooWide = BoardParser::parse(board(16), "wide.board");
  ASSERT_FALSE(tooWide);
  EXPECT_EQ(tooWide.error.rfind("wide.board: ", 0), 0u);
  EXPECT_NE(tooWide.error.find("from cell 1,1 going right runs past 15 cells"), std::string::npos)
      << tooWide.error;
  // A wall edge in the middle ends the line.
  std::string walled = board(16);
  // The first " H" is the start of the cell row, because the grid comes before the [hero H]
  // header.
  const std::size_t row = walled.find(" H");
  // Counted from 0, the edge right of cell c is at index 2c, so 16 is the edge after cell 8. The
  // wall splits the 16 cells into two lines of 8, both within reach.
  walled[row + 2 * 8] = '|';
  EXPECT_TRUE(BoardParser::parse(walled, "wide.board")) << walled;
}

TEST(BoardRefusal, EnemiesDoNotEndAFloorLine) {
  // An enemy dies during play; the line behind it must still end within reach.
  std::string corner = "+";
  std::string cells = " H";
  for (int i = 0; i < 16; ++i) corner += " +";
  // The string starts with cell 1, so i == 8 writes cell 9. The hint's sword move of 7 cells from
  // cell 1 ends on cell 8, right beside the enemy. If an enemy did end a line, the floor would
  // fall into runs of 8 and 7 cells and the board would be accepted.
  for (int i = 1; i < 16; ++i) cells += i == 8 ? " E" : " .";
  const std::string text = "[board]\nduration = 1\nbackgroundColor = #000000\n[grid]\n" + corner + "\n" +
                           cells + "\n" + corner +
                           "\n[hero H]\n[enemy E]\nkind = e1\nlevel = 0\nfacing = left\n[step 1]\n" +
                           "before = sword right 7\nafter = kill E\nmarkers = 8,1\n";
  BoardParseResult r = BoardParser::parse(text, "wide.board");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error.find("runs past 15 cells"), std::string::npos) << r.error;
}

}  // namespace
