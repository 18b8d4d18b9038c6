// Campaign boards drawn by the real back end as a player meets them: the first stage with its
// chapter banner and swipe tutorial, the thin wall and the water of the fourth, a chapter of six
// stages, and the tallest board with a strong hero. Each is written as a picture (kept in
// $CAMPAIGN_SHOTS when it is set, so that a person can look at them) and checked where its parts are.
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"

namespace {

class CampaignLook : public GameWindowTest {
 protected:
  CampaignLook() : GameWindowTest("CAMPAIGN_SHOTS", "campaign-look") {}

  // Copies the campaign board `index` from the game's asset tree into the test's own.
  void copyBoard(std::int32_t index) {
    const std::string name = std::to_string(index) + ".board";
    std::ofstream(assets / "Levels" / name) << testsupport::readFile(testsupport::assetDir() + "/Levels/" + name);
  }
  // The game scene on campaign stage `index`, as a test run with `stars` and both weapons.
  bool startAt(std::int32_t index, std::int32_t stars) {
    copyBoard(index);
    GameScene::Config game;
    game.withSound = false;
    game.testLevel = true;
    game.levelToTest = index;
    game.heroStarsToTest = stars;
    game.weaponsToTest = {WeaponType::Sword, WeaponType::Bow};
    if (!openGame(game, [] {})) return false;
    frames(200);
    return GameManager::instance != nullptr && Hero::instance != nullptr;
  }
};

TEST_F(CampaignLook, TheFirstStageWithItsBannerAndTutorial) {
  copyBoard(101);
  GameScene::Config game;
  game.withSound = false;
  ASSERT_TRUE(openGame(game, [] {})) << error;
  frames(40);
  ASSERT_TRUE(shoot("first_banner"));
  frames(50);
  ASSERT_TRUE(shoot("first_tutorial"));
  frames(120);
  ASSERT_TRUE(shoot("first_tutorial_later"));
}

struct Shot {
  std::int32_t index;
  std::int32_t stars;
};

class CampaignBoardLook : public CampaignLook, public ::testing::WithParamInterface<Shot> {};

TEST_P(CampaignBoardLook, TheBoardAsAPlayerMeetsIt) {
  ASSERT_TRUE(startAt(GetParam().index, GetParam().stars)) << error;
  ASSERT_TRUE(shoot("stage_" + std::to_string(GetParam().index)));
}

// The thin wall and the water of 1-4, a chapter of six stages, the tallest board.
INSTANTIATE_TEST_SUITE_P(Boards, CampaignBoardLook, ::testing::Values(Shot{104, 2}, Shot{401, 8}, Shot{605, 9}),
                         [](const ::testing::TestParamInfo<Shot>& p) { return std::to_string(p.param.index); });

}  // namespace
