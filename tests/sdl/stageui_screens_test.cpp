// The stage's interface drawn by the real back end (at the design size, 1080 x 1920, when the
// pictures are kept): the heads-up
// display during play (with the chapter banner and the swipe tutorial), each stage popup, a dialog
// and the toasts. Every screen is written as a picture (kept in $STAGEUI_SHOTS when it is set, so
// that a person can look at them) and checked where its main parts must be.
#include <functional>
#include <string>

#include "GameWindowTest.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/popups/DialogHelper.h"
#include "stage/GameManager.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/PopupBuyHint.h"
#include "stage_ui/PopupFailure.h"
#include "stage_ui/PopupPause.h"
#include "stage_ui/PopupVictory.h"

namespace {

struct Rgb {
  int r, g, b;
};

class StageUiScreens : public GameWindowTest {
 protected:
  StageUiScreens() : GameWindowTest("STAGEUI_SHOTS", "stageui") {
    for (const char* index : {"101", "203"}) writeBoard(index, "walls");
  }

  // The game scene on `index`, with the given wallets.
  bool start(std::int32_t index, std::int32_t gold, std::int32_t hints) {
    GameScene::Config game;
    game.withSound = false;
    game.testLevel = index != 101;
    game.levelToTest = index;
    game.weaponsToTest = {WeaponType::Sword, WeaponType::Bow};
    return openGame(game, [&] {
      GoldHelper::update(gold);
      HintHelper::update(hints);
      DiamondHelper::update(35);
    });
  }
  Rgb pixel(int x, int yFromBottom) const {
    engine::Color c = image.at(x, image.height - 1 - yFromBottom);
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
  }
  // The centre of an interface object in canvas pixels.
  static engine::Vec2 centreOf(const engine::GameObject& object) {
    const auto& rect = static_cast<const engine::RectTransform&>(object.transform());
    const auto corners = rect.worldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  // The pixel at `offset` design units from an object's centre.
  Rgb at(const engine::GameObject& object, engine::Vec2 offset = {}) const {
    const float scale = static_cast<float>(image.width) / kDesignWidth;
    const engine::Vec2 c = centreOf(object) + offset * scale;
    return pixel(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  static bool cream(Rgb p) { return p.r > 225 && p.g > 200 && p.b > 150 && p.r > p.b + 25; }
};

TEST_F(StageUiScreens, TheHudTheBannerAndTheSwipeTutorialOnTheFirstStage) {
  ASSERT_TRUE(start(101, 1250, 2)) << error;
  frames(40);  // the banner is fully shown
  ASSERT_TRUE(shoot("hud_banner"));
  frames(40);  // the tutorial arrives a second in
  ASSERT_TRUE(shoot("hud_tutorial"));
  IngameUI& hud = *IngameUI::instance;
  // The buttons show their colours: blue pause, yellow hint, purple weapon, orange reset.
  Rgb pause = at(hud.buttonPause->gameObject(), {0, -40});
  EXPECT_GT(pause.b, pause.r + 60) << "pause is blue";
  Rgb hint = at(hud.buttonHint->gameObject(), {-55, -45});
  EXPECT_GT(hint.r, 200);
  EXPECT_GT(hint.g, 150);
  EXPECT_LT(hint.b, 120) << "hint is yellow";
  Rgb reset = at(hud.buttonReset->gameObject(), {-55, -45});
  EXPECT_GT(reset.r, 200);
  EXPECT_LT(reset.b, 100) << "reset is orange";
}

TEST_F(StageUiScreens, TheHudDuringPlayWithAMessage) {
  ASSERT_TRUE(start(203, 4820, 0)) << error;
  frames(200);  // past the banner
  IngameUI::instance->setMessage("Mind the gap");
  frames(2);
  ASSERT_TRUE(shoot("hud_play"));
  Rgb plate = at(*IngameUI::instance->messagePlate, {-380, 0});
  EXPECT_LT(plate.r + plate.g + plate.b, 450) << "the message sits on a dark plate";
}

TEST_F(StageUiScreens, EveryStagePopupOpensOverTheStage) {
  ASSERT_TRUE(start(203, 4820, 0)) << error;
  frames(200);
  CanvasGlobal& canvas = *CanvasGlobal::instance;
  struct Shot {
    const char* name;
    std::function<engine::GameObject*()> open;
  };
  const Shot popups[] = {
      {"popup_pause",
       [&] {
         IngameUI::instance->onClickButtonPause();
         return canvas.GOCache.at("PopupPause").get();
       }},
      {"popup_buy_hint", [&] { return &canvas.showPopupBuyHint()->gameObject(); }},
      {"popup_failure",
       [&] {
         canvas.showPopupFailure();
         return canvas.GOCache.at("PopupFailure").get();
       }},
      {"popup_victory",
       [&] {
         canvas.showPopupVictory();
         return canvas.GOCache.at("PopupVictory").get();
       }},
      {"dialog_coming_soon",
       [&] {
         DialogHelper::showDialogNewChapterComingSoon();
         return canvas.GOCache.at("DialogOneButton").get();
       }},
  };
  for (const Shot& shot : popups) {
    SCOPED_TRACE(shot.name);
    engine::GameObject* popup = shot.open();
    ASSERT_NE(popup, nullptr);
    frames(40);
    ASSERT_TRUE(shoot(shot.name));
    engine::Transform* window = popup->transform().find("window");
    ASSERT_NE(window, nullptr);
    // Inside the window's left edge, where no button or text reaches.
    const float halfWidth = static_cast<engine::RectTransform&>(*window).size().x * 0.5f;
    EXPECT_TRUE(cream(at(window->gameObject(), {-halfWidth + 30, 40}))) << "the cream window is in front";
    const Rgb edge = pixel(image.width / 50, image.height / 2);
    EXPECT_LT(edge.r + edge.g, 120) << "the backdrop dims the stage";
    popup->getComponent<Popup>()->Close();
    frames(40);
  }
}

TEST_F(StageUiScreens, TheDoubledVictoryRewardWithItsIconsInFlight) {
  ASSERT_TRUE(start(203, 4820, 0)) << error;
  frames(200);
  CanvasGlobal::instance->showPopupVictory();
  PopupVictory& victory = *CanvasGlobal::instance->GOCache.at("PopupVictory")->getComponent<PopupVictory>();
  frames(40);
  victory.onClickButtonX2();
  frames(75);  // the diamonds are landing
  ASSERT_TRUE(shoot("popup_victory_doubled"));
  EXPECT_FALSE(victory.buttonX2->isPositive());
  // The greyed form shows where the double button was.
  Rgb greyed = at(victory.buttonX2->gameObject(), {-300, -40});
  EXPECT_LT(std::abs(greyed.r - greyed.b), 40) << "grey, not orange";
}

TEST_F(StageUiScreens, TheToastAndTheGoldToast) {
  ASSERT_TRUE(start(203, 100, 0)) << error;
  frames(200);
  CanvasGlobal& canvas = *CanvasGlobal::instance;
  canvas.showToast("Not enough gold", 1.5f);
  canvas.showGoldToast(1234);
  frames(45);
  ASSERT_TRUE(shoot("toasts"));
  EXPECT_LT(at(canvas.toast->gameObject(), {-380, 0}).r, 60) << "a dark plate under the message";
}

}  // namespace
