#pragma once
// A test fixture that runs the game scene in a real window of the SDL back end, on boards the test
// writes into its own asset folder, and writes what it draws as pictures. The pictures are kept in
// the folder named by an environment variable when it is set, so that a person can look at them;
// otherwise they go to a temporary folder that is removed afterwards. Without a variable set (or with
// $SHOTS_AT_HALF_SIZE set) the window is half the design size, which draws the same layout four times
// faster.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/AppRunner.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"
#include "engine/sdl/SdlPlatform.h"
#include "home/InitScript.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/popups/BackPressHandler.h"
#include "stage_ui/GameScene.h"
#include "support/CastAssets.h"
#include "support/SilentScenes.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

/// The fixture: a window, a world on the test's asset folder, and the pictures it writes.
class GameWindowTest : public ::testing::Test {
 protected:
  /// The design canvas.
  static constexpr int kDesignWidth = 1080;
  static constexpr int kDesignHeight = 1920;

  /// Render tests run offscreen unless a display driver was named.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  /// Pictures go to $`keepVariable` when it is set; `prefix` names the temporary folders.
  GameWindowTest(const char* keepVariable, const std::string& prefix) {
    const char* keep = std::getenv(keepVariable);
    keepShots = keep && *keep;
    scratch = std::make_unique<testsupport::TempDir>(prefix);
    shots = keepShots ? std::filesystem::path(keep) : scratch->dir() / "shots";
    assets = scratch->dir() / "assets";
    std::filesystem::create_directories(shots);
    std::filesystem::create_directories(assets / "Levels");
    testsupport::addCastTo(assets);
  }
  ~GameWindowTest() override {
    runner.reset();
    world.reset();
  }

  /// Writes the fixture board `fixture` (tests/fixtures/boards/<fixture>.board) as stage `index`.
  void writeBoard(const std::string& index, const std::string& fixture) {
    std::ofstream(assets / "Levels" / (index + ".board"))
        << testsupport::readFixture("boards/" + fixture + ".board");
  }

  /// Opens the window and a world of its size on the assets in `assetRoot`. False (with `error`)
  /// when there is no window.
  bool openWindow(const std::string& assetRoot) {
    engine::setLogQuiet(true);
    engine::WorldConfig config;
    config.assetRoot = assetRoot;
    world = std::make_unique<engine::World>(config);
    engine::WindowSettings window;
    // Kept pictures are drawn at the design size unless $SHOTS_AT_HALF_SIZE asks for the small screen.
    const char* half = std::getenv("SHOTS_AT_HALF_SIZE");
    const bool full = keepShots && !(half && *half);
    window.width = full ? kDesignWidth : kDesignWidth / 2;
    window.height = full ? kDesignHeight : kDesignHeight / 2;
    window.vsync = false;
    if (!platform.open(window)) {
      error = platform.error();
      return false;
    }
    world->setScreenSize(platform.canvasSize());
    return true;
  }
  /// Loads the installed scene `scene` and starts the frame driver on it, in fixed steps.
  void runScene(std::string_view scene) {
    world->scenes().loadScene(std::string(scene));
    engine::RunOptions options;
    options.fixedStep = true;
    runner = std::make_unique<engine::AppRunner>(*world, platform, options);
  }

  /// Opens the window and loads the game scene with `game`; the progress and the wallets are read
  /// from a fresh store, and `setUp` runs before the scene loads. False (with `error`) when no window.
  template <class SetUp>
  bool openGame(const GameScene::Config& game, SetUp setUp) {
    if (!openWindow(assets.string())) return false;
    GameProgress::init();
    HeroHelper::init();
    GoldHelper::initGolds();
    DiamondHelper::initDiamonds();
    HintHelper::init();
    setUp();
    GameScene::install(*world, game);
    runScene("Game");
    return true;
  }

  /// Opens the window over the real assets with the stored state of a fresh store, installs the
  /// game, home and loader scenes without sound and loads `scene`; `setUp` runs before the scenes
  /// are installed. False (with `error`) when no window.
  bool openHome(
      std::string_view scene, const std::function<void()>& setUp = [] {}) {
    BackPressHandler::listeners().clear();
    if (!openWindow(testsupport::assetDir())) return false;
    InitScript::readStoredState();
    setUp();
    testsupport::installSilentScenes(*world);
    runScene(scene);
    return true;
  }

  /// Runs `n` frames of the fixed step, drawing each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) runner->frame();
  }
  /// Writes the last frame drawn as `name`.png and keeps its pixels in `image`.
  bool shoot(const std::string& name) {
    image = platform.readCanvas();
    if (image.empty()) return false;
    std::string why;
    return engine::writePng((shots / (name + ".png")).string(), image, why);
  }

  bool keepShots = false;
  std::unique_ptr<testsupport::TempDir> scratch;  // the test's own folders, removed afterwards
  std::filesystem::path shots, assets;
  std::unique_ptr<engine::World> world;
  engine::SdlPlatform platform;
  std::unique_ptr<engine::AppRunner> runner;
  engine::Image image;
  std::string error;
};
