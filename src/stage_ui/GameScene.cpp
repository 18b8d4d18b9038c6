/*
 * Puts the game scene together from the stage's builders and the interface. install registers the
 * templates, the board loader and the scene builder with the world; build runs later, when the
 * scene is loaded, and creates the objects.
 */
#include "stage_ui/GameScene.h"

#include <string>

#include "enemies/EnemyBoardHooks.h"
#include "engine/core/SceneManager.h"
#include "hints/HintBoardHooks.h"
#include "shell/popups/CanvasGlobal.h"
#include "stage/WeaponIcon.h"
#include "stage/board/BoardLoader.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/StageUiTemplates.h"

BoardHooks GameScene::boardHooks() {
  BoardHooks hooks;
  addBoardHooks(hooks);
  EnemyBoardHooks::install(hooks);
  HintBoardHooks::install(hooks);
  return hooks;
}

void GameScene::install(engine::World& world, Config config) {
  registerTemplates(world);
  StageUiTemplates::registerWith(world.resources());
  BoardLoader(boardHooks()).registerWith(world.resources());
  // The configuration is captured by value, since the builder runs after install has returned.
  world.scenes().registerScene(std::string(NAME), [config](engine::World& w) { build(w, config); });
}

void GameScene::install(engine::World& world) { install(world, Config{}); }

void GameScene::build(engine::World& world, const Config& config) {
  // Services come first because they yield the resolved configuration that buildStage needs.
  const Config resolved = buildServices(world, config);
  // The interface first: the controller writes the heads-up display during its set-up.
  CanvasGlobal::create(world);
  IngameUI::create(world);
  WeaponIcon::create(world);
  buildStage(world, resolved);
}
