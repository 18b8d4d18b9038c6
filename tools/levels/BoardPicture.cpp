/*
 * Turns a board state into a text picture and a move into one sentence, without changing either.
 * The picture is a character grid with cells at odd positions and corners and wall edges at the
 * positions between them. Later writes replace earlier ones, so the drawing order decides which
 * symbol shows where several things share a cell. The sentence reads the outcome already stored in
 * the move and plays no rules itself.
 */
#include "levels/BoardPicture.h"

#include <vector>

#include "levels/LevelRules.h"

std::string BoardPicture::draw(const LevelBoard& board, const LevelState& state) {
  const int w = board.width();
  const int h = board.height();
  std::vector<std::string> lines(static_cast<std::size_t>(2 * h + 1),
                                 std::string(static_cast<std::size_t>(2 * w + 1), ' '));
  auto put = [&](int i, int j, char c) {
    lines[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = c;
  };
  auto cellJ = [&](int row) { return (h - row) * 2 + 1; };
  for (int j = 0; j <= 2 * h; j += 2)
    for (int i = 0; i <= 2 * w; i += 2) put(i, j, '+');
  for (int cell = 0; cell < board.cellCount(); ++cell) {
    const BoardCell c = board.cellAt(cell);
    const int i = 2 * c.col - 1;
    const int j = cellJ(c.row);
    // A hole is what remains when the cell is neither wall nor ground in this state.
    char symbol = '_';
    if (LevelRules::isWall(board, state, cell)) {
      symbol = board.fill(cell) == LevelBoard::Fill::Block
                   ? board.blocks()[static_cast<std::size_t>(board.fillIndex(cell))].symbol
                   : '#';
    } else if (LevelRules::hasGround(board, state, cell)) {
      symbol = '.';
    }
    // A weapon replaces the ground symbol until the state marks it as gone. Levers are drawn
    // whatever the state.
    const int weapon = board.weaponAt(cell);
    if (weapon >= 0 && !state.isGone(weapon))
      symbol = board.weapons()[static_cast<std::size_t>(weapon)].symbol;
    if (board.leverAt(cell) >= 0)
      symbol = board.levers()[static_cast<std::size_t>(board.leverAt(cell))].symbol;
    put(i, j, symbol);
    // Neighbouring cells share an edge, so each cell draws only its right and upper one. Left and
    // lower edges are added just for column 1 and row 1, where no neighbour would draw them.
    if (board.wallEdge(cell, BoardData::Direction::Right)) put(i + 1, j, '|');
    if (c.col == 1 && board.wallEdge(cell, BoardData::Direction::Left)) put(0, j, '|');
    if (board.wallEdge(cell, BoardData::Direction::Up)) put(i, j - 1, '-');
    if (c.row == 1 && board.wallEdge(cell, BoardData::Direction::Down)) put(i, j + 1, '-');
  }
  // The same index serves the board's enemy list and the state's cells.
  for (std::size_t e = 0; e < board.enemies().size(); ++e) {
    if (!state.isAlive(static_cast<int>(e))) continue;
    const BoardCell c = board.cellAt(state.enemyCell[e]);
    if (board.enemies()[e].boss)
      put(2 * c.col, cellJ(c.row) - 1, board.enemies()[e].symbol);
    else
      put(2 * c.col - 1, cellJ(c.row), board.enemies()[e].symbol);
  }
  // Drawn last, so the hero stays visible on top of a lever or anything else in the same cell.
  const BoardCell hero = board.cellAt(state.hero);
  put(2 * hero.col - 1, cellJ(hero.row), board.data().hero.symbol);
  std::string out;
  for (std::string& line : lines) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

std::string BoardPicture::describe(const LevelBoard& board, const LevelMove& move) {
  // Returns early, since a switch covers no distance and has no target to describe.
  if (move.action == LevelAction::SwitchWeapon)
    return std::string("switch weapon: ") + (move.after.bowSelected() ? "bow" : "sword") + " selected";
  std::string text = actionWord(move.action) + " " + std::to_string(move.cells) + ": ";
  // Empty when the move involves no enemy, because a negative index must not reach the list.
  const std::string enemy =
      move.enemy >= 0
          ? std::string("enemy ") + board.enemies()[static_cast<std::size_t>(move.enemy)].symbol +
                " (level " + std::to_string(board.enemies()[static_cast<std::size_t>(move.enemy)].level) + ")"
          : std::string();
  switch (move.effect) {
    case MoveEffect::None:
      text += "nothing happens";
      break;
    case MoveEffect::Slide:
      text += "slides to " + board.name(move.after.hero);
      break;
    case MoveEffect::Pickup: {
      // The weapon is found through the cell where the hero ends up. The text gives its own stars
      // first and then the hero's total after the move.
      const auto& w = board.weapons()[static_cast<std::size_t>(board.weaponAt(move.after.hero))];
      text += std::string("picks up ") + w.symbol + " (" + (w.bow ? "bow" : "sword") + ", +" +
              std::to_string(w.stars) + " stars: " + std::to_string(move.after.stars) + ")";
      break;
    }
    case MoveEffect::Lever:
      text += std::string("pulls lever ") +
              board.levers()[static_cast<std::size_t>(board.leverAt(move.after.hero))].symbol;
      // killed is a bit mask with bit e standing for enemy e: the value 5 names enemies 0 and 2.
      for (std::size_t e = 0; e < board.enemies().size(); ++e)
        if (move.killed >> e & 1u) text += std::string(", enemy ") + board.enemies()[e].symbol + " drops";
      break;
    case MoveEffect::Fall:
      text += "falls at " + board.name(move.target);
      break;
    case MoveEffect::SwordKill:
      text += "strikes down " + enemy;
      break;
    case MoveEffect::SwordLoss:
      text += "strikes " + enemy + ", which hits back";
      break;
    case MoveEffect::ArrowKill:
      text += "shoots " + enemy + " dead";
      break;
    case MoveEffect::ArrowOnWall:
      text += "the arrow hits a wall before " + enemy;
      break;
    case MoveEffect::ChargeFall:
      text += "shoots " + enemy + ", which charges and falls";
      break;
    case MoveEffect::ChargeStop:
      text += "shoots " + enemy + ", which charges to " +
              board.name(move.after.enemyCell[static_cast<std::size_t>(move.enemy)]);
      break;
    case MoveEffect::ChargeStrike:
      text += "shoots " + enemy + ", which charges and strikes the hero";
      break;
    // Adds nothing, as weapon switches were answered at the top.
    case MoveEffect::Switch:
      break;
  }
  if (move.end == MoveEnd::Won) text += "; the stage is won";
  if (move.end == MoveEnd::Lost) text += "; the stage is lost";
  if (move.end == MoveEnd::Undecided) text += "; undecided: " + move.why;
  return text;
}
