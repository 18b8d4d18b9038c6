#pragma once
// Checks a board's built object tree against the solver's reading of it: the tree is built as the
// game builds it, put into a world of its own, and probed with the planners' own rays (down
// through every cell centre from above, and sideways at knee height toward each neighbour). Every
// probe must meet what the rule model says is there. It also checks that the game's hooks give
// each tagged piece the component that the planners look for.

#include <string>
#include <vector>

#include "levels/LevelBoard.h"

/// Static checker of a board's tags and colliders.
class BoardProbe {
 public:
  BoardProbe() = delete;

  /// One message per probe that disagrees with the model; empty when all agree.
  static std::vector<std::string> check(const LevelBoard& board);
};
