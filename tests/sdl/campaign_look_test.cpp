// Campaign boards drawn by the real back end as a player meets them: the first stage with its
// chapter banner and swipe tutorial, the thin wall and the water of the fourth with a hint that
// asks for the other weapon, a chapter of six stages, and the tallest board with a strong hero. Each is
// written as a picture (kept in $CAMPAIGN_SHOTS when it is set, so that a person can look at them) and
// checked where its parts are.
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "engine/ui/RectTransform.h"
#include "hints/HintController.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/WeaponIcon.h"
#include "stage_ui/IngameUI.h"

namespace {

class CampaignLook : public GameWindowTest {
 protected:
  CampaignLook() : GameWindowTest("CAMPAIGN_SHOTS", "campaign-look") {}

  // A finger's swipe from the middle of the screen toward `direction` (y up).
  void swipe(engine::Vec2 direction) {
    const engine::Vec2 centre = world->screenSize() * 0.5f;
    const engine::Vec2 to = centre + direction * (world->screenSize().x * 0.3f);
    world->input().injectPointerDown(centre);
    frames(1);
    world->input().injectPointerMove(to);
    frames(2);
    world->input().injectPointerUp(to);
    frames(1);
  }
  // A tap on the middle of a button.
  void tap(const engine::Handle<engine::Button>& button) {
    const auto corners = static_cast<const engine::RectTransform&>(button->transform()).worldCorners();
    const engine::Vec2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    world->input().injectPointerDown(at);
    frames(1);
    world->input().injectPointerUp(at);
    frames(1);
  }

  // Copies the campaign board `index` from the game's asset tree into the test's own.
  void copyBoard(std::int32_t index) {
    const std::string name = std::to_string(index) + ".board";
    std::ofstream(assets / "Levels" / name)
        << testsupport::readFile(testsupport::assetDir() + "/Levels/" + name);
  }
  // The game scene on campaign stage `index`, as a test run with `stars` and both weapons (the first
  // of `weapons` selected).
  bool startAt(std::int32_t index, std::int32_t stars,
               std::vector<WeaponType> weapons = {WeaponType::Sword, WeaponType::Bow}) {
    copyBoard(index);
    GameScene::Config game;
    game.withSound = false;
    game.testLevel = true;
    game.levelToTest = index;
    game.heroStarsToTest = stars;
    game.weaponsToTest = std::move(weapons);
    if (!openGame(game, [] { HintHelper::update(3); })) return false;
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

// 1-4 with the bow selected: its hint's second step strikes with the sword, so the display points
// at the weapon button first, and the step's markers appear once the sword is selected.
TEST_F(CampaignLook, AHintStepWithTheOtherWeaponPointsAtTheWeaponButtonFirst) {
  ASSERT_TRUE(startAt(104, 2, {WeaponType::Bow, WeaponType::Sword})) << error;
  IngameUI& hud = *IngameUI::instance;
  tap(hud.buttonHint);
  frames(30);
  ASSERT_TRUE(shoot("hint_first_step"));
  swipe({1, 0});
  frames(90);
  ASSERT_TRUE(shoot("hint_points_at_weapon"));
  ASSERT_TRUE(hud.hintWeaponPointer->activeInHierarchy());
  EXPECT_TRUE(hud.hintWantsSword->activeInHierarchy());
  EXPECT_FALSE(HintController::instance->isStepShown());
  tap(hud.buttonWeapon);
  frames(30);
  ASSERT_TRUE(shoot("hint_after_switch"));
  EXPECT_EQ(GameManager::instance->currentWeapon(), WeaponType::Sword);
  EXPECT_FALSE(hud.hintWeaponPointer->activeInHierarchy());
  EXPECT_TRUE(HintController::instance->isStepShown());

  // Holding the step's swipe plans the blow: the badge beside the hero shows the sword.
  const engine::Vec2 centre = world->screenSize() * 0.5f;
  world->input().injectPointerDown(centre);
  frames(1);
  world->input().injectPointerMove(centre + engine::Vec2{0, world->screenSize().x * 0.3f});
  frames(10);
  ASSERT_TRUE(shoot("plan_with_weapon_badge"));
  ASSERT_NE(WeaponIcon::instance, nullptr);
  EXPECT_TRUE(WeaponIcon::instance->iconSword->activeSelf());
  EXPECT_FALSE(WeaponIcon::instance->iconBow->activeSelf());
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
INSTANTIATE_TEST_SUITE_P(Boards, CampaignBoardLook,
                         ::testing::Values(Shot{104, 2}, Shot{401, 8}, Shot{605, 9}),
                         [](const ::testing::TestParamInfo<Shot>& p) {
                           return std::to_string(p.param.index);
                         });

}  // namespace
