#pragma once
// Turns a winning line of moves into a board's hint: one step per swipe (weapon switches have no
// step of their own; a player picks the weapon that an attack step names), with its before-action
// (move, bow or sword, the direction and the distance of the planned target), its after-conditions,
// and one marker per cell of the path, in path order, the last on the target.

#include <string>
#include <vector>

#include "board/BoardData.h"
#include "levels/LevelBoard.h"
#include "levels/LevelMove.h"

/// Static writer of hint steps.
class HintAuthor {
 public:
  HintAuthor() = delete;

  /// The hint steps of a winning line played from its start (`moves` as LevelSolver::play gives).
  static std::vector<BoardData::HintStep> stepsFor(const LevelBoard& board,
                                                   const std::vector<LevelMove>& moves);
  /// The board file text of `board` with its hint replaced by `steps`. The comment lines at the top
  /// of `originalText` are kept; the rest is written in the board writer's canonical layout.
  static std::string rewrite(const BoardData& board, const std::vector<BoardData::HintStep>& steps,
                             const std::string& originalText);
};
