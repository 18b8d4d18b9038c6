#pragma once
// Exact breadth-first search over every state of a stage that a player can reach from one entry
// state. It finds a shortest winning line (weapon switches count as moves), every way the stage can
// be left (the stars and weapons at each winning move), and which states can still be won, so that
// dead ends (moves after which the stage can no longer be won) can be counted.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "levels/LevelBoard.h"
#include "levels/LevelMove.h"
#include "levels/LevelState.h"

/// Everything one search of a stage found.
struct StageSearch {
  /// Where the search started.
  LevelEntry entry;
  /// True when some line of moves wins the stage.
  bool winnable = false;
  /// A shortest winning line, and the moves it makes with their outcomes.
  std::vector<LevelAction> solution;
  std::vector<LevelMove> moves;
  /// The state numbers along the solution, from the start (0) to the state of the winning move.
  std::vector<std::size_t> path;
  /// The stars and weapons with which a player can leave the stage, over every winning line.
  std::set<LevelEntry> exits;
  /// Number of distinct states reached.
  std::size_t explored = 0;
  /// True when the search stopped at its state limit before it had seen everything.
  bool truncated = false;
  /// Moves whose outcome the rules leave open, each with the line that reaches it (at most a few).
  std::vector<std::string> undecided;
  /// Whether each reached state can still be won, by state number (0 is the start).
  std::vector<bool> canWin;
  /// The reached states, by state number, and each one's successors by action (see kEdge*).
  std::vector<LevelState> states;
  std::vector<std::int32_t> edges;  // states.size() * 5 entries

  /// Edge codes besides a state number.
  static constexpr std::int32_t kEdgeUnchanged = -1;
  static constexpr std::int32_t kEdgeLost = -2;
  static constexpr std::int32_t kEdgeWon = -3;
  static constexpr std::int32_t kEdgeUndecided = -4;
  /// The successor of state `s` by `action`: a state number or an edge code.
  std::int32_t edge(std::size_t s, LevelAction action) const {
    return edges[s * 5 + static_cast<std::size_t>(action)];
  }
  /// The number of swipes (moves that are not weapon switches) in the solution.
  int swipes() const;
};

/// Searches one board.
class LevelSolver {
 public:
  /// The most states one search visits before it gives up.
  static constexpr std::size_t kStateLimit = 4'000'000;

  /// A solver of `board`, which must outlive it.
  explicit LevelSolver(const LevelBoard& board) : board_(board) {}

  /// Explores every state reachable from `entry`.
  StageSearch search(const LevelEntry& entry) const;
  /// Plays `actions` from `entry` and returns each move; stops after the move that ends the stage.
  std::vector<LevelMove> play(const LevelEntry& entry, const std::vector<LevelAction>& actions) const;
  /// The moves from `state` that lead to a state from which the stage cannot be won, or that lose,
  /// as found by `search` (dead ends and losses are counted apart).
  static void countTraps(const StageSearch& search, std::size_t state, int& deadEnds, int& losses);

 private:
  const LevelBoard& board_;
};
