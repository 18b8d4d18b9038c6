/*
 * Explores a stage breadth first, then works backwards over what it found. search() numbers the
 * states that LevelRules::apply() produces, records one edge per state and action, and remembers
 * how each state was first reached, so that a winning line can be rebuilt and replayed through
 * play(). A second pass follows the edges in reverse to fill canWin, which countTraps() reads
 * together with the edges.
 */
#include "levels/LevelSolver.h"

#include <algorithm>
#include <unordered_map>

#include "levels/LevelRules.h"

namespace {
// Has to match the length of kLevelActions and the 5 written out in StageSearch::edge().
constexpr std::size_t kActions = 5;
constexpr std::size_t kUndecidedKept = 4;
}  // namespace

int StageSearch::swipes() const {
  return static_cast<int>(std::count_if(solution.begin(), solution.end(),
                                        [](LevelAction a) { return a != LevelAction::SwitchWeapon; }));
}

StageSearch LevelSolver::search(const LevelEntry& entry) const {
  StageSearch out;
  out.entry = entry;
  std::unordered_map<LevelState, std::int32_t, LevelStateHash> number;
  std::vector<std::int32_t> parent;
  std::vector<LevelAction> via;
  // Follows the parents back to state 0 and reverses the result. If state 5 came from 2 and 2 from
  // 0, it collects via[5], via[2] and returns them the other way round.
  auto line = [&](std::int32_t s) {
    std::vector<LevelAction> actions;
    for (; s > 0; s = parent[static_cast<std::size_t>(s)])
      actions.push_back(via[static_cast<std::size_t>(s)]);
    std::reverse(actions.begin(), actions.end());
    return actions;
  };

  const LevelState start = LevelState::start(board_, entry);
  out.states.push_back(start);
  parent.push_back(-1);
  // A placeholder that keeps `via` in step with the states; line() stops before reading it.
  via.push_back(LevelAction::Up);
  number.emplace(start, 0);
  std::int32_t wonFrom = -1;
  LevelAction wonBy = LevelAction::Up;

  // Breadth first: states are numbered in the order of their distance from the start, so the first
  // winning move found ends a shortest line.
  for (std::size_t i = 0; i < out.states.size(); ++i) {
    // Tested between states, so the list can pass the limit by up to four entries.
    if (out.states.size() >= kStateLimit) {
      out.truncated = true;
      break;
    }
    for (LevelAction action : kLevelActions) {
      const LevelState from = out.states[i];
      LevelMove move = LevelRules::apply(board_, from, action);
      std::int32_t code = StageSearch::kEdgeUnchanged;
      switch (move.end) {
        case MoveEnd::Unchanged:
          break;
        case MoveEnd::Lost:
          code = StageSearch::kEdgeLost;
          break;
        case MoveEnd::Won:
          code = StageSearch::kEdgeWon;
          out.exits.insert(move.after.entry());
          // Later wins still add their exits, but the first one fixes the solution.
          if (wonFrom < 0) {
            wonFrom = static_cast<std::int32_t>(i);
            wonBy = action;
          }
          break;
        case MoveEnd::Undecided:
          code = StageSearch::kEdgeUndecided;
          if (out.undecided.size() < kUndecidedKept) {
            std::string text;
            for (LevelAction a : line(static_cast<std::int32_t>(i))) text += actionWord(a) + " ";
            text += actionWord(action) + ": " + move.why;
            out.undecided.push_back(text);
          }
          break;
        case MoveEnd::Continue: {
          // The number offered is the index the state will get if it is new. A known state keeps
          // its old number, which then becomes the edge.
          auto [it, fresh] = number.emplace(move.after, static_cast<std::int32_t>(out.states.size()));
          if (fresh) {
            out.states.push_back(move.after);
            parent.push_back(static_cast<std::int32_t>(i));
            via.push_back(action);
          }
          code = it->second;
          break;
        }
      }
      // edge() looks up by the action's numeric value, so kLevelActions must list the actions in
      // that order.
      out.edges.push_back(code);
    }
  }
  // A truncated search leaves the last states without edges; treat them as unexplored ends.
  out.edges.resize(out.states.size() * kActions, StageSearch::kEdgeUnchanged);
  out.explored = out.states.size();

  if (wonFrom >= 0) {
    out.winnable = true;
    out.solution = line(wonFrom);
    out.solution.push_back(wonBy);
    out.moves = play(entry, out.solution);
    // Includes state 0, whose parent -1 ends the loop, so `path` holds the state before each move
    // of the solution.
    for (std::int32_t s = wonFrom; s >= 0; s = parent[static_cast<std::size_t>(s)])
      out.path.push_back(static_cast<std::size_t>(s));
    std::reverse(out.path.begin(), out.path.end());
  }

  // Which states can still be won: those with a winning move, then backwards along every edge.
  const std::size_t n = out.states.size();
  // After a truncated search, false means only that no win was found from that state.
  out.canWin.assign(n, false);
  std::vector<std::vector<std::int32_t>> into(n);
  std::vector<std::size_t> queue;
  for (std::size_t s = 0; s < n; ++s) {
    for (std::size_t a = 0; a < kActions; ++a) {
      const std::int32_t e = out.edges[s * kActions + a];
      if (e == StageSearch::kEdgeWon && !out.canWin[s]) {
        out.canWin[s] = true;
        queue.push_back(s);
      }
      if (e >= 0) into[static_cast<std::size_t>(e)].push_back(static_cast<std::int32_t>(s));
    }
  }
  for (std::size_t q = 0; q < queue.size(); ++q)
    for (std::int32_t p : into[queue[q]])
      if (!out.canWin[static_cast<std::size_t>(p)]) {
        // Marking on entry to the queue keeps a state from being queued twice.
        out.canWin[static_cast<std::size_t>(p)] = true;
        queue.push_back(static_cast<std::size_t>(p));
      }
  return out;
}

std::vector<LevelMove> LevelSolver::play(const LevelEntry& entry,
                                         const std::vector<LevelAction>& actions) const {
  std::vector<LevelMove> moves;
  LevelState state = LevelState::start(board_, entry);
  for (LevelAction action : actions) {
    moves.push_back(LevelRules::apply(board_, state, action));
    const MoveEnd end = moves.back().end;
    // A lost, won or undecided move ends the replay, so the result can be shorter than `actions`.
    if (end != MoveEnd::Continue && end != MoveEnd::Unchanged) break;
    state = moves.back().after;
  }
  return moves;
}

// Unchanged and undecided moves count as neither. From a state that cannot be won, each move
// leading to a state is a dead end.
void LevelSolver::countTraps(const StageSearch& search, std::size_t state, int& deadEnds, int& losses) {
  deadEnds = 0;
  losses = 0;
  for (LevelAction action : kLevelActions) {
    const std::int32_t e = search.edge(state, action);
    if (e == StageSearch::kEdgeLost) ++losses;
    if (e >= 0 && !search.canWin[static_cast<std::size_t>(e)]) ++deadEnds;
  }
}
