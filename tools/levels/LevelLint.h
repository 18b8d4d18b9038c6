#pragma once
// The design lint: proves, from every state in which a chapter run can enter a board, that the
// board needs the ideas it shows and carries little that no line of play ever uses.
//   needed     every piece or skill behind the board's ideas matters: with the piece made inert (a
//              lever's target that never moves, a sinking block that stays, a trapdoor that stays
//              shut, a pickup taken off the board, the bow or the weapon button taken away) the
//              board cannot be won, or its shortest solution grows;
//   reached    every pickup is taken and every lever pulled on some line that wins;
//   scenery    the floor, holes and wall edges that no move ever touches stay under a small share of
//              the board, and every hole lies beside floor.

#include <string>
#include <vector>

#include "levels/ChapterProof.h"
#include "levels/LevelBoard.h"
#include "levels/LevelState.h"

/// What the lint found on one board.
struct BoardLint {
  /// A piece or skill behind one of the board's ideas, and the board without it.
  struct Piece {
    /// "block K (lever M)", "pickup C", "the bow", "the weapon switch" and the like.
    std::string name;
    /// How it is made inert.
    LevelBoard::Inert inert;
    /// By entry state: the shortest solution without it in moves; kUnwinnable, or kNotApplicable
    /// when the hero cannot use it from that entry state anyway.
    std::vector<int> without;
  };
  /// Codes in Piece::without and `shortest`.
  static constexpr int kUnwinnable = -1;
  static constexpr int kNotApplicable = -2;

  /// The entry states checked; the first is the canonical one.
  std::vector<LevelEntry> entries;
  /// By entry state: the shortest solution in moves, or kUnwinnable.
  std::vector<int> shortest;
  /// The pieces and skills checked.
  std::vector<Piece> pieces;
  /// Floor cells, holes and wall edges on the board, and those that no move touches.
  int floor = 0;
  int holes = 0;
  int edges = 0;
  int deadFloor = 0;
  int deadHoles = 0;
  int deadEdges = 0;
  /// The untouched cells and wall edges, by name ("3,4", "edge above 3,4").
  std::vector<std::string> dead;
  /// One message per broken rule: the entry state (or "every entry state") and the rule.
  std::vector<std::string> faults;

  /// Untouched scenery as a share of all of it, in percent (rounded down).
  int deadPercent() const;
};

/// Static design lint of boards.
class LevelLint {
 public:
  LevelLint() = delete;

  /// The largest share of floor, holes and wall edges, in percent, that no move may touch.
  static constexpr int kMaxDeadPercent = 10;

  /// Lints a proved stage from all of its entry states.
  static BoardLint check(const StageReport& report);
  /// Lints `board` from `entries` (the first canonical), for the pieces behind `ideas` (the names
  /// that LevelDesign::ideasOf gives).
  static BoardLint check(const LevelBoard& board, const std::vector<LevelEntry>& entries,
                         const std::vector<std::string>& ideas);
  /// The pieces and skills checked, by name ("-" for none).
  static std::string neededColumn(const BoardLint& lint);
  /// The shortest solution without each piece, from the canonical entry state ("pickup C: no win").
  static std::string withoutColumn(const BoardLint& lint);
  /// The untouched share of the scenery and its count ("4% (1 of 25)").
  static std::string deadColumn(const BoardLint& lint);
};
