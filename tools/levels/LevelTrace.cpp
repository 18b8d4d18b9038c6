/*
 * Records which cells and wall edges moves have used, as flags that are set and never cleared, so
 * one trace can gather many moves. It keeps a pointer to the board, which must outlive it.
 */
#include "levels/LevelTrace.h"

LevelTrace::LevelTrace(const LevelBoard& board)
    : board_(&board),
      cells_(static_cast<std::size_t>(board.cellCount()), false),
      edges_(static_cast<std::size_t>(board.cellCount()) * 4, false) {}

// If cell 6 lies left of cell 7, Left of 7 and Right of 6 both give 6 * 4 + Right. An edge on the
// grid's rim has no neighbour and keeps its own cell's key.
int LevelTrace::edgeKey(const LevelBoard& board, int cell, BoardData::Direction d) {
  // An edge below or left of a cell is the edge above or right of its neighbour, when there is one.
  const int next = board.step(cell, d);
  if ((d == BoardData::Direction::Down || d == BoardData::Direction::Left) && next != LevelBoard::kOutside) {
    const auto back =
        d == BoardData::Direction::Down ? BoardData::Direction::Up : BoardData::Direction::Right;
    return next * 4 + static_cast<int>(back);
  }
  return cell * 4 + static_cast<int>(d);
}

void LevelTrace::touch(int cell) {
  if (cell != LevelBoard::kOutside) cells_[static_cast<std::size_t>(cell)] = true;
}

void LevelTrace::decide(int cell, BoardData::Direction d) {
  if (cell != LevelBoard::kOutside && board_->wallEdge(cell, d))
    edges_[static_cast<std::size_t>(edgeKey(*board_, cell, d))] = true;
}

bool LevelTrace::touched(int cell) const {
  return cell != LevelBoard::kOutside && cells_[static_cast<std::size_t>(cell)];
}

bool LevelTrace::decided(int cell, BoardData::Direction d) const {
  return cell != LevelBoard::kOutside && edges_[static_cast<std::size_t>(edgeKey(*board_, cell, d))];
}
