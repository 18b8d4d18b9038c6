#pragma once
// Proves a chapter stage by stage. A chapter run starts its first stage with 0 stars and the
// chapter's start weapons; stars and weapons carry over, so the states in which a player can enter
// stage k are all the ways of leaving stage k - 1 from all of its entry states. Every stage is
// searched from every one of them and must be winnable from each: then no chapter run can reach a
// stage that it cannot win.
//
// The canonical entry state of a stage is the one reached by following the hints from the
// chapter's first stage; the stored hint of each stage is followed from it.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "levels/HintReplay.h"
#include "levels/LevelBoard.h"
#include "levels/LevelSolver.h"
#include "levels/LevelState.h"

/// What proving one stage found.
struct StageReport {
  /// The stage index and its file.
  std::int32_t index = 0;
  std::string path;
  /// The file's text as read.
  std::string text;
  /// The board, when it was read and fits the solver.
  std::shared_ptr<const LevelBoard> board;
  /// Every state in which a player can enter the stage.
  std::vector<LevelEntry> entries;
  /// The entry state reached by following the hints, and the full search from it.
  LevelEntry canonical;
  StageSearch canonicalSearch;
  /// The stored hint, followed from the canonical entry state.
  HintLine hint;
  /// Every way of leaving the stage, over all entry states: the next stage's entry states.
  std::set<LevelEntry> exits;
  /// States explored, summed over every entry state.
  std::size_t explored = 0;
  /// The shortest solution's length in moves: the least and the most over the entry states.
  int shortestMin = 0;
  int shortestMax = 0;
  /// True when some entry state allows a win with a single swipe (weapon switches aside).
  bool singleSwipe = false;
  /// Moves from the states of the canonical solution that lead into a dead end, and that lose.
  int deadEnds = 0;
  int losses = 0;
  /// Rule and contract faults, one message each.
  std::vector<std::string> faults;
};

/// Static prover of chapters.
class ChapterProof {
 public:
  ChapterProof() = delete;

  /// Which line decides the canonical entry state of the next stage.
  enum class Follow : std::uint8_t {
    StoredHints,    // the hints stored in the board files
    ShortestLines,  // the shortest solutions from the canonical entry (what `hint` writes)
  };

  /// Proves every stage of `chapter` from the boards in `folder`.
  static std::vector<StageReport> prove(const std::string& folder, std::int32_t chapter, Follow follow);
  /// Proves one stage from the given entry states; the first one is taken as canonical.
  static StageReport proveStage(std::shared_ptr<const LevelBoard> board,
                                const std::vector<LevelEntry>& entries);
  /// The entry state of a chapter's first stage: 0 stars and the chapter's start weapons.
  static LevelEntry chapterStart(std::int32_t chapter);
  /// "3 stars, sword and bow, bow selected" and the like.
  static std::string describe(const LevelEntry& entry);
};
