// Slidebound's entry point: the application reads the command line, opens the window (or runs
// headless), starts the sound device and runs the chosen scene until the window closes. The game
// starts straight into a chapter run of the selected chapter.
#include <memory>

#include "SlideboundApp.h"
#include "engine/sdl/SdlPlatform.h"

int main(int argc, char** argv) {
  engine::AppConfig app = slideboundAppConfig(SLIDEBOUND_VERSION);
  app.installedAssetDir = SLIDEBOUND_INSTALLED_ASSET_DIR;
  app.createWindowedPlatform = [] { return std::make_unique<engine::SdlPlatform>(); };
  return engine::runApplication(argc, argv, app);
}
