// The stage's interface drawn by the real back end (at the design size, 1080 x 1920, when the
// pictures are kept): the heads-up
// display during play (with the chapter banner and the swipe tutorial), each stage popup, a dialog
// and the toasts. Every screen is written as a picture (kept in $STAGEUI_SHOTS when it is set, so
// that a person can look at them) and checked where its main parts must be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/AppRunner.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/popups/DialogHelper.h"
#include "stage/GameManager.h"
#include "stage/GameScene.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/PopupBuyHint.h"
#include "stage_ui/PopupFailure.h"
#include "stage_ui/PopupPause.h"
#include "stage_ui/PopupVictory.h"
#include "support/CastAssets.h"

namespace {

// The design size when the pictures are kept for a person to look at; half of it otherwise, which
// draws the same layout four times faster.
constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Rgb {
  int r, g, b;
};

class StageUiScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  StageUiScreens() {
    const char* keep = std::getenv("STAGEUI_SHOTS");
    keepShots = keep && *keep;
    shots = keepShots
                ? std::filesystem::path(keep)
                : std::filesystem::temp_directory_path() / ("stageui-shots-" + std::to_string(::getpid()));
    assets = std::filesystem::temp_directory_path() / ("stageui-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(shots);
    std::filesystem::create_directories(assets / "Levels");
    testsupport::addCastTo(assets);
    const std::string board = readFile(std::string(SLIDEBOUND_TEST_FIXTURES) + "/boards/walls.board");
    for (const char* index : {"101", "203"})
      std::ofstream(assets / "Levels" / (std::string(index) + ".board")) << board;
  }
  ~StageUiScreens() override {
    runner.reset();
    world.reset();
    if (!keepShots) std::filesystem::remove_all(shots);
    std::filesystem::remove_all(assets);
  }

  // The game scene on `index` in a real window of the design size, with the given wallets.
  bool start(std::int32_t index, std::int32_t gold, std::int32_t hints) {
    engine::setLogQuiet(true);
    engine::WorldConfig config;
    config.assetRoot = assets.string();
    world = std::make_unique<engine::World>(config);
    engine::WindowSettings window;
    window.width = keepShots ? kDesignWidth : kDesignWidth / 2;
    window.height = keepShots ? kDesignHeight : kDesignHeight / 2;
    window.vsync = false;
    if (!platform.open(window)) {
      error = platform.error();
      return false;
    }
    world->setScreenSize(platform.canvasSize());
    GameProgress::init();
    HeroHelper::init();
    GoldHelper::initGolds();
    DiamondHelper::initDiamonds();
    HintHelper::init();
    GoldHelper::update(gold);
    HintHelper::update(hints);
    DiamondHelper::update(35);
    GameScene::Config game;
    game.withSound = false;
    game.testLevel = index != 101;
    game.levelToTest = index;
    game.weaponsToTest = {WeaponType::Sword, WeaponType::Bow};
    GameScene::install(*world, game);
    world->scenes().loadScene("Game");
    engine::RunOptions options;
    options.fixedStep = true;
    runner = std::make_unique<engine::AppRunner>(*world, platform, options);
    return true;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runner->frame();
  }
  // Writes the last frame drawn as `name`.png and keeps its pixels for the checks.
  bool shoot(const std::string& name) {
    image = platform.readCanvas();
    if (image.empty()) return false;
    std::string why;
    return engine::writePng((shots / (name + ".png")).string(), image, why);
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

  bool keepShots = false;
  std::filesystem::path shots, assets;
  std::unique_ptr<engine::World> world;
  engine::SdlPlatform platform;
  std::unique_ptr<engine::AppRunner> runner;
  engine::Image image;
  std::string error;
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
