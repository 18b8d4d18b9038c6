#pragma once
// Helpers of the home screen tests: a headless world with the loader, home and game scenes over a
// data folder of its own, and lookups of the home screen's parts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/stage_ui/StageUiSupport.h"
#include "home/InitScript.h"
#include "home/MainUIPanel.h"
#include "shell/popups/BackPressHandler.h"
#include "support/LogCapture.h"
#include "support/SilentScenes.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace hometest {

/// A world over the real assets with a preference file in a folder of its own; restart() makes a
/// new world over the same folder, as a second start of the program would.
class HomeWorld {
 public:
  HomeWorld() : dir_("home") { start(); }
  ~HomeWorld() { world.reset(); }
  HomeWorld(const HomeWorld&) = delete;
  HomeWorld& operator=(const HomeWorld&) = delete;

  /// Ends the world and starts a new one over the same data folder, reading the stored state again.
  void restart() {
    world.reset();
    start();
  }
  /// Loads `scene` now.
  void load(std::string_view scene) { world->scenes().loadScene(std::string(scene)); }
  /// Steps frames until `done` holds (true) or `seconds` of frames have run (false).
  bool stepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      world->stepFrames(1);
    }
    return done();
  }
  /// The scene now loaded.
  std::string scene() const { return world->scenes().activeScene(); }

  std::unique_ptr<engine::World> world;

 private:
  void start() {
    BackPressHandler::listeners().clear();
    engine::WorldConfig config;
    config.assetRoot = testsupport::assetDir();
    config.prefsPath = engine::Prefs::pathInDirectory(dir_.path());
    world = std::make_unique<engine::World>(config);
    InitScript::readStoredState();
    testsupport::installSilentScenes(*world);
  }

  testsupport::TempDir dir_;
};

/// The panel of the home scene; fails the test when there is none.
inline MainUIPanel& panel() {
  EXPECT_NE(MainUIPanel::instance, nullptr) << "no home panel";
  return *MainUIPanel::instance;
}

}  // namespace hometest
