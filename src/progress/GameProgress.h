#pragma once
// Where the player stands: the chapter table, the chapter chosen for play and the best stage
// reached. A stage is named by its stage index, chapter * 100 + stage, both counted from 1.
//
// Stored values: "best_cs_index" (default 101) and "selected_chapter" (default 1). Every change made
// by nextStage or setSelectedChapter is written and flushed at once.

#include <cstdint>
#include <string>
#include <vector>

#include "progress/ChapterInfo.h"

/// The static holder of chapter and stage progress.
class GameProgress {
 public:
  GameProgress() = delete;

  /// Stage 1 of the coming-soon chapter; every index above 700 belongs to it and is never played.
  static constexpr std::int32_t UPCOMING_STAGE = 701;

  /// The highest stage index reached (the stage after the furthest one completed); never lowered.
  static inline std::int32_t bestCSIndex = 101;
  /// The chapter chosen for play, from 1. Assigning it stores nothing.
  static inline std::int32_t selectedChapter = 1;

  /// The chapter table; entry i describes chapter i + 1. Built on first use, never changed.
  static const std::vector<ChapterInfo>& listChapter();

  /// Reads both counters from the preference store (defaults 101 and 1).
  static void init();
  /// The stage index nearest to `index` that names a chapter of the table (1 to 7) and one of its
  /// stages: the chapter and the stage are each clamped.
  static std::int32_t nearestStageIndex(std::int32_t index);
  /// The index of stage 1 of the selected chapter.
  static std::int32_t getIndexOfSelectedChapter();
  /// The record of a chapter (1 to 7).
  static const ChapterInfo& getChapterInfo(std::int32_t chapter);
  /// index / 100.
  static std::int32_t getChapter(std::int32_t index);
  /// index % 100.
  static std::int32_t getStage(std::int32_t index);
  /// The number of stages of a chapter (1 to 7).
  static std::int32_t getTotalStages(std::int32_t chapter);
  /// "{chapter}-{stage}", for example 2-3 for 203.
  static std::string stringifyChapterStageIndex(std::int32_t index);
  /// Records the completion of `currentIndex` and returns the index to play next, moving to the
  /// next chapter after its last stage; indexes above 700 come back unchanged and store nothing.
  static std::int32_t nextStage(std::int32_t currentIndex);
  /// True when the stage is at or past its chapter's last stage.
  static bool isLastStageInChapter(std::int32_t index);
  /// 7, the number of chapters the chapter list offers.
  static std::int32_t getMaxChapter();
  /// The highest chapter reached: bestCSIndex / 100.
  static std::int32_t getBestChapter();
  /// Selects a chapter for play, stores it and flushes the store.
  static void setSelectedChapter(std::int32_t chapter);
};
