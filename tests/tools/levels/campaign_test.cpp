// The campaign's boards: every one passes the level tool's validation (the level contract, the
// design rules, and winnability from every state in which a chapter run can enter it), and every
// chapter is played through in the real game, headless, by its stored hints: one run per chapter
// from its first stage, stars and weapons carried from stage to stage as the game carries them,
// the weapon button pressed where a hint step attacks with the other weapon. Each move must leave
// the game where the solver says, and each stage must be won.
#include <gtest/gtest.h>

#include <sstream>

#include "GameReplay.h"
#include "hints/HintController.h"
#include "levels/ChapterProof.h"
#include "levels/HintReplay.h"
#include "levels/LevelFiles.h"
#include "levels/LevelTool.h"

namespace {

using levelstest::GameReplay;

TEST(CampaignTest, EveryBoardPassesValidation) {
  LevelTool::Options options;
  options.folder = LevelFiles::defaultFolder();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(LevelTool::validate(options, out, err), 0) << err.str();
  // One line per board, each saying it is fine.
  std::size_t ok = 0;
  for (std::size_t at = out.str().find(": ok,"); at != std::string::npos;
       at = out.str().find(": ok,", at + 1))
    ++ok;
  EXPECT_EQ(ok, LevelFiles::allStages().size());
  EXPECT_EQ(LevelFiles::allStages().size(), 34u);
}

TEST(CampaignTest, EveryStageCanBeWonFromEveryWayOfEnteringIt) {
  for (std::int32_t chapter : LevelFiles::chapters()) {
    const auto reports =
        ChapterProof::prove(LevelFiles::defaultFolder(), chapter, ChapterProof::Follow::StoredHints);
    ASSERT_EQ(reports.size(), LevelFiles::stagesOf(chapter).size()) << "chapter " << chapter;
    for (const StageReport& r : reports) {
      SCOPED_TRACE(r.path);
      EXPECT_TRUE(r.faults.empty()) << r.faults.front();
      ASSERT_FALSE(r.entries.empty());
      EXPECT_EQ(r.entries.front(), r.canonical);
      EXPECT_TRUE(r.hint.wins);
      EXPECT_FALSE(r.exits.empty());
    }
  }
}

class ChapterRunTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ChapterRunTest, TheStoredHintsWinEveryStageInTheRealGame) {
  const std::int32_t chapter = GetParam();
  const std::vector<std::int32_t> stages = LevelFiles::stagesOf(chapter);
  GameReplay game;
  for (std::int32_t index : stages) {
    std::string text;
    std::string error;
    ASSERT_TRUE(LevelFiles::read(LevelFiles::pathOf(LevelFiles::defaultFolder(), index), text, error))
        << error;
    game.addBoard(index, text);
  }
  game.start(stages.front(), ChapterProof::chapterStart(chapter));

  for (std::int32_t index : stages) {
    SCOPED_TRACE("stage " + std::to_string(index));
    ASSERT_TRUE(game.waitForStage(index)) << "the run never reached the stage";
    const LevelBoard& board = game.board();
    const GameManager& gm = game.manager();
    bool bow = false;
    for (WeaponType w : gm.listWeapons()) bow = bow || w == WeaponType::Bow;
    const LevelEntry entry{static_cast<std::uint16_t>(gm.heroStars()), bow,
                           gm.currentWeapon() == WeaponType::Bow};
    const HintLine line = HintReplay::follow(board, entry);
    ASSERT_TRUE(line.wins) << "the stored hint does not win from " << ChapterProof::describe(entry);

    HintController& hint = *HintController::instance;
    hint.startHint();
    for (std::size_t i = 0; i < line.actions.size(); ++i) {
      const LevelAction action = line.actions[i];
      if (action != LevelAction::SwitchWeapon) {
        EXPECT_EQ(hint.currentStepIndex, static_cast<int>(line.stepOf[i]))
            << "the hint did not follow the moves";
      }
      const std::string where = "move " + std::to_string(i + 1) + " (" + actionWord(action) + ")";
      const levelstest::GameView seen = game.play(action);
      const LevelMove& predicted = line.moves[i];
      if (predicted.end == MoveEnd::Won) {
        EXPECT_EQ(seen.end, MoveEnd::Won) << where << " should win the stage";
        break;
      }
      ASSERT_EQ(seen.end, MoveEnd::Continue) << where << " should leave the stage going";
      const std::string diff = levelstest::difference(board, predicted.after, seen.state);
      ASSERT_TRUE(diff.empty()) << where << ": " << diff;
    }
    EXPECT_EQ(gm.gameState(), GameState::Completed);
  }
  EXPECT_EQ(game.manager().chapterStageIndex(), stages.back());
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterRunTest, ::testing::ValuesIn(LevelFiles::chapters()),
                         [](const ::testing::TestParamInfo<std::int32_t>& p) {
                           return "Chapter" + std::to_string(p.param);
                         });

}  // namespace
