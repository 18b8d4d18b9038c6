/*
 * Checks that boards survive parsing and writing unchanged, and that parsed fixtures hold the
 * expected pieces and settings. Most tests go through parseFixture, which reads a fixture and
 * passes its path to BoardParser::parse, since the board's name is taken from that path. Others
 * edit the fixture text before parsing it, to try escapes, CRLF line endings and random damage.
 * Where BoardWriter is involved, its output goes back through the parser, so the two have to agree
 * on the format.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/BoardChecks.h"
#include "board/BoardParser.h"
#include "board/BoardWriter.h"
#include "support/TestPaths.h"

namespace {

using Dir = BoardData::Direction;
using Terrain = BoardData::Terrain;

// Cannot use ASSERT_TRUE, which returns without a value, so a failed parse is recorded with
// EXPECT_TRUE and an empty board is returned. The caller then runs on, and its own size assertions
// stop it before it indexes an empty list.
BoardData parseFixture(const std::string& name) {
  const std::string file = testsupport::fixturePath("boards/" + name + ".board");
  BoardParseResult r = BoardParser::parse(testsupport::readFixture("boards/" + name + ".board"), file);
  EXPECT_TRUE(r) << r.error;
  return r ? *r.board : BoardData{};
}

TEST(BoardFormat, EveryFixtureSurvivesAWriteAndReadRoundTrip) {
  for (const std::string& name : testsupport::fixtureBoards()) {
    SCOPED_TRACE(name);
    const BoardData first = parseFixture(name);
    const std::string written = BoardWriter::write(first);
    // The file name repeats the fixture's name, because the parser derives the board's name from
    // it.
    BoardParseResult again = BoardParser::parse(written, name + ".board");
    ASSERT_TRUE(again) << again.error << "\n" << written;
    EXPECT_EQ(*again.board, first);
    // Writing the reread board must give the same text again, which catches output that parses
    // equal but changes from one save to the next.
    EXPECT_EQ(BoardWriter::write(*again.board), written);
  }
}

TEST(BoardFormat, BoardNameComesFromTheFileName) {
  // Both the folders and the extension are dropped; a name with neither comes back unchanged.
  EXPECT_EQ(BoardParser::nameOf("/x/assets/Levels/101.board"), "101");
  EXPECT_EQ(BoardParser::nameOf("walls.board"), "walls");
  EXPECT_EQ(BoardParser::nameOf("plain"), "plain");
  EXPECT_EQ(parseFixture("walls").name, "walls");
}

TEST(BoardFormat, WallsFixtureReadsAsDrawn) {
  const BoardData b = parseFixture("walls");
  EXPECT_EQ(b.width, 5);
  EXPECT_EQ(b.height, 4);
  EXPECT_EQ(b.duration, 60);
  EXPECT_EQ(b.message, "Mind the gap");
  EXPECT_EQ(b.backgroundColor, engine::Color::hex(0x314D79));
  EXPECT_EQ(b.hero.symbol, 'H');
  // Cells are column then row, counted from 1, and row 1 is the lowest row.
  EXPECT_EQ(b.hero.cell, (BoardCell{1, 2}));
  EXPECT_EQ(b.hero.facing, Dir::Right);
  EXPECT_EQ(b.terrainAt({2, 2}), Terrain::Hole);
  EXPECT_EQ(b.terrainAt({3, 4}), Terrain::Wall);
  EXPECT_EQ(b.terrainAt({4, 3}), Terrain::Ground);
  EXPECT_EQ(b.terrainAt({5, 2}), Terrain::Ground);  // the enemy's cell
  // The left border edge of row 3, the edge right of 3,3 and the edge above 5,2.
  EXPECT_TRUE(BoardChecks::wallBetween(b, {1, 3}, Dir::Left));
  EXPECT_TRUE(BoardChecks::wallBetween(b, {3, 3}, Dir::Right));
  // The same edge as the line above, asked from the other side: right of 3,3 is left of 4,3. In
  // the same way, above 5,2 is below 5,3.
  EXPECT_TRUE(BoardChecks::wallBetween(b, {4, 3}, Dir::Left));
  EXPECT_TRUE(BoardChecks::wallBetween(b, {5, 2}, Dir::Up));
  EXPECT_TRUE(BoardChecks::wallBetween(b, {5, 3}, Dir::Down));
  EXPECT_FALSE(BoardChecks::wallBetween(b, {2, 3}, Dir::Right));
  // Five positive queries above touch only three edges, so a shared edge must be stored once and
  // not once per neighbouring cell.
  EXPECT_EQ(b.wallEdges.size(), 3u);
  ASSERT_EQ(b.enemies.size(), 1u);
  EXPECT_EQ(b.enemies[0].cell, (BoardCell{5, 2}));
  EXPECT_EQ(b.enemies[0].facing, Dir::Left);
  EXPECT_FALSE(b.enemies[0].boss);
  ASSERT_EQ(b.hintSteps.size(), 4u);
  EXPECT_EQ(b.hintSteps[3].action, BoardData::HintAction::AttackSword);
  EXPECT_EQ(b.hintSteps[3].cells, 2);
  EXPECT_EQ(b.hintSteps[3].after[0].type, BoardData::HintAfter::Type::KillEnemy);
  EXPECT_EQ(b.hintSteps[3].after[0].enemy, 'E');
  EXPECT_EQ(b.hintSteps[1].markers, (std::vector<BoardCell>{{2, 3}, {3, 3}}));
}

TEST(BoardFormat, PiecesCarryTheirSettings) {
  const BoardData pickups = parseFixture("pickups");
  ASSERT_EQ(pickups.weapons.size(), 2u);
  EXPECT_EQ(pickups.weapons[0].weaponType, WeaponType::Bow);
  EXPECT_EQ(pickups.weapons[0].stars, 2);
  EXPECT_EQ(pickups.weapons[0].starOffset, BoardData::PICKUP_STAR_OFFSET);
  EXPECT_EQ(pickups.weapons[1].starOffset, engine::Vec3(0, 3.5f, 0));
  EXPECT_EQ(pickups.enemies[1].starOffset, engine::Vec3(0, 6.5f, 0));
  EXPECT_EQ(pickups.hintSteps[4].action, BoardData::HintAction::AttackBow);

  const BoardData levers = parseFixture("levers");
  ASSERT_EQ(levers.trapdoors.size(), 2u);
  EXPECT_EQ(levers.trapdoors[0].destroyToo, 'E');
  EXPECT_TRUE(levers.trapdoors[0].boomAndWather);
  EXPECT_EQ(levers.trapdoors[1].destroyToo, 'W');
  EXPECT_FALSE(levers.trapdoors[1].boomAndWather);
  ASSERT_EQ(levers.levers.size(), 4u);
  EXPECT_EQ(levers.levers[0].target, 'T');
  // Two levers may work the same target.
  EXPECT_EQ(levers.levers[1].target, 'T');
  EXPECT_EQ(levers.levers[3].target, 'B');
  ASSERT_EQ(levers.blocks.size(), 1u);
  // A sinking block appears twice in the data, as an entry in blocks and as the terrain of its
  // cell, and the two must agree.
  EXPECT_EQ(levers.terrainAt(levers.blocks[0].cell), Terrain::SinkingBlock);
  ASSERT_TRUE(levers.water);
  EXPECT_EQ(levers.water->y, -4);

  const BoardData boss = parseFixture("boss");
  ASSERT_EQ(boss.enemies.size(), 1u);
  EXPECT_TRUE(boss.enemies[0].boss);
  EXPECT_EQ(boss.enemies[0].cell, (BoardCell{3, 3}));
  EXPECT_EQ(boss.enemies[0].starOffset, engine::Vec3(0, 10, 0));
  EXPECT_EQ(boss.backgroundColor.a, 1.0f);
  EXPECT_TRUE(boss.message.empty());
  ASSERT_EQ(boss.pulses.size(), 1u);
  EXPECT_EQ(boss.pulses[0].name, "glow");
  EXPECT_EQ(boss.pulses[0].scale, 1.25f);
  // 0.05 has no exact binary form, so this exact comparison needs the parser to arrive at the very
  // float the literal gives.
  EXPECT_EQ(boss.pulses[0].y, 0.05f);
}

TEST(BoardFormat, WorldPlacementCentresTheBoard) {
  BoardData b;
  b.width = 5;
  b.height = 4;
  // Cells are 5 units wide and the board's middle is the origin. For column 3 of 5, x = (3 - 3) *
  // 5 = 0; for row 1 of 4, z = (1 - 2.5) * 5 = -7.5.
  EXPECT_EQ(b.cellCenter({3, 1}), engine::Vec3(0, 0, -7.5f));
  EXPECT_EQ(b.cellCenter({1, 4}), engine::Vec3(-10, 0, 7.5f));
  // A boss stands on a corner, named by the cell to its lower left. Cell 3,2 has its centre at (0,
  // 0, -2.5), and half a cell right and up gives (2.5, 0, 0).
  EXPECT_EQ(b.bossPoint({3, 2}), engine::Vec3(2.5f, 0, 0));
  // Vertical edge 0 is the left border, at x = -2.5 * 5 = -12.5. Horizontal edge 4 in the next
  // check is the top border, at z = (4 - 2) * 5 = 10.
  EXPECT_EQ(b.edgeCenter({BoardData::EdgeAxis::Vertical, 0, 1}), engine::Vec3(-12.5f, 0, -7.5f));
  EXPECT_EQ(b.edgeCenter({BoardData::EdgeAxis::Horizontal, 2, 4}), engine::Vec3(-5, 0, 10));
  EXPECT_EQ(BoardData::yawOf(Dir::Left), -90);
  EXPECT_EQ(BoardData::vectorOf(Dir::Down), engine::Vec3(0, 0, -1));
}

TEST(BoardFormat, QuotedTextsKeepTheirSpacesAndEscapes) {
  const std::string text = testsupport::readFixture("boards/walls.board");
  std::string edited = text;
  // 24 is the length of the searched text, quotes included. If the fixture's message changes, find
  // returns npos and replace throws std::out_of_range.
  edited.replace(edited.find("message = \"Mind the gap\""), 24, "message = \"  say \\\"hi\\\" \\\\ # \"");
  BoardParseResult r = BoardParser::parse(edited, "quoted.board");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.board->message, "  say \"hi\" \\ # ");
  BoardParseResult again = BoardParser::parse(BoardWriter::write(*r.board), "quoted.board");
  ASSERT_TRUE(again);
  EXPECT_EQ(again.board->message, r.board->message);
}

TEST(BoardFormat, WindowsLineEndingsReadTheSame) {
  const std::string text = testsupport::readFixture("boards/levers.board");
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  BoardParseResult r = BoardParser::parse(crlf, "levers.board");
  ASSERT_TRUE(r) << r.error;
  // Parsed under the same file name as the fixture, so the line endings are the only difference.
  EXPECT_EQ(*r.board, parseFixture("levers"));
}

// A board file is outside input: whatever bytes it holds, reading it gives a board or a message
// naming the file, never a crash. Damaged copies of every fixture, cut short and with bytes changed.
TEST(BoardFormat, DamagedFilesAreReadOrRefusedNeverCrash) {
  // The fixed seed gives the same sequence on every standard library, so a failure can be
  // repeated.
  std::mt19937 rng(1234);
  // Mostly characters the format gives a meaning to, so that edits reach the grid, header and
  // quoting rules.
  const std::string alphabet = "+-| ._#=[]\n,0123456789EHKTWBLxyz\"\\\t";
  int refused = 0;
  int read = 0;
  for (const std::string& name : testsupport::fixtureBoards()) {
    const std::string text = testsupport::readFixture("boards/" + name + ".board");
    // ASSERT_TRUE returns only from this lambda, so one bad copy does not stop the remaining ones.
    auto check = [&](const std::string& damaged) {
      BoardParseResult r = BoardParser::parse(damaged, "damaged.board");
      if (r) {
        ++read;
        BoardParseResult again = BoardParser::parse(BoardWriter::write(*r.board), "damaged.board");
        ASSERT_TRUE(again) << again.error;
        EXPECT_EQ(*again.board, *r.board);
      } else {
        ++refused;
        EXPECT_EQ(r.error.rfind("damaged.board:", 0), 0u) << r.error;
      }
    };
    for (std::size_t cut = 0; cut < text.size(); cut += 5) check(text.substr(0, cut));
    for (int i = 0; i < 400; ++i) {
      std::string damaged = text;
      const int edits = 1 + static_cast<int>(rng() % 3);
      for (int e = 0; e < edits; ++e) {
        // Three edits remove at most three characters, so a fixture of three or more is never
        // empty here and the modulo has a divisor above zero.
        std::size_t at = rng() % damaged.size();
        switch (rng() % 3) {
          case 0:
            damaged[at] = alphabet[rng() % alphabet.size()];
            break;
          case 1:
            damaged.erase(at, 1);
            break;
          default:
            damaged.insert(at, 1, alphabet[rng() % alphabet.size()]);
            break;
        }
      }
      check(damaged);
    }
  }
  // Both outcomes must occur, or one branch of check would have gone untested.
  EXPECT_GT(refused, 0);
  EXPECT_GT(read, 0);
}

}  // namespace
