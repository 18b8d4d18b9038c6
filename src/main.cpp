// Slidebound's entry point: the application reads the command line, opens the window (or runs
// headless), starts the sound device and runs the chosen scene until the window closes. The game
// starts in the loader scene, which opens the home scene.
#include <memory>

#include "SlideboundApp.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "examples/demo/BenchScene.h"
#include "examples/demo/DemoScene.h"
#include "examples/ui/UiDemoScene.h"
#include "shell/art/IconAtlas.h"

int main(int argc, char** argv) {
  engine::tuneProcessMemory();
  engine::AppConfig app = slideboundAppConfig(SLIDEBOUND_VERSION);
  app.installedAssetDir = SLIDEBOUND_INSTALLED_ASSET_DIR;
  app.createWindowedPlatform = [] { return std::make_unique<engine::SdlPlatform>(); };
  // Once everything is saved the process ends without closing the window and sound one by one.
  app.exitOnceSaved = true;
  app.setUp = [gameSetUp = app.setUp](engine::World& world, engine::Mixer& mixer,
                                      const engine::LaunchOptions& options) {
    examples::registerDemoScene(world.scenes());
    examples::registerBenchScene(world.scenes());
    // The interface demo shows the game's own icons.
    examples::registerUiDemoScene(world.scenes(), &IconAtlas::shared().atlas());
    gameSetUp(world, mixer, options);
  };
  return engine::runApplication(argc, argv, app);
}
