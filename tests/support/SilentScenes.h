#pragma once

// The game, home and loader scenes installed without sound, as the tests that play the whole game
// through them want them (header only, for the game's test libraries).

#include "engine/core/World.h"
#include "home/HomeScene.h"
#include "home/LoadingScene.h"
#include "stage_ui/GameScene.h"

namespace testsupport {

inline void installSilentScenes(engine::World& world) {
  GameScene::Config game;
  game.withSound = false;
  GameScene::install(world, game);
  HomeScene::Config home;
  home.withSound = false;
  HomeScene::install(world, home);
  LoadingScene::install(world);
}

}  // namespace testsupport
