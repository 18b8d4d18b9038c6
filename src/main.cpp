// Slidebound's entry point: the application reads the command line, opens the window (or runs
// headless), starts the sound device and runs the chosen scene until the window closes. The game
// starts straight into a chapter run of the selected chapter.
#include <memory>
#include <string>

#include "cast/CastModelFiles.h"
#include "engine/anim/ModelFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlPlatform.h"
#include "examples/demo/BenchScene.h"
#include "examples/demo/DemoScene.h"
#include "examples/ui/UiDemoScene.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/art/IconAtlas.h"
#include "shell/sound/GameSetting.h"
#include "shell/sound/GameSounds.h"
#include "stage/GameInput.h"
#include "stage_ui/GameScene.h"

int main(int argc, char** argv) {
  engine::AppConfig app;
  app.version = SLIDEBOUND_VERSION;
  app.installedAssetDir = SLIDEBOUND_INSTALLED_ASSET_DIR;
  app.window.title = "Slidebound";
  app.window.appId = "io.slidebound.Slidebound";
  app.defaultScene = "Game";
  // A key press drags the virtual finger just past the game's swipe threshold (a share of the
  // 1080-unit canvas width), from the middle of the play area.
  app.swipe.centre = {540, 900};
  app.swipe.threshold = GameInput::DRAG_THRESHOLD_RATE * 1080.0f;
  app.swipe.overshoot = 24;
  app.createWindowedPlatform = [] { return std::make_unique<engine::SdlPlatform>(); };
  app.setUp = [](engine::World& world, engine::Mixer&, const engine::LaunchOptions&) {
    examples::registerDemoScene(world.scenes());
    examples::registerBenchScene(world.scenes());
    // The interface demo shows the game's own icons.
    examples::registerUiDemoScene(world.scenes(), &IconAtlas::shared().atlas());
    world.resources().registerFileLoader(std::string(engine::ModelFile::kExtension),
                                         engine::ModelFile::loader(&world.resources()));
    CastModelFiles::registerReaders();
    // Stored state is read once at start-up, in this order.
    HeroHelper::init();
    GameProgress::init();
    GoldHelper::initGolds();
    DiamondHelper::initDiamonds();
    HintHelper::init();
    ChestKeyHelper::init();
    GameSetting::init();
    GameSounds::startRendering();
    GameScene::install(world);
  };
  return engine::runApplication(argc, argv, app);
}
