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

#ifdef __EMSCRIPTEN__
namespace {
// A page has no threads for the background render, so the sounds are made one per frame at the end
// of the frame instead, effects first and then the music in catalogue order, as the background
// render orders them. A sound asked for before its turn is made on the spot, as on the desktop.
void renderSoundsFrameByFrame(engine::World& world) {
  auto order = std::make_shared<std::vector<std::string>>();
  for (const bool music : {false, true})
    for (const engine::SoundLibrary::Entry& e : GameSounds::library().catalogue())
      if (e.music == music) order->push_back(e.name);
  auto next = std::make_shared<std::size_t>(0);
  world.addHook(engine::FramePhase::End, [order, next] {
    engine::SoundLibrary& library = GameSounds::library();
    while (*next < order->size() && library.isReady((*order)[*next])) ++*next;
    if (*next < order->size()) library.get((*order)[(*next)++]);
  });
}
}  // namespace
#endif

engine::AppConfig slideboundAppConfig(const std::string& version) {
  // The icons are drawn while the window opens.
  IconAtlas::prepare();
  engine::AppConfig app;
  app.version = version;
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
#ifdef __EMSCRIPTEN__
    renderSoundsFrameByFrame(world);
#else
    GameSounds::startRendering();
#endif
    GameScene::install(world);
    HomeScene::install(world);
    LoadingScene::install(world);
  };
  return app;
}
