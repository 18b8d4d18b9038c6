/*
 * Checks that straight lines across a board's floor come to an end soon enough. From each start
 * cell, floorLinesEnd walks in four directions, asking wallBetween about the edge ahead before
 * step moves on and endsLine judges the new cell. It stops at the first line that runs too far and
 * describes it in `why`.
 */
#include "board/BoardChecks.h"

#include "board/BoardText.h"

namespace {
constexpr int kProbedAhead = 15;

BoardCell step(BoardCell c, BoardData::Direction d) {
  switch (d) {
    case BoardData::Direction::Up:
      return {c.col, c.row + 1};
    case BoardData::Direction::Right:
      return {c.col + 1, c.row};
    case BoardData::Direction::Down:
      return {c.col, c.row - 1};
    case BoardData::Direction::Left:
      return {c.col - 1, c.row};
  }
  return c;
}

bool isLever(const BoardData& board, BoardCell cell) {
  for (const auto& lever : board.levers)
    if (lever.cell == cell) return true;
  return false;
}

// A cell that ends a line whatever happens during play.
bool endsLine(const BoardData& board, BoardCell cell) {
  // The bounds test comes first, so terrainAt is asked only about cells on the board.
  if (!board.contains(cell)) return true;
  const BoardData::Terrain t = board.terrainAt(cell);
  return t == BoardData::Terrain::Hole || t == BoardData::Terrain::Wall || isLever(board, cell);
}
}  // namespace

bool BoardChecks::wallBetween(const BoardData& board, BoardCell cell, BoardData::Direction direction) {
  // An edge is stored under the cell below or left of it, so Down from (3,4) looks for the
  // horizontal edge (3,3), the same one Up from (3,3) finds.
  BoardData::WallEdge edge;
  switch (direction) {
    case BoardData::Direction::Up:
      edge = {BoardData::EdgeAxis::Horizontal, cell.col, cell.row};
      break;
    case BoardData::Direction::Right:
      edge = {BoardData::EdgeAxis::Vertical, cell.col, cell.row};
      break;
    case BoardData::Direction::Down:
      edge = {BoardData::EdgeAxis::Horizontal, cell.col, cell.row - 1};
      break;
    case BoardData::Direction::Left:
      edge = {BoardData::EdgeAxis::Vertical, cell.col - 1, cell.row};
      break;
  }
  for (const auto& e : board.wallEdges)
    if (e == edge) return true;
  return false;
}

bool BoardChecks::floorLinesEnd(const BoardData& board, std::string& why) {
  static constexpr BoardData::Direction kDirections[] = {
      BoardData::Direction::Up, BoardData::Direction::Right, BoardData::Direction::Down,
      BoardData::Direction::Left};
  for (int row = 1; row <= board.height; ++row) {
    for (int col = 1; col <= board.width; ++col) {
      const BoardCell start{col, row};
      const BoardData::Terrain t = board.terrainAt(start);
      // A lever cell ends lines that reach it but is not skipped as a start.
      if (t == BoardData::Terrain::Hole || t == BoardData::Terrain::Wall) continue;
      for (BoardData::Direction d : kDirections) {
        BoardCell at = start;
        bool ended = false;
        // Fifteen passes step one cell each; the sixteenth only checks the edge beyond the last
        // cell. From (1,1) going right, that is the right edge of (16,1).
        for (int i = 1; i <= kProbedAhead + 1 && !ended; ++i) {
          if (wallBetween(board, at, d)) {
            ended = true;
            break;
          }
          if (i == kProbedAhead + 1) break;
          at = step(at, d);
          ended = endsLine(board, at);
        }
        if (!ended) {
          why = "the line of floor from cell " + BoardText::writeCell(start) + " going " +
                std::string(BoardText::writeDirection(d)) +
                " runs past 15 cells; the planners probe only 16, so end it sooner with a hole, a wall or a "
                "wall edge";
          return false;
        }
      }
    }
  }
  return true;
}
