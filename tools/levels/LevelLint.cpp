/*
 * Tests whether a board needs what it shows, by solving it again with one piece at a time made
 * inert and comparing the shortest solutions. For each entry state the board is searched, its
 * moves are replayed into a trace, and pickups, levers and pieces are judged on the result. The
 * trace is shared by all entry states, so scenery is counted only after the last of them. The
 * column functions at the end turn the finished lint into short table text.
 */
#include "levels/LevelLint.h"

#include <algorithm>

#include "levels/LevelDesign.h"
#include "levels/LevelRules.h"
#include "levels/LevelSolver.h"
#include "levels/LevelTrace.h"

namespace {
using Direction = BoardData::Direction;
using Inert = LevelBoard::Inert;

constexpr Direction kSides[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

bool has(const std::vector<std::string>& ideas, const char* idea) {
  return std::find(ideas.begin(), ideas.end(), idea) != ideas.end();
}

int shortestOf(const StageSearch& s) {
  return s.winnable ? static_cast<int>(s.solution.size()) : BoardLint::kUnwinnable;
}

std::string leversOf(const LevelBoard& board, std::uint16_t mask) {
  std::string names;
  int count = 0;
  // Bit i of the mask stands for lever i of the board: mask 5 (binary 101) over levers A, B, C
  // gives "levers A, C".
  for (std::size_t i = 0; i < board.levers().size(); ++i)
    if (mask >> i & 1u) {
      names += (count++ ? ", " : "") + std::string(1, board.levers()[i].symbol);
    }
  return (count == 1 ? "lever " : "levers ") + names;
}

// The pieces and skills behind the board's ideas, each with how it is made inert.
std::vector<BoardLint::Piece> piecesOf(const LevelBoard& board, const std::vector<std::string>& ideas) {
  std::vector<BoardLint::Piece> pieces;
  for (std::size_t i = 0; i < board.trapdoors().size(); ++i) {
    const auto& t = board.trapdoors()[i];
    if (t.levers == 0) continue;  // a trapdoor that no lever works is an open hole from the start
    // The index in the inert value is the piece's position in the board's own list. The last
    // member, the results by entry state, starts empty and is filled by the check.
    pieces.push_back({std::string("trapdoor ") + t.symbol + " (" + leversOf(board, t.levers) + ")",
                      {Inert::Kind::Trapdoor, static_cast<int>(i)},
                      {}});
  }
  for (std::size_t i = 0; i < board.blocks().size(); ++i) {
    const auto& b = board.blocks()[i];
    pieces.push_back({std::string("block ") + b.symbol + " (" + leversOf(board, b.levers) + ")",
                      {Inert::Kind::Block, static_cast<int>(i)},
                      {}});
  }
  for (std::size_t i = 0; i < board.weapons().size(); ++i)
    pieces.push_back(
        {std::string("pickup ") + board.weapons()[i].symbol, {Inert::Kind::Pickup, static_cast<int>(i)}, {}});
  // The bow is a piece of its own even without a bow pickup, since the hero may carry one in from
  // an earlier stage.
  if (has(ideas, "the bow") || has(ideas, "shooting") || has(ideas, "charges into holes") ||
      has(ideas, "charges that stop at walls"))
    pieces.push_back({"the bow", {Inert::Kind::Bow, -1}, {}});
  if (has(ideas, "switching weapons")) pieces.push_back({"the weapon switch", {Inert::Kind::Switch, -1}, {}});
  return pieces;
}

// True when the hero could use the piece at all from `entry`.
bool applies(const LevelBoard& board, const Inert& inert, const LevelEntry& entry) {
  // Only the bow and the weapon switch depend on the entry state: they matter if the hero enters
  // with a bow or can find one on the board. Other pieces always apply.
  if (inert.kind != Inert::Kind::Bow && inert.kind != Inert::Kind::Switch) return true;
  if (entry.hasBow) return true;
  return std::any_of(board.weapons().begin(), board.weapons().end(),
                     [](const LevelBoard::Weapon& w) { return w.bow; });
}

std::string movesText(int n) {
  return n == BoardLint::kUnwinnable ? std::string("cannot be won")
                                     : std::to_string(n) + (n == 1 ? " move" : " moves");
}

// Marks what every move from every reachable state touches, and checks that every pickup is taken
// and every lever pulled on some line that wins.
void walkLines(const LevelBoard& board, const StageSearch& s, LevelTrace& trace, std::vector<bool>& taken,
               std::vector<bool>& pulled) {
  for (std::size_t i = 0; i < s.states.size(); ++i) {
    const LevelState& from = s.states[i];
    for (LevelAction action : kLevelActions) {
      // The move is applied before the test for winnable states because it also marks the trace:
      // cells touched only after the stage is already lost still count as used.
      const LevelMove move = LevelRules::apply(board, from, action, &trace);
      if (!s.canWin[i]) continue;
      const std::int32_t e = s.edge(i, action);
      // A move lies on a winning line if it wins at once or leads to a state that can still win.
      // Negative edges are codes, not state indexes, so the sign is tested before the lookup.
      const bool winning = e == StageSearch::kEdgeWon || (e >= 0 && s.canWin[static_cast<std::size_t>(e)]);
      if (!winning) continue;
      const int w = board.weaponAt(move.target);
      if (move.effect == MoveEffect::Pickup && w >= 0) taken[static_cast<std::size_t>(w)] = true;
      const int l = board.leverAt(move.target);
      // The lever effect also occurs on a lever that was already pulled, so the states before and
      // after are compared to count only a real pull.
      if (move.effect == MoveEffect::Lever && l >= 0 && !from.isPulled(l) && move.after.isPulled(l))
        pulled[static_cast<std::size_t>(l)] = true;
    }
  }
}

void countScenery(const LevelBoard& board, const LevelTrace& trace, BoardLint& lint) {
  for (int c = 0; c < board.cellCount(); ++c) {
    const LevelBoard::Fill fill = board.fill(c);
    // Trapdoor cells are counted as floor, so an untouched one adds to the dead floor.
    if (fill == LevelBoard::Fill::Floor || fill == LevelBoard::Fill::Trapdoor) {
      ++lint.floor;
      if (!trace.touched(c)) {
        ++lint.deadFloor;
        lint.dead.push_back(board.name(c));
      }
    } else if (fill == LevelBoard::Fill::Hole) {
      ++lint.holes;
      if (!trace.touched(c)) {
        ++lint.deadHoles;
        lint.dead.push_back("hole " + board.name(c));
      }
      bool besideFloor = false;
      for (Direction d : kSides) {
        const LevelBoard::Fill next = board.fill(board.step(c, d));
        besideFloor =
            besideFloor || (board.step(c, d) != LevelBoard::kOutside &&
                            (next == LevelBoard::Fill::Floor || next == LevelBoard::Fill::Trapdoor));
      }
      if (!besideFloor)
        lint.faults.push_back("every entry state: the hole at " + board.name(c) + " has no floor beside it");
    }
    for (Direction d : kSides) {
      // An edge is counted only from the cell and side its key stands for, so a wall between two
      // cells is not counted once from each of them.
      if (!board.wallEdge(c, d) || LevelTrace::edgeKey(board, c, d) != c * 4 + static_cast<int>(d)) continue;
      ++lint.edges;
      if (!trace.decided(c, d)) {
        ++lint.deadEdges;
        const char* side = d == Direction::Up      ? "above "
                           : d == Direction::Right ? "right of "
                           : d == Direction::Down  ? "below "
                                                   : "left of ";
        lint.dead.push_back(std::string("edge ") + side + board.name(c));
      }
    }
  }
}
}  // namespace

int BoardLint::deadPercent() const {
  const int all = floor + holes + edges;
  // Integer division rounds down: 3 dead of 29 is 10 percent and passes a limit of 10, while 3 of
  // 27 is 11 and fails. A board without scenery gives 0 instead of dividing by zero.
  return all == 0 ? 0 : 100 * (deadFloor + deadHoles + deadEdges) / all;
}

BoardLint LevelLint::check(const StageReport& report) {
  if (!report.board) return {};
  return check(*report.board, report.entries, LevelDesign::ideasOf(report));
}

BoardLint LevelLint::check(const LevelBoard& board, const std::vector<LevelEntry>& entries,
                           const std::vector<std::string>& ideas) {
  BoardLint lint;
  lint.entries = entries;
  lint.pieces = piecesOf(board, ideas);
  std::vector<LevelBoard> inertBoards;
  // The inert boards are built once and stay parallel to the pieces, so index p means the same
  // piece in both lists.
  for (const BoardLint::Piece& p : lint.pieces) inertBoards.push_back(board.without(p.inert));

  LevelTrace trace(board);
  const LevelSolver solver(board);
  for (const LevelEntry& entry : entries) {
    const std::string at = ChapterProof::describe(entry) + ": ";
    const StageSearch s = solver.search(entry);
    const int shortest = shortestOf(s);
    lint.shortest.push_back(shortest);

    std::vector<bool> taken(board.weapons().size(), false);
    std::vector<bool> pulled(board.levers().size(), false);
    walkLines(board, s, trace, taken, pulled);
    if (!s.winnable) {
      lint.faults.push_back(at + "the stage cannot be won (see validate)");
      // Every piece gets one entry per entry state, even when nothing can be compared, because the
      // results are read by the position of the entry state.
      for (BoardLint::Piece& p : lint.pieces) p.without.push_back(BoardLint::kNotApplicable);
      continue;
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
      if (!taken[i])
        lint.faults.push_back(at + "pickup " + board.weapons()[i].symbol +
                              " is never taken on a line that wins");
    for (std::size_t i = 0; i < pulled.size(); ++i)
      if (!pulled[i])
        lint.faults.push_back(at + "lever " + board.levers()[i].symbol +
                              " is never pulled on a line that wins");

    for (std::size_t p = 0; p < lint.pieces.size(); ++p) {
      BoardLint::Piece& piece = lint.pieces[p];
      if (!applies(board, piece.inert, entry)) {
        piece.without.push_back(BoardLint::kNotApplicable);
        continue;
      }
      const int without = shortestOf(LevelSolver(inertBoards[p]).search(entry));
      piece.without.push_back(without);
      // Unwinnable is -1 and would pass the <= test, so it is ruled out first. With a shortest
      // solution of 7 moves, 7 without the piece is a fault, while 8 or no win proves that it
      // matters.
      if (without != BoardLint::kUnwinnable && without <= shortest)
        lint.faults.push_back(at + piece.name + " is not needed: the shortest solution is " +
                              movesText(shortest) + " with it and " + movesText(without) + " without it");
    }
  }

  // This must follow the loop, when the trace holds the moves of all entry states, and must
  // precede deadPercent, which reads the counts it fills.
  countScenery(board, trace, lint);
  if (lint.deadPercent() > kMaxDeadPercent) {
    std::string list;
    for (const std::string& d : lint.dead) list += (list.empty() ? "" : ", ") + d;
    lint.faults.push_back("every entry state: " + std::to_string(lint.deadPercent()) +
                          "% of the floor, holes and wall edges is never touched (at most " +
                          std::to_string(kMaxDeadPercent) + "%): " + list);
  }
  return lint;
}

std::string LevelLint::neededColumn(const BoardLint& lint) {
  std::string text;
  for (const BoardLint::Piece& p : lint.pieces) text += (text.empty() ? "" : "; ") + p.name;
  return text.empty() ? std::string("-") : text;
}

std::string LevelLint::withoutColumn(const BoardLint& lint) {
  auto figure = [](int n) { return n == BoardLint::kUnwinnable ? std::string("no win") : std::to_string(n); };
  std::string text;
  for (const BoardLint::Piece& p : lint.pieces) {
    // The front entry belongs to the canonical entry state; a piece that does not apply there is
    // left out of the column.
    if (p.without.empty() || p.without.front() == BoardLint::kNotApplicable) continue;
    // The name is cut before its lever list, so "block K (lever M)" becomes "block K"; a name
    // without a bracket stays whole.
    text +=
        (text.empty() ? "" : "; ") + p.name.substr(0, p.name.find(" (")) + ": " + figure(p.without.front());
  }
  return text.empty() ? std::string("-") : text;
}

std::string LevelLint::deadColumn(const BoardLint& lint) {
  const int dead = lint.deadFloor + lint.deadHoles + lint.deadEdges;
  // The percentage is rounded down but the count is exact, so one dead item of 120 reads "0% (1 of
  // 120)".
  return std::to_string(lint.deadPercent()) + "% (" + std::to_string(dead) + " of " +
         std::to_string(lint.floor + lint.holes + lint.edges) + ")";
}
