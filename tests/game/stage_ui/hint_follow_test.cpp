// Every chapter of the campaign, read from the game's asset tree, played headless by a player who
// knows nothing of the solution and does only what the hint shows: on each stage it taps the hint
// button, then taps the weapon button whenever the display points at it and otherwise swipes the
// way the markers on the board point. Stars and weapons carry from stage to stage as in a real
// run (the coming-soon chapter has no boards). Every stage must be won, and the hint must never run out
// before the stage is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HintFollower.h"
#include "StageUiSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/HintHelper.h"
#include "stage/GameManager.h"
#include "stage_ui/GameScene.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

class HintFollowTest : public ::testing::TestWithParam<std::int32_t> {
 protected:
  ~HintFollowTest() override {
    if (world) {
      stageuitest::freshWallets();
      HeroHelper::init();
    }
    world.reset();
  }

  void start(std::int32_t chapter) {
    engine::WorldConfig config;
    config.assetRoot = testsupport::assetDir();
    world = std::make_unique<engine::World>(config);
    stageuitest::freshWallets();
    HeroHelper::init();
    // The chapter is open, and the player holds a hint for every stage.
    GameProgress::bestCSIndex = chapter * 100 + 1;
    GameProgress::setSelectedChapter(chapter);
    HintHelper::update(100);
    GameScene::Config game;
    game.withSound = false;
    GameScene::install(*world, game);
    world->scenes().loadScene("Game");
    world->stepFrames(2);
    player = std::make_unique<stageuitest::HintFollower>(*world);
  }

  static GameManager& gm() { return *GameManager::instance; }

  testsupport::LogCapture quiet;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<stageuitest::HintFollower> player;
};

TEST_P(HintFollowTest, DoingOnlyWhatTheHintShowsWinsEveryStage) {
  const std::int32_t chapter = GetParam();
  start(chapter);
  ASSERT_NE(GameManager::instance, nullptr);
  const std::int32_t stages = GameProgress::getTotalStages(chapter);
  for (std::int32_t stage = 1; stage <= stages; ++stage) {
    const std::int32_t index = chapter * 100 + stage;
    SCOPED_TRACE("stage " + GameProgress::stringifyChapterStageIndex(index));
    ASSERT_TRUE(player->stepUntil([&] { return gm().chapterStageIndex() == index && gm().isPlaying(); }, 10))
        << "the run never reached the stage";
    player->followTheHint();
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, HintFollowTest, ::testing::Range(1, GameProgress::getMaxChapter()),
                         [](const ::testing::TestParamInfo<std::int32_t>& p) {
                           return "Chapter" + std::to_string(p.param);
                         });

}  // namespace
