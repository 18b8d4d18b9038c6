#pragma once
// Follows a board's stored hint under the rule model, as a player reading it would: before a step
// that attacks, the weapon button is pressed until the step's weapon is selected; then the step's
// swipe is made. Reports where the hint and the rules disagree.

#include <string>
#include <vector>

#include "levels/LevelBoard.h"
#include "levels/LevelMove.h"
#include "levels/LevelState.h"

/// The line of moves that a stored hint makes, and what it came to.
struct HintLine {
  /// The actions, weapon switches included.
  std::vector<LevelAction> actions;
  /// Each action's move.
  std::vector<LevelMove> moves;
  /// For each action, the hint step it belongs to (from 0).
  std::vector<std::size_t> stepOf;
  /// True when the last step's swipe wins the stage.
  bool wins = false;
  /// Where the hint and the rules disagree, one message per fault.
  std::vector<std::string> faults;
  /// The stars and weapons at the winning move (valid when `wins`).
  LevelEntry exit;
};

/// Static follower of stored hints.
class HintReplay {
 public:
  HintReplay() = delete;

  /// Follows the board's hint from `entry`.
  static HintLine follow(const LevelBoard& board, const LevelEntry& entry);
};
