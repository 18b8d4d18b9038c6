#pragma once
// Draws a board in a given state as text, in the lattice of the board files: '+' corners, '-' and
// '|' wall edges, and one symbol per cell ('.' floor, '_' hole, '#' wall, a piece's symbol; a boss
// on its corner). Describes moves in words.

#include <string>

#include "levels/LevelBoard.h"
#include "levels/LevelMove.h"
#include "levels/LevelState.h"

/// Static text pictures of boards and moves.
class BoardPicture {
 public:
  BoardPicture() = delete;

  /// The board in `state`, one line per lattice line.
  static std::string draw(const LevelBoard& board, const LevelState& state);
  /// One line about a move: "right 3: picks up V (bow, +2 stars)".
  static std::string describe(const LevelBoard& board, const LevelMove& move);
};
