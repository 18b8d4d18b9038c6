#pragma once
// Whole-board rules that no single section shows.

#include <string>

#include "board/BoardData.h"

/// Static checks of a complete board.
class BoardChecks {
 public:
  BoardChecks() = delete;

  /// The planners probe 16 cells (the mover's own and 15 ahead), so every straight line of floor must
  /// end within 15 cells at a hole, the board's edge, a wall, a wall edge or a lever. Enemies,
  /// pickups and sinking blocks do not count as ends: they die, are taken or sink during play.
  /// False with `why` naming the first line that runs on.
  static bool floorLinesEnd(const BoardData& board, std::string& why);
  /// True when a wall stands on the edge between `cell` and its neighbour in `direction`.
  static bool wallBetween(const BoardData& board, BoardCell cell, BoardData::Direction direction);
};
