// The board review: every chapter of the campaign played in a real window by a player who does only
// what the hint shows, with a picture of each stage as the player first meets it, once the chapter
// banner and the pan to the board are over. Stars and weapons carry from stage to stage as in a
// real run, so each picture shows the star rows the player sees. The pictures are for a person to
// look at: scripts/board-review.sh runs these cases (they are left out of the test run, which the
// hint replay and the layout tests already cover) and keeps the pictures in a folder.
#include <string>

#include "GameWindowTest.h"
#include "game/stage_ui/HintFollower.h"
#include "progress/GameProgress.h"
#include "stage/GameManager.h"

namespace {

// The banner is gone 2.5 s after the scene starts; a later stage's pan ends before play begins.
constexpr float kAfterTheIntro = 2.6f;

class BoardReview : public GameWindowTest, public ::testing::WithParamInterface<std::int32_t> {
 protected:
  BoardReview() : GameWindowTest("BOARD_REVIEW_SHOTS", "board-review") {}

  void copyChapter(std::int32_t chapter) {
    for (std::int32_t stage = 1; stage <= GameProgress::getTotalStages(chapter); ++stage) {
      const std::string name = std::to_string(chapter * 100 + stage) + ".board";
      std::ofstream(assets / "Levels" / name)
          << testsupport::readFile(testsupport::assetDir() + "/Levels/" + name);
    }
  }
  // Fast-forwards the game without drawing, then draws a few frames, as the window would show them.
  void settle(float seconds) {
    world->stepSeconds(seconds);
    frames(3);
  }
};

TEST_P(BoardReview, DISABLED_EveryStageAsThePlayerMeetsIt) {
  const std::int32_t chapter = GetParam();
  copyChapter(chapter);
  GameScene::Config game;
  game.withSound = false;
  ASSERT_TRUE(openGame(game, [chapter] {
    GameProgress::bestCSIndex = chapter * 100 + 1;
    GameProgress::setSelectedChapter(chapter);
    HintHelper::update(100);
  })) << error;
  stageuitest::HintFollower player(*world);
  for (std::int32_t stage = 1; stage <= GameProgress::getTotalStages(chapter); ++stage) {
    const std::int32_t index = chapter * 100 + stage;
    SCOPED_TRACE("stage " + GameProgress::stringifyChapterStageIndex(index));
    ASSERT_TRUE(player.stepUntil(
        [&] {
          return GameManager::instance->chapterStageIndex() == index && GameManager::instance->isPlaying();
        },
        10))
        << "the run never reached the stage";
    settle(stage == 1 ? kAfterTheIntro : 0.5f);
    ASSERT_TRUE(shoot(std::to_string(index)));
    player.followTheHint();
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, BoardReview, ::testing::Range(1, GameProgress::getMaxChapter()),
                         [](const ::testing::TestParamInfo<std::int32_t>& p) {
                           return "Chapter" + std::to_string(p.param);
                         });

}  // namespace
