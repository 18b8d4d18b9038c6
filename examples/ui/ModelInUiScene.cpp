#include "examples/ui/ModelInUiScene.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetKit.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;
using namespace ModelInUi;

namespace {

GameObject& part(Transform& parent, const char* name, PrimitiveType type, Vec3 at, Vec3 scale,
                 const MaterialPtr& m) {
  GameObject& go = parent.gameObject().createChild(name);
  go.setLayer(kFigureLayer);
  go.transform().setLocalPosition(at);
  go.transform().setLocalScale(scale);
  go.addComponent<MeshRenderer>(type, m);
  return go;
}

// The figure stands where the main camera looks too, so only the layers keep it off the board.
Camera& figure(World& world) {
  GameObject& root = world.createObject("figure");
  root.setLayer(kFigureLayer);
  root.transform().setPosition({0, 0.5f, 0});
  auto body = makeMaterial(kBodyColor, Shading::Unlit);
  auto skin = makeMaterial(Color::hex(0xffd6a5));
  auto dark = makeMaterial(Color::hex(0x22223b));
  part(root.transform(), "body", PrimitiveType::RoundedBox, {0, 0, 0}, {1.1f, 1.3f, 0.8f}, body);
  part(root.transform(), "head", PrimitiveType::Sphere, {0, 1.15f, 0}, {0.9f, 0.9f, 0.9f}, skin);
  part(root.transform(), "hat", PrimitiveType::Cylinder, {0, 1.65f, 0}, {0.7f, 0.18f, 0.7f}, dark);
  // Sleeves of the body's colour: whichever way the figure faces, the middle of the view is red.
  for (float side : {-1.0f, 1.0f})
    part(root.transform(), "arm", PrimitiveType::Capsule, {0.75f * side, 0.05f, 0}, {0.32f, 0.55f, 0.32f},
         body);
  // A stage wider than the window, so the window's mask shows at its sides.
  GameObject& stage = world.createObject("stage");
  stage.setLayer(kFigureLayer);
  stage.transform().setPosition({0, -0.45f, 0});
  stage.transform().setLocalScale({7, 0.2f, 3});
  stage.addComponent<MeshRenderer>(PrimitiveType::Cylinder, makeMaterial(Color::hex(0x8d99ae)));
  tweens()
      .doLocalRotate(root.transform(), {0, 360, 0}, 4, RotateMode::FastBeyond360)
      .setEase(Ease::Linear)
      .setLoops(-1)
      .setLink(root);

  GameObject& camGo = world.createObject("figure camera");
  Camera& cam = camGo.addComponent<Camera>();
  cam.cullingMask = 1 << kFigureLayer;
  cam.backgroundColor = Color::clear();
  cam.fieldOfView = 35;
  camGo.transform().setPosition({0, 1.6f, -7.5f});
  camGo.transform().lookAt({0, 1.0f, 0});
  return cam;
}

void board(World& world) {
  GameObject& camGo = world.createObject("Main Camera");
  camGo.setTag("MainCamera");
  Camera& cam = camGo.addComponent<Camera>();
  cam.backgroundColor = kBackground;
  cam.cullingMask = ~(1 << kFigureLayer);
  camGo.transform().setPosition({0, 9, -9});
  camGo.transform().lookAt({0, 0, 0});
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<Light>();
  for (int x = -3; x <= 3; ++x)
    for (int z = -3; z <= 3; ++z) {
      GameObject& tile = world.createObject("tile");
      tile.transform().setPosition({x * 1.05f, -0.25f, z * 1.05f});
      tile.transform().setLocalScale({1, 0.5f, 1});
      Color c = (x + z) % 2 == 0 ? Color::hex(0x7ed957) : Color::hex(0x66c24a);
      tile.addComponent<MeshRenderer>(PrimitiveType::RoundedBox, makeMaterial(c));
    }
}

}  // namespace

void buildModelInUiScene(World& world) {
  board(world);
  Camera& figureCamera = figure(world);

  Canvas& canvas = UiFactory::createCanvas(world, "Canvas", 0);
  // The window slides to and fro like a page of a pager, and clips what it holds to its edges.
  GameObject& window =
      UiFactory::createObject(canvas.transform(), kWindow, {0.5f, 0.5f}, {-120, 260}, {640, 760});
  UiImage& back = window.addComponent<UiImage>();
  back.color = kWindowColor;
  back.cornerRadius = 36;
  window.addComponent<ClipMask>();
  doAnchorPosX(UiFactory::rectOf(window), 120, 2.5f).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
  // Wider than the window: its sides are cut off by the window's mask.
  GameObject& view = UiFactory::createObject(window.transform(), kImage, {0.5f, 0.5f}, {0, 20}, {900, 680});
  view.addComponent<CameraImage>().setCamera(&figureCamera);
  TextStyle caption = UiSkin::caption(56);
  WidgetKit::label(window.transform(), "name", "Figure", caption, {{0.5f, 1}, {0, -60}, {400, 80}});

  // A popup's panel, on a canvas above, over the window's lower part.
  Canvas& popups = UiFactory::createCanvas(world, "Popups", 10);
  GameObject& cover = UiFactory::createObject(popups.transform(), kCover, {0.5f, 0.5f}, {0, -60}, {900, 260});
  UiImage& panel = cover.addComponent<UiImage>();
  panel.color = kCoverColor;
  panel.cornerRadius = 30;
  TextStyle note = UiSkin::caption(48);
  WidgetKit::label(cover.transform(), "text", "A popup covers the figure", note,
                   {{0.5f, 0.5f}, {0, 0}, {820, 80}});
}

void registerModelInUiScene(SceneManager& scenes) {
  scenes.registerScene("model-in-ui", buildModelInUiScene);
}

}  // namespace examples
