#pragma once
// The design rules of the game's own boards, on top of the level contract: boards fit a phone in
// portrait, every chapter has its own look, a board that brings a new idea says so in its message,
// durations are generous, and after the first chapter no stage falls to a single swipe and every
// stage offers a wrong move that leads into a dead end.

#include <string>
#include <vector>

#include "levels/ChapterProof.h"

/// Static checks of the campaign's boards.
class LevelDesign {
 public:
  LevelDesign() = delete;

  /// The largest board that the game's camera shows whole in portrait.
  static constexpr int kMaxWidth = 7;
  static constexpr int kMaxHeight = 11;
  /// A generous countdown: a base plus this many seconds per move of the longest shortest line.
  static constexpr int kBaseSeconds = 40;
  static constexpr int kSecondsPerMove = 10;

  /// Adds a fault to each report that breaks a design rule; `chapters` are in campaign order.
  static void check(std::vector<std::vector<StageReport>>& chapters);
  /// The ideas a board uses, from its pieces and its canonical solution, in a fixed order.
  static std::vector<std::string> ideasOf(const StageReport& report);
  /// The idea a board's file names in its first comment line ("# 2-3: ..."), or empty.
  static std::string statedIdea(const std::string& text);
};
