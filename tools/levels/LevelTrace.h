#pragma once
// What moves touched on a board: the cells that the hero, an arrow or a charging enemy passed over,
// stood on or fell into, and the wall edges that decided a move (stopped a slide, an arrow, a charge
// or the bow-bearer's look). The rules fill it when they are given one; the lint adds up every move
// that a player can make to find the scenery that no line ever uses.

#include <cstdint>
#include <vector>

#include "levels/LevelBoard.h"

/// Cells and wall edges touched by moves on one board.
class LevelTrace {
 public:
  /// An empty trace of `board`.
  explicit LevelTrace(const LevelBoard& board);

  /// Marks a cell as touched; cells off the grid are ignored.
  void touch(int cell);
  /// Marks the wall edge on side `d` of `cell` as one that decided a move.
  void decide(int cell, BoardData::Direction d);

  /// True when a move touched `cell`.
  bool touched(int cell) const;
  /// True when the wall edge on side `d` of `cell` decided a move (either side of it names it).
  bool decided(int cell, BoardData::Direction d) const;

  /// The key that names the edge on side `d` of `cell` whichever of its two cells is given.
  static int edgeKey(const LevelBoard& board, int cell, BoardData::Direction d);

 private:
  const LevelBoard* board_;
  std::vector<bool> cells_;
  std::vector<bool> edges_;  // by edgeKey
};
