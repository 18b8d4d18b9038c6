/*
 * Assembles the stage's scene objects in code and fits the camera to a board. registerTemplates
 * must run first, because buildServices loads those templates into the prefab holder; the config
 * that buildServices returns, with its music filled in, is the one to hand to buildStage.
 * buildStage makes the rig, swipe area and marker before the controller, whose set-up runs as it
 * is activated. frameBoard stands apart from that chain: it moves a camera already aimed by
 * createCameraRig, trying positions and measuring each with boardOnScreen.
 */
#include "stage/StageSetup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cast/heroes/HeroModelAssets.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "shell/assets/PrefabHolder.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/sound/GameSounds.h"
#include "shell/sound/SoundNames.h"
#include "stage/GameInput.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/MovingMarker.h"
#include "stage/StageBoardHooks.h"
#include "stage/StageMap.h"
#include "stage/StagePrefabs.h"
#include "stage/board/BoardBuilder.h"
#include "stage/levers/LeverBoardHooks.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

// Unlit, so the marker's colours stay the same whatever the directional light does.
GameObject& look(GameObject& parent, std::string name, PrimitiveType type, Color color, Vec3 localPosition,
                 Vec3 scale, Vec3 euler = {}) {
  GameObject& go = parent.createChild(std::move(name));
  go.transform().setLocalPosition(localPosition);
  go.transform().setLocalScale(scale);
  go.transform().setLocalEulerAngles(euler);
  go.addComponent<engine::MeshRenderer>(type, engine::makeMaterial(color, engine::Shading::Unlit));
  return go;
}

}  // namespace

void StageSetup::addBoardHooks(BoardHooks& hooks) {
  StageBoardHooks::install(hooks);
  LeverBoardHooks::install(hooks);
}

void StageSetup::registerTemplates(engine::World& world) {
  StagePrefabs::registerWith(world.resources());
  HeroModelAssets::registerWith(world.resources());
}

StageSetup::Config StageSetup::buildServices(engine::World& world, const Config& config) {
  createPrefabHolder(world);
  // Works on a copy, so the caller's config keeps its own music. Without sound the music stays as
  // given, possibly none.
  Config resolved = config;
  if (config.withSound) {
    GameSounds::createService(world);
    if (!resolved.music) resolved.music = GameSounds::clip(sounds::kMusicStage);
  }
  GameObject& light = world.createObject("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  light.addComponent<engine::Light>();
  return resolved;
}

void StageSetup::buildStage(engine::World& world, const Config& config) {
  GameObject& container = createCameraRig(world);
  createSwipeArea(*container.getComponentInChildren<engine::Camera>());
  // The marker exists before the board, so that the hero finds it at its start.
  createMovingMarker(world);
  createGameManager(world, container, config);
}

GameObject& StageSetup::createCameraRig(engine::World& world) {
  GameObject& container = world.createObject("cameraContainer");
  GameObject& cameraObject = world.createObject("Main Camera", &container.transform());
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setLocalPosition({0, CAMERA_HEIGHT, -CAMERA_BACK});
  // Aimed after it is placed, since the direction depends on the position: 64 down over 47.5
  // forward gives the angle of about 53 degrees that frameBoard later keeps.
  cameraObject.transform().lookAt({0, 0, CAMERA_AIM_AHEAD});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.fieldOfView = 60;
  camera.farClip = 400;
  return container;
}

namespace {

// Starts inside out, so the first corner measured replaces all four limits.
struct ScreenBox {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  float middle() const { return (bottom + top) * 0.5f; }
};

// Where the board's outer box, from the bottom of its ground to the top of its walls, lands on the
// screen, in fractions of the canvas, once the camera rig is back at rest over it: the rig may be
// away in the middle of the pan between two stages.
ScreenBox boardOnScreen(const engine::Camera& camera, engine::Vec2 size) {
  ScreenBox box;
  const engine::Vec2 pixels = camera.pixelSize();
  const engine::Transform* rig = camera.transform().parent();
  // The corners are moved by the rig's own offset, which cancels it: camera and board keep the
  // relative position they have with the rig at the origin.
  const engine::Vec3 away = rig ? rig->position() : engine::Vec3{};
  // A box's outline on the screen is bounded by its corners, so these eight points are enough. The
  // grid's y extent runs along world z.
  for (float x : {-size.x / 2, size.x / 2})
    for (float z : {-size.y / 2, size.y / 2})
      for (float y : {-BoardBuilder::GROUND_DEPTH, BoardBuilder::WALL_HEIGHT}) {
        const engine::Vec3 p = camera.worldToScreenPoint(away + engine::Vec3{x, y, z});
        box.left = std::min(box.left, p.x / pixels.x);
        box.right = std::max(box.right, p.x / pixels.x);
        box.bottom = std::min(box.bottom, p.y / pixels.y);
        box.top = std::max(box.top, p.y / pixels.y);
      }
  return box;
}

}  // namespace

// Changes the camera's position but not its rotation, so it relies on the camera already looking
// along the line from `farthest` to `aim`.
void StageSetup::frameBoard(engine::Camera& camera, engine::Vec2 boardSize) {
  const engine::Vec3 aim{0, 0, CAMERA_AIM_AHEAD};
  const engine::Vec3 farthest{0, CAMERA_HEIGHT, -CAMERA_BACK};
  float shift = 0;  // along z, which moves the board up or down the screen
  float factor = 1;
  const auto place = [&](float f, float z) {
    // The factor scales the distance from the aim point: 1 is the rig's normal place, while 0.7
    // without a shift gives height 44.8 and z -29.75.
    camera.transform().setLocalPosition(aim + (farthest - aim) * f + engine::Vec3{0, 0, z});
  };
  // Moves the camera as a side effect and leaves it at the factor tried last, so every search must
  // be followed by place().
  const auto fits = [&](float f) {
    place(f, shift);
    const ScreenBox b = boardOnScreen(camera, boardSize);
    return b.left >= PLAY_BAND_LEFT && b.right <= PLAY_BAND_RIGHT && b.bottom >= PLAY_BAND_BOTTOM &&
           b.top <= PLAY_BAND_TOP;
  };
  // The closest distance at which the board fits, with the current shift.
  const auto closestFit = [&] {
    float lo = CLOSEST_FRAMING, hi = FARTHEST_FRAMING;
    if (fits(lo)) return lo;
    // Halving assumes that a board which fits at one distance also fits farther out. The first
    // midpoint is 1.0: if it fits, 0.85 is tried next, otherwise 1.15. After 24 halvings the range
    // of 0.6 is down to about float precision.
    for (int i = 0; i < 24; ++i) {
      const float mid = (lo + hi) * 0.5f;
      (fits(mid) ? hi : lo) = mid;
    }
    // `hi` is either a distance that was found to fit or the untouched far limit, so a board too
    // large for every distance tried gets 1.3.
    return hi;
  };
  // Closing in along the line of sight grows the board without turning the view; a shift along z
  // then centres it. The two barely interact, so a few rounds settle both; the last fit comes after
  // the last shift, so the board always fits.
  for (int round = 0; round < 3; ++round) {
    factor = closestFit();
    place(factor, shift);
    const float middle = boardOnScreen(camera, boardSize).middle();
    // Moves one unit along z to measure how far the board's middle travels on the screen per unit.
    place(factor, shift + 1);
    const float perUnit = boardOnScreen(camera, boardSize).middle() - middle;
    // The band's middle is 0.4975. With the board's middle at 0.4475 and -0.01 per unit, the shift
    // changes by 0.05 / -0.01 = -5, moving the camera back and the board up. The check avoids
    // dividing by almost nothing.
    if (std::abs(perUnit) > 1e-6f) shift += ((PLAY_BAND_BOTTOM + PLAY_BAND_TOP) * 0.5f - middle) / perUnit;
  }
  factor = closestFit();
  place(factor, shift);
}

GameInput& StageSetup::createSwipeArea(engine::Camera& camera) {
  GameObject& area = camera.gameObject().createChild("SwipeArea");
  // A child of the camera, so it stays in front through every pan and reframing. At distance 3 a
  // 60 degree view spans only about 3.5 units.
  area.transform().setLocalPosition({0, 0, SWIPE_AREA_DISTANCE});
  // Far wider than the view at that distance in any aspect, and thin; high above every probe ray.
  area.addComponent<engine::BoxCollider>().setSize({40, 40, 0.01f});
  return area.addComponent<GameInput>();
}

MovingMarker& StageSetup::createMovingMarker(engine::World& world) {
  GameObject& marker = world.createObject("MovingMarker");
  // Kept inactive until its planes and pieces exist and the component's handles are set, so the
  // component never becomes active half built.
  marker.setActive(false);
  marker.transform().setPosition(Hero::HIDING_POINT);
  const Color planeColor = Color::hex(0xFFFFFF, 0.45f);
  // The planes are named by index and laid 5 units apart along the marker's z, so plane 3 lies at
  // z = 15. The small heights here and below lift the flat pieces off the walkable surface at y =
  // 0.
  for (int i = 0; i < MovingMarker::NUM_PLANES; ++i)
    look(marker, std::to_string(i), PrimitiveType::Plane, planeColor, {0, 0.1f, 5.0f * static_cast<float>(i)},
         {0.42f, 1, 0.42f});

  GameObject& falling = marker.createChild("falling");
  look(falling, "Cross A", PrimitiveType::Box, Color::hex(0x3FA7E0), {0, 0.2f, 0}, {4.2f, 0.15f, 0.7f},
       {0, 45, 0});
  look(falling, "Cross B", PrimitiveType::Box, Color::hex(0x3FA7E0), {0, 0.2f, 0}, {4.2f, 0.15f, 0.7f},
       {0, -45, 0});
  GameObject& killing = marker.createChild("killing");
  look(killing, "Ring", PrimitiveType::Cylinder, Color::hex(0xFF8C1A, 0.8f), {0, 0.15f, 0},
       {4.4f, 0.05f, 4.4f});
  GameObject& warning = marker.createChild("warning");
  look(warning, "Ring", PrimitiveType::Cylinder, Color::hex(0xE53935, 0.85f), {0, 0.15f, 0},
       {4.4f, 0.05f, 4.4f});
  // A bar above a small cube, together an exclamation mark floating over the ring.
  look(warning, "Sign", PrimitiveType::Box, Color::hex(0xFFEB3B), {0, 6.5f, 0}, {0.5f, 1.6f, 0.5f});
  look(warning, "Dot", PrimitiveType::Box, Color::hex(0xFFEB3B), {0, 5.2f, 0}, {0.5f, 0.5f, 0.5f});

  auto& component = marker.addComponent<MovingMarker>();
  component.falling.reset(&falling);
  component.killing.reset(&killing);
  component.warning.reset(&warning);
  marker.setActive(true);
  return component;
}

void StageSetup::createPrefabHolder(engine::World& world) {
  // One holder serves everyone: a second call keeps the living one and its templates.
  if (PrefabHolder::instance) return;
  GameObject& go = world.createObject("PrefabHolder");
  go.setActive(false);
  auto& holder = go.addComponent<PrefabHolder>();
  holder.prefabStarCounter.reset(engine::loadResource(ResourceLoader::PATH_OBJECT_STAR_COUNTER));
  holder.prefabStar.reset(engine::loadResource(ResourceLoader::PATH_OBJECT_STAR));
  holder.prefabFxOnCollectStar.reset(engine::loadResource(StagePrefabs::PATH_FX_COLLECT_STAR));
  holder.prefabFxEnemyDeath.reset(engine::loadResource(StagePrefabs::PATH_FX_ENEMY_DEATH));
  holder.prefabFxFalldown.reset(engine::loadResource(StagePrefabs::PATH_FX_FALLDOWN));
  go.setActive(true);
}

GameManager& StageSetup::createGameManager(engine::World& world, GameObject& cameraContainer,
                                           const Config& config) {
  GameObject& go = world.createObject("GameManager");
  // Configured while inactive: the controller's set-up runs when it is activated.
  go.setActive(false);
  auto& manager = go.addComponent<GameManager>();
  manager.cameraContainer.reset(&cameraContainer.transform());
  manager.bgMusicClip = config.music;
  manager.testLevel = config.testLevel;
  manager.levelToTest = config.levelToTest;
  manager.heroStarsToTest = config.heroStarsToTest;
  manager.weaponsToTest = config.weaponsToTest;
  // Every field must be set by now, because the set-up that runs here loads the first board.
  go.setActive(true);
  return manager;
}
