#pragma once
// The stage's part of the game scene: the camera rig that frames the board in portrait
// (`cameraContainer`), the swipe area in front of the camera, the path marker with its 16 step planes
// and its `falling`, `killing` and `warning` pieces, the effect templates, and the stage controller,
// which loads the board of the selected chapter. The scene itself, with its interface, is assembled
// by GameScene in the stage interface.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/WeaponType.h"
#include "stage/board/BoardHooks.h"

class GameInput;
class GameManager;
class MovingMarker;

/// Builders of the stage's parts of the game scene; static only.
class StageSetup {
 public:
  StageSetup() = delete;

  /// Height of the camera above the board and its distance behind it: a board of 7 cells across and
  /// 11 rows fills the width of a portrait screen with a margin, between the heads-up display and
  /// its buttons; the view looks down at about 53 degrees.
  static constexpr float CAMERA_HEIGHT = 64.0f;
  /// Distance of the camera behind the board's centre (toward -z).
  static constexpr float CAMERA_BACK = 44.0f;
  /// How far beyond the board's centre the camera looks, so the board sits a little below the middle
  /// of the screen, clear of the taller heads-up display at the top.
  static constexpr float CAMERA_AIM_AHEAD = 3.5f;
  /// The band of the screen a board is framed in, as fractions of the canvas from its bottom-left
  /// corner: above the message plate and the buttons, below the timer, the ribbon and the progress
  /// bar.
  static constexpr float PLAY_BAND_LEFT = 0.02f, PLAY_BAND_RIGHT = 0.98f;
  static constexpr float PLAY_BAND_BOTTOM = 0.22f, PLAY_BAND_TOP = 0.775f;
  /// The nearest and farthest the camera may come to a board, as factors of the distance above.
  static constexpr float CLOSEST_FRAMING = 0.7f, FARTHEST_FRAMING = 1.3f;
  /// Distance of the swipe area in front of the camera.
  static constexpr float SWIPE_AREA_DISTANCE = 3.0f;

  /// How the scene starts.
  struct Config {
    /// Start on `levelToTest` with the stars and weapons below instead of the player's progress.
    bool testLevel = false;
    /// Stage index of a test run.
    std::int32_t levelToTest = 101;
    /// Starting stars of a test run.
    std::int32_t heroStarsToTest = 0;
    /// Starting weapons of a test run.
    std::vector<WeaponType> weaponsToTest{WeaponType::Sword};
    /// Creates the sound service and plays the stage music (headless tests may leave it out).
    bool withSound = true;
    /// The scene's music; none means the synthesiser's stage music.
    engine::ClipRef music;
  };

  /// Registers the stage's own templates (star rows, effects, hero models) with `world`.
  static void registerTemplates(engine::World& world);
  /// Places the main camera, keeping its angle, as close to a board of `boardSize` world units (the
  /// grid centred on the origin) as lets the whole board fit the play band, and centres the board in
  /// the band. It comes no closer than CLOSEST_FRAMING and goes no farther than FARTHEST_FRAMING.
  static void frameBoard(engine::Camera& camera, engine::Vec2 boardSize);
  /// Adds the hooks of the stage's own piece kinds (the hero, walls, pickups, levers) to `hooks`.
  static void addBoardHooks(BoardHooks& hooks);
  /// Builds the scene's services in `world` now: the effect holder, the sound service (when
  /// `config` asks for it) and the light. Returns `config` with its music chosen.
  static Config buildServices(engine::World& world, const Config& config);
  /// Builds the stage in `world` now: the camera rig, the swipe area, the marker and the controller,
  /// which loads the first board. The interface must exist before: the controller writes it during
  /// its set-up.
  static void buildStage(engine::World& world, const Config& config);

  /// The camera rig: `cameraContainer` at the origin with the main camera (tagged "MainCamera").
  static engine::GameObject& createCameraRig(engine::World& world);
  /// The swipe area: a collider in front of `camera` covering the whole view, with its GameInput.
  static GameInput& createSwipeArea(engine::Camera& camera);
  /// The path marker, parked out of sight until the hero uses it.
  static MovingMarker& createMovingMarker(engine::World& world);
  /// The effect holder with the three effect templates, unless one already lives.
  static void createPrefabHolder(engine::World& world);
  /// The stage controller configured from `config`, its set-up run against `cameraContainer`.
  static GameManager& createGameManager(engine::World& world, engine::GameObject& cameraContainer,
                                        const Config& config);
};
