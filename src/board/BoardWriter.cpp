/*
 * Turns a board in memory into the text of a board file. write() appends to one string: the
 * board's own keys, the grid picture, then the sections for the pieces and the hint steps. The
 * hero, enemies, weapons, levers and blocks have their place in the grid alone, where their symbol
 * links them to the section header of the same symbol; trapdoors and pulses carry a cell key
 * instead. Many keys are left out when they equal the default. The board is not validated here.
 */
#include "board/BoardWriter.h"

#include "board/BoardGrid.h"
#include "board/BoardText.h"

namespace {

void key(std::string& out, std::string_view name, const std::string& value) {
  out += name;
  out += " = ";
  out += value;
  out += '\n';
}

// The leading newline separates sections. After the grid it adds a blank line, which BoardSyntax
// drops again when it trims the grid's end.
void header(std::string& out, std::string_view kind, std::string_view name = {}) {
  out += "\n[";
  out += kind;
  if (!name.empty()) {
    out += ' ';
    out += name;
  }
  out += "]\n";
}

std::string symbol(char c) { return std::string(1, c); }

// Draws in layers, where a later one overwrites an earlier one at the same position: terrain, then
// piece symbols, then wall edges.
std::string gridText(const BoardData& board) {
  BoardGrid g = BoardGrid::blank(board.width, board.height);
  for (int row = 1; row <= board.height; ++row) {
    for (int col = 1; col <= board.width; ++col) {
      const BoardCell cell{col, row};
      char c = '_';
      switch (board.terrainAt(cell)) {
        case BoardData::Terrain::Hole:
          c = '_';
          break;
        case BoardData::Terrain::Ground:
          c = '.';
          break;
        case BoardData::Terrain::Wall:
          c = '#';
          break;
        // Drawn like a wall at first; the symbol of an entry in board.blocks for this cell later
        // replaces the '#'.
        case BoardData::Terrain::SinkingBlock:
          c = '#';
          break;
      }
      g.set(BoardGrid::cellI(cell), g.cellJ(cell), c);
    }
  }
  auto place = [&g](BoardCell cell, char c) { g.set(BoardGrid::cellI(cell), g.cellJ(cell), c); };
  place(board.hero.cell, board.hero.symbol);
  for (const auto& e : board.enemies) {
    if (e.boss) {
      // A boss is drawn off its cell's own position, one less in j and at i = col * 2. In column 3
      // that is i = 6, the same i as a vertical edge of that column.
      g.set(e.cell.col * 2, g.cellJ(e.cell) - 1, e.symbol);
    } else {
      place(e.cell, e.symbol);
    }
  }
  for (const auto& w : board.weapons) place(w.cell, w.symbol);
  for (const auto& l : board.levers) place(l.cell, l.symbol);
  for (const auto& b : board.blocks) place(b.cell, b.symbol);
  // Rows count against j, so a higher row gets a smaller j. With height 5, an edge with col 3 and
  // row 2 goes to i = 6, j = 7 if vertical, and to i = 5, j = 6 if horizontal.
  for (const auto& edge : board.wallEdges) {
    if (edge.axis == BoardData::EdgeAxis::Vertical) {
      g.set(edge.col * 2, (board.height - edge.row) * 2 + 1, '|');
    } else {
      g.set(edge.col * 2 - 1, (board.height - edge.row) * 2, '-');
    }
  }
  std::string out;
  for (const std::string& line : g.text()) out += line + "\n";
  return out;
}

// Gives action, direction and cell count, such as "bow left 2". An action that is neither bow nor
// sword is written as "move".
std::string before(const BoardData::HintStep& step) {
  std::string action = "move";
  if (step.action == BoardData::HintAction::AttackBow) action = "bow";
  if (step.action == BoardData::HintAction::AttackSword) action = "sword";
  return action + " " + std::string(BoardText::writeDirection(step.forward)) + " " +
         std::to_string(step.cells);
}

}  // namespace

std::string BoardWriter::write(const BoardData& board) {
  std::string out = "[board]\n";
  key(out, "duration", std::to_string(board.duration));
  // Quoting keeps blanks at either end of the message, which BoardSyntax would otherwise trim from
  // the value.
  if (!board.message.empty()) key(out, "message", BoardText::writeText(board.message));
  key(out, "backgroundColor", BoardText::writeColor(board.backgroundColor));
  if (board.groundColor) key(out, "groundColor", BoardText::writeColor(*board.groundColor));
  if (board.groundColorAlt) key(out, "groundColorAlt", BoardText::writeColor(*board.groundColorAlt));
  if (board.wallColor) key(out, "wallColor", BoardText::writeColor(*board.wallColor));

  header(out, "grid");
  out += gridText(board);

  // A default-constructed value decides which keys can be omitted, so changing a default in
  // BoardData also changes which keys appear in the output.
  const BoardData::Hero defaultsHero;
  header(out, "hero", symbol(board.hero.symbol));
  if (board.hero.facing != defaultsHero.facing)
    key(out, "facing", std::string(BoardText::writeDirection(board.hero.facing)));
  if (board.hero.starOffset != defaultsHero.starOffset)
    key(out, "starOffset", BoardText::writeVec3(board.hero.starOffset));

  for (const auto& e : board.enemies) {
    header(out, "enemy", symbol(e.symbol));
    key(out, "kind", e.kind);
    key(out, "level", std::to_string(e.level));
    key(out, "facing", std::string(BoardText::writeDirection(e.facing)));
    // Bosses have their own default offset, held here as a literal. Whatever reads the file must
    // assume the same one, or a boss written without the key changes its offset.
    const engine::Vec3 defaultOffset = e.boss ? engine::Vec3(0, 10, 0) : BoardData::Enemy{}.starOffset;
    if (e.starOffset != defaultOffset) key(out, "starOffset", BoardText::writeVec3(e.starOffset));
  }
  for (const auto& w : board.weapons) {
    header(out, "weapon", symbol(w.symbol));
    key(out, "stars", std::to_string(w.stars));
    key(out, "weaponType", w.weaponType == WeaponType::Bow ? "Bow" : "Sword");
    if (w.starOffset != BoardData::Weapon{}.starOffset)
      key(out, "starOffset", BoardText::writeVec3(w.starOffset));
  }
  for (const auto& l : board.levers) {
    header(out, "lever", symbol(l.symbol));
    key(out, "target", symbol(l.target));
  }
  // Trapdoors are not drawn by gridText, so the cell key is what records their position. A zero
  // destroyToo means there is no symbol to write.
  for (const auto& t : board.trapdoors) {
    header(out, "trapdoor", symbol(t.symbol));
    key(out, "cell", BoardText::writeCell(t.cell));
    if (t.destroyToo) key(out, "destroyToo", symbol(t.destroyToo));
    if (t.boomAndWather) key(out, "boomAndWather", "true");
  }
  for (const auto& b : board.blocks) header(out, "block", symbol(b.symbol));
  // The header is written even when y has its default, because the section itself records that the
  // board has water.
  if (board.water) {
    header(out, "water");
    if (board.water->y != BoardData::Water{}.y) key(out, "y", BoardText::writeFloat(board.water->y));
  }
  const BoardData::Pulse defaultsPulse;
  for (const auto& p : board.pulses) {
    header(out, "pulse", p.name);
    key(out, "cell", BoardText::writeCell(p.cell));
    if (p.y != defaultsPulse.y) key(out, "y", BoardText::writeFloat(p.y));
    if (p.scale != defaultsPulse.scale) key(out, "scale", BoardText::writeFloat(p.scale));
    if (p.zoomSpeed != defaultsPulse.zoomSpeed) key(out, "zoomSpeed", BoardText::writeFloat(p.zoomSpeed));
    if (p.startSpeed != defaultsPulse.startSpeed) key(out, "startSpeed", BoardText::writeFloat(p.startSpeed));
  }
  for (std::size_t i = 0; i < board.hintSteps.size(); ++i) {
    const auto& step = board.hintSteps[i];
    // Steps are named by position from 1, so the numbers follow the order of hintSteps.
    header(out, "step", std::to_string(i + 1));
    key(out, "before", before(step));
    // The key repeats, one line for each action in order; BoardSyntax keeps repeated keys as
    // separate entries.
    for (const auto& a : step.after) {
      if (a.type == BoardData::HintAfter::Type::KillEnemy) {
        key(out, "after", std::string("kill ").append(1, a.enemy));
      } else {
        key(out, "after", std::string("move ").append(BoardText::writeCell(a.cell)));
      }
    }
    std::string markers;
    for (const auto& m : step.markers) {
      if (!markers.empty()) markers += ' ';
      markers += BoardText::writeCell(m);
    }
    // Cells are joined by single spaces, as in "1,2 3,4". Without markers the key is still
    // written, with an empty value.
    key(out, "markers", markers);
  }
  return out;
}
