#include "SlideboundApp.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cast/CastModelFiles.h"
#include "engine/anim/ModelFile.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "home/HomeScene.h"
#include "home/InitScript.h"
#include "home/LoadingScene.h"
#include "shell/art/AppIcon.h"
#include "shell/art/IconAtlas.h"
#include "shell/sound/GameSounds.h"
#include "stage/GameInput.h"
#include "stage_ui/GameScene.h"

engine::AppConfig slideboundAppConfig(const std::string& version) {
  // The icons are drawn while the window opens.
  IconAtlas::prepare();
  engine::AppConfig app;
  app.version = version;
  // The name finds the data folder (~/.local/share/slidebound), the installed assets
  // (share/slidebound/assets) and the SLIDEBOUND_DATA_DIR and SLIDEBOUND_ASSET_DIR variables.
  app.name = "slidebound";
  app.description = "Slidebound: a portrait puzzle game of sliding heroes.";
  app.window.title = "Slidebound";
  app.window.appId = "io.slidebound.Slidebound";
  app.window.icon = drawAppIcon(64);
  app.defaultScene = std::string(LoadingScene::NAME);
  // A key press drags the virtual finger just past the game's swipe threshold (a share of the
  // 1080-unit canvas width), from the middle of the play area.
  app.swipe.centre = {540, 900};
  app.swipe.threshold = GameInput::DRAG_THRESHOLD_RATE * 1080.0f;
  app.swipe.overshoot = 24;
  app.swipe.scene = std::string(GameScene::NAME);
  app.setUp = [](engine::World& world, engine::Mixer&, const engine::LaunchOptions&) {
    world.resources().registerFileLoader(std::string(engine::ModelFile::kExtension),
                                         engine::ModelFile::loader(&world.resources()));
    CastModelFiles::registerReaders();
    // Stored state is read once per start of the program, before any scene reads it; a later start
    // in the same process (the tests) reads it again.
    if (!InitScript::initialiseGame()) InitScript::readStoredState();
    // With threads the sounds are made in the background; without them (the browser) the sound
    // service makes them a slice at a time on each frame.
    GameSounds::startRendering();
    GameScene::install(world);
    HomeScene::install(world);
    LoadingScene::install(world);
  };
  return app;
}
