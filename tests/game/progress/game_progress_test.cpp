/*
 * Checks the chapter and stage counters that GameProgress keeps in static members. Each fixture
 * test gets its own engine::World, and init() then reads the counters from its preferences, so a
 * test begins at index 101 and chapter 1. The tests move on with nextStage or setSelectedChapter,
 * or write a key and call init() again, and then compare the static members with what Prefs holds.
 * The last test opens a store file in two worlds, one after the other, to show that progress
 * outlasts a world.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameProgress.h"
#include "support/TempDir.h"

namespace {

// A fresh in-memory store and progress read from it.
class GameProgressTest : public ::testing::Test {
 protected:
  // The fixture's world is built before gtest calls SetUp, so init() reads from this test's store.
  // The counters are static, and reading them again here keeps one test's progress out of the
  // next.
  void SetUp() override { GameProgress::init(); }
  engine::World world;
};

TEST_F(GameProgressTest, FreshInstallStartsAtTheFirstStage) {
  EXPECT_EQ(GameProgress::bestCSIndex, 101);
  EXPECT_EQ(GameProgress::selectedChapter, 1);
  // An index is the chapter times 100 plus the stage, so chapter 1 gives its first stage as 101.
  EXPECT_EQ(GameProgress::getIndexOfSelectedChapter(), 101);
  EXPECT_EQ(GameProgress::getBestChapter(), 1);
}

TEST_F(GameProgressTest, ChapterTableIsAsListed) {
  const auto& table = GameProgress::listChapter();
  ASSERT_EQ(table.size(), 7u);
  const int stages[] = {5, 5, 5, 6, 8, 5, 10};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].name, std::to_string(i + 1));
    EXPECT_EQ(table[i].numStages, stages[i]);
    EXPECT_EQ(table[i].startWeapons, std::vector<WeaponType>{WeaponType::Sword});
    EXPECT_EQ(GameProgress::getTotalStages(static_cast<int>(i) + 1), stages[i]);
    // Compares addresses: getChapterInfo must refer to the table's own entry, not to a copy.
    // Chapters count from 1, hence i + 1.
    EXPECT_EQ(&GameProgress::getChapterInfo(static_cast<int>(i) + 1), &table[i]);
  }
  // Each chapter owns its start list.
  EXPECT_NE(&table[0].startWeapons, &table[1].startWeapons);
  EXPECT_EQ(GameProgress::getMaxChapter(), 7);
  EXPECT_EQ(GameProgress::UPCOMING_STAGE, 701);
}

TEST_F(GameProgressTest, StageIndexSplitsIntoChapterAndStage) {
  EXPECT_EQ(GameProgress::getChapter(203), 2);
  EXPECT_EQ(GameProgress::getStage(203), 3);
  EXPECT_EQ(GameProgress::getChapter(710), 7);
  // The stage takes the last two digits, so 710 is stage 10 of chapter 7.
  EXPECT_EQ(GameProgress::getStage(710), 10);
  EXPECT_EQ(GameProgress::stringifyChapterStageIndex(710), "7-10");
  EXPECT_EQ(GameProgress::stringifyChapterStageIndex(101), "1-1");
  EXPECT_EQ(GameProgress::stringifyChapterStageIndex(203), "2-3");
}

TEST_F(GameProgressTest, NextStageFollowsTheChapterTable) {
  struct Case {
    int completed;
    int next;
    int selectedAfter;
    int bestAfter;
    bool last;
  };
  // Played in order, from a fresh install.
  const Case cases[] = {
      {101, 102, 1, 102, false}, {104, 105, 1, 105, false}, {105, 201, 2, 201, true},
      {406, 501, 5, 501, true},  {507, 508, 5, 508, false}, {508, 601, 6, 601, true},
      {605, 701, 7, 701, true},
  };
  // The rows share one set of counters, so their order matters. 105 ends the five stages of
  // chapter 1, so the next index is 201 and chapter 2 becomes selected; 406 does the same for the
  // six stages of chapter 4.
  for (const Case& c : cases) {
    EXPECT_EQ(GameProgress::nextStage(c.completed), c.next) << c.completed;
    EXPECT_EQ(GameProgress::selectedChapter, c.selectedAfter) << c.completed;
    EXPECT_EQ(GameProgress::bestCSIndex, c.bestAfter) << c.completed;
    EXPECT_EQ(GameProgress::isLastStageInChapter(c.completed), c.last) << c.completed;
  }
  EXPECT_EQ(GameProgress::getIndexOfSelectedChapter(), 701);
}

TEST_F(GameProgressTest, NextStageStoresWhatChangedAndFlushes) {
  GameProgress::nextStage(105);
  EXPECT_EQ(engine::Prefs::GetInt("selected_chapter", -1), 2);
  EXPECT_EQ(engine::Prefs::GetInt("best_cs_index", -1), 201);
  // This step stays inside chapter 2, so the best index moves from 201 to 202 while the selected
  // chapter keeps its stored value.
  GameProgress::nextStage(201);
  EXPECT_EQ(engine::Prefs::GetInt("best_cs_index", -1), 202);
  EXPECT_EQ(engine::Prefs::GetInt("selected_chapter", -1), 2);
}

TEST_F(GameProgressTest, ComingSoonStagesComeBackUnchangedAndStoreNothing) {
  for (int index : {701, 705, 710}) {
    EXPECT_EQ(GameProgress::nextStage(index), index);
    // A missing key also shows that init() in SetUp writes no defaults to the store.
    EXPECT_FALSE(engine::Prefs::HasKey("best_cs_index"));
    EXPECT_FALSE(engine::Prefs::HasKey("selected_chapter"));
    EXPECT_EQ(GameProgress::bestCSIndex, 101);
  }
}

TEST_F(GameProgressTest, ReplayingAnEarlierChapterNeverLowersTheBestIndex) {
  engine::Prefs::SetInt("best_cs_index", 501);
  // Writing the key does not touch the static counter; init() has to read it.
  GameProgress::init();
  // 205 ends chapter 2, so chapter 3 becomes selected, but 301 is below the stored 501 and the
  // best index stays.
  EXPECT_EQ(GameProgress::nextStage(205), 301);
  EXPECT_EQ(GameProgress::selectedChapter, 3);
  EXPECT_EQ(GameProgress::bestCSIndex, 501);
  EXPECT_EQ(engine::Prefs::GetInt("best_cs_index", -1), 501);
  EXPECT_EQ(GameProgress::getBestChapter(), 5);
}

TEST_F(GameProgressTest, InitReadsTheStoredCounters) {
  engine::Prefs::SetInt("best_cs_index", 403);
  engine::Prefs::SetInt("selected_chapter", 3);
  GameProgress::init();
  EXPECT_EQ(GameProgress::bestCSIndex, 403);
  EXPECT_EQ(GameProgress::selectedChapter, 3);
  EXPECT_EQ(GameProgress::getIndexOfSelectedChapter(), 301);
}

TEST_F(GameProgressTest, SelectingAChapterStoresIt) {
  GameProgress::setSelectedChapter(4);
  EXPECT_EQ(GameProgress::selectedChapter, 4);
  EXPECT_EQ(engine::Prefs::GetInt("selected_chapter", -1), 4);
  EXPECT_EQ(GameProgress::getIndexOfSelectedChapter(), 401);
}

TEST(GameProgressStore, ProgressSurvivesReopeningTheStore) {
  const testsupport::TempDir scratch("progress");
  const std::string path = scratch.file("prefs.sqlite3");
  {
    // The inner scope ends this world before the second one opens the same path.
    engine::World world({"", path, 0});
    GameProgress::init();
    GameProgress::nextStage(105);
  }
  engine::World world({"", path, 0});
  // Loads the counters from the reopened file, so the checks do not rest on values left in the
  // static members.
  GameProgress::init();
  EXPECT_EQ(GameProgress::bestCSIndex, 201);
  EXPECT_EQ(GameProgress::selectedChapter, 2);
}

}  // namespace
