#pragma once
// The game scene "Game": the stage (StageSetup: camera rig, swipe area, marker, effect templates,
// sound service and the stage controller) with its heads-up display, the popups of the stage
// interface, and every board hook of the stage, its enemies and its hints.

#include <string_view>

#include "engine/core/World.h"
#include "stage/StageSetup.h"
#include "stage/board/BoardHooks.h"

/// Builders of the game scene; static only. The stage's own builders and constants are inherited.
class GameScene : public StageSetup {
 public:
  GameScene() = delete;

  /// The scene's name.
  static constexpr std::string_view NAME = "Game";

  /// Sets a world up for stage play: the templates of the stage and of its interface, the board
  /// loader with every board hook, and the "Game" scene builder. Call once per world.
  static void install(engine::World& world, Config config);
  /// install() with the default configuration (the player's progress, no music).
  static void install(engine::World& world);
  /// The board hooks of every piece kind that stage play completes.
  static BoardHooks boardHooks();
  /// Builds the scene's objects in `world` now (what loading "Game" runs).
  static void build(engine::World& world, const Config& config);
};
