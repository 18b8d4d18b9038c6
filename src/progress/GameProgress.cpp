/*
 * Tracks progress by arithmetic on a single number, splitting a stage index with division and
 * remainder and checking the stage against the chapter table. Until init has run, the two static
 * counters hold their defaults and not the stored progress. Afterwards reads come from memory,
 * while nextStage and setSelectedChapter change the counter and the store together.
 */
#include "progress/GameProgress.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRead.h"
#include "shell/util/RUtils.h"

namespace {
constexpr const char* kKeyBestIndex = "best_cs_index";
constexpr const char* kKeySelectedChapter = "selected_chapter";
constexpr std::int32_t kDefaultBestIndex = 101;
constexpr std::int32_t kDefaultSelectedChapter = 1;
// Must equal the number of entries in the chapter table, because a chapter clamped to this limit
// is then looked up there.
constexpr std::int32_t kMaxChapter = 7;
}  // namespace

const std::vector<ChapterInfo>& GameProgress::listChapter() {
  // Built in the listed order, each chapter with a list of its own.
  static const std::vector<ChapterInfo> table = {
      ChapterInfo("1", 5, {WeaponType::Sword}),  ChapterInfo("2", 5, {WeaponType::Sword}),
      ChapterInfo("3", 5, {WeaponType::Sword}),  ChapterInfo("4", 6, {WeaponType::Sword}),
      ChapterInfo("5", 8, {WeaponType::Sword}),  ChapterInfo("6", 5, {WeaponType::Sword}),
      ChapterInfo("7", 10, {WeaponType::Sword}),
  };
  return table;
}

// The chapter is clamped first because it decides the stage limit. For example, 399 gives chapter
// 3 and stage 99, which becomes 305, and 0 becomes 101.
std::int32_t GameProgress::nearestStageIndex(std::int32_t index) {
  const std::int32_t chapter = std::clamp(index / 100, std::int32_t{1}, kMaxChapter);
  const std::int32_t stage = std::clamp(index % 100, std::int32_t{1}, getTotalStages(chapter));
  return chapter * 100 + stage;
}

void GameProgress::init() {
  // The store is outside input: a chapter or index it gives must name a chapter of the table, or
  // every later lookup (and the index arithmetic) would run off the table.
  constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
  // The range is left wide open because a plain minimum and maximum could not do the check: 150
  // lies between 101 and 710 but names stage 50 of a chapter with five. The function does the
  // narrowing instead.
  bestCSIndex = engine::readStoredInt(
      kKeyBestIndex, {kDefaultBestIndex, kIntMin, kIntMax, "a stage index of the chapter table",
                      [](int index) { return nearestStageIndex(index); }});
  selectedChapter = engine::readStoredInt(kKeySelectedChapter,
                                          {kDefaultSelectedChapter, 1, kMaxChapter, "a chapter from 1 to 7"});
}

std::int32_t GameProgress::getIndexOfSelectedChapter() { return selectedChapter * 100 + 1; }

const ChapterInfo& GameProgress::getChapterInfo(std::int32_t chapter) {
  assert(chapter >= 1 && chapter <= static_cast<std::int32_t>(listChapter().size()));
  return listChapter()[static_cast<std::size_t>(chapter - 1)];
}

std::int32_t GameProgress::getChapter(std::int32_t index) { return index / 100; }

std::int32_t GameProgress::getStage(std::int32_t index) { return index % 100; }

std::int32_t GameProgress::getTotalStages(std::int32_t chapter) { return getChapterInfo(chapter).numStages; }

std::string GameProgress::stringifyChapterStageIndex(std::int32_t index) {
  return Corvel::RUtils::FormatString("{0}-{1}", getChapter(index), getStage(index));
}

std::int32_t GameProgress::nextStage(std::int32_t currentIndex) {
  // The bound is the last chapter times 100, so it has to move together with kMaxChapter when a
  // chapter is added.
  if (currentIndex > 700) return currentIndex;
  std::int32_t chapter = getChapter(currentIndex);
  const std::int32_t stage = getStage(currentIndex);
  std::int32_t next = 0;
  if (stage < getTotalStages(chapter)) {
    next = stage + 1;
  } else {
    // Finishing 105 selects chapter 2 and returns 201. This happens on a replay too, whatever the
    // best index is.
    chapter += 1;
    selectedChapter = chapter;
    engine::Prefs::SetInt(kKeySelectedChapter, selectedChapter);
    engine::Prefs::Save();
    next = 1;
  }
  const std::int32_t result = chapter * 100 + next;
  // Replaying 102 with a best index of 304 returns 103 and leaves the record alone.
  if (bestCSIndex < result) {
    bestCSIndex = result;
    engine::Prefs::SetInt(kKeyBestIndex, bestCSIndex);
    engine::Prefs::Save();
  }
  return result;
}

bool GameProgress::isLastStageInChapter(std::int32_t index) {
  return getStage(index) >= getTotalStages(getChapter(index));
}

std::int32_t GameProgress::getMaxChapter() { return kMaxChapter; }

// A chapter counts as reached once the one before it is finished: completing 105 sets the best
// index to 201, which gives 2.
std::int32_t GameProgress::getBestChapter() { return bestCSIndex / 100; }

void GameProgress::setSelectedChapter(std::int32_t chapter) {
  selectedChapter = chapter;
  engine::Prefs::SetInt(kKeySelectedChapter, selectedChapter);
  engine::Prefs::Save();
}
