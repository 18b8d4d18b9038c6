#include "examples/ui/UiDemoScene.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WidgetKit.h"
#include "engine/ui/art/VectorCanvas.h"
#include "examples/ui/DemoPopup.h"
#include "examples/ui/DemoToast.h"
#include "examples/ui/DemoWallet.h"
#include "examples/ui/ModelInUiScene.h"
#include "examples/ui/UiDemoScreens.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

namespace {

constexpr const char* kGlobalCanvas = "Global Canvas";

GameObject& block(World& world, const char* name, Vec3 at, Vec3 scale, Color color) {
  GameObject& go = world.createObject(name);
  go.transform().setPosition(at);
  go.transform().setLocalScale(scale);
  go.addComponent<MeshRenderer>(PrimitiveType::RoundedBox, makeMaterial(color));
  return go;
}

// A small figure on the board with a world-space label over its head showing its stars.
void figure(const DemoContext& ctx, const char* name, Vec3 at, Color body, int stars, Color badge,
            float delay) {
  GameObject& root = ctx.world->createObject(name);
  root.transform().setPosition(at);
  root.addComponent<BlobShadow>().radius = 0.55f;
  GameObject& fig = root.createChild("figure");
  auto mat = makeMaterial(body);
  GameObject& torso = fig.createChild("body");
  torso.transform().setLocalPosition({0, 0.6f, 0});
  torso.transform().setLocalScale({0.7f, 0.45f, 0.7f});
  torso.addComponent<MeshRenderer>(PrimitiveType::Capsule, mat);
  GameObject& head = fig.createChild("head");
  head.transform().setLocalPosition({0, 1.4f, 0});
  head.transform().setLocalScale({0.62f, 0.62f, 0.62f});
  head.addComponent<MeshRenderer>(PrimitiveType::Sphere, mat);
  auto eye = makeMaterial(Color::hex(0x141414), Shading::Unlit);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& e = fig.createChild("eye");
    e.transform().setLocalPosition({0.13f * side, 1.46f, -0.28f});
    e.transform().setLocalScale({0.09f, 0.11f, 0.05f});
    e.addComponent<MeshRenderer>(PrimitiveType::Sphere, eye);
  }
  tweens()
      .doLocalMoveY(fig.transform(), 0.25f, 0.7f)
      .setEase(Ease::InOutSine)
      .setLoops(-1, LoopType::Yoyo)
      .setDelay(delay)
      .setLink(fig);

  // The label: a world canvas a little above the head, a hundredth of a unit per design unit.
  Canvas& label = UiFactory::createCanvas(*ctx.world, "stars", -10, CanvasMode::World);
  label.receivesPointer = false;
  label.transform().setParent(&fig.transform(), KeepWorld::No);
  label.transform().setLocalPosition({0, 2.35f, 0});
  label.transform().setLocalScale({0.0085f, 0.0085f, 0.0085f});
  label.rectTransform().setSizeDelta({190, 84});
  PanelStyle pill = UiSkin::button(ButtonColor::Grey, true);
  pill.fill = badge;
  pill.fillTop = lerp(badge, Color::white(), 0.3f);
  pill.lip = lerp(badge, Color::black(), 0.35f);
  pill.lipHeight = 8;
  Panel& bg = WidgetKit::panel(label.transform(), "pill", pill, {{0.5f, 0.5f}, {0, 0}, {190, 84}});
  WidgetKit::icon(bg.transform(), "star", ctx.icon("star"), {{0, 0.5f}, {-14, 4}, {96, 96}});
  WidgetKit::label(bg.transform(), "count", std::to_string(stars), UiSkin::caption(54),
                   {{0.5f, 0.5f}, {26, 5}, {100, 70}});
}

// A backdrop behind the board: a violet gradient with a soft glow, on a quad that faces the camera
// from far behind everything. The quad's texture runs bottom-up, so what is drawn high in the
// picture lands low on the screen: the glow sits behind the board and the top stays dark.
void sky(World& world, const Transform& camera) {
  static const TextureId texture = [] {
    VectorCanvas c(128);
    c.fill(Sdf::roundedBox({50, 50}, {60, 60}, 0),
           Paint::vertical(Color::hex(0x7b5ce0), Color::hex(0x2a1b66), 0, 100));
    c.fill(Sdf::circle({50, 78}, 60),
           Paint::radial(Color(1, 0.85f, 1, 0.35f), Color(1, 1, 1, 0), {50, 78}, 60));
    return TextureRegistry::create(c.toImage());
  }();
  auto mat = makeMaterial(Color::white(), Shading::Unlit);
  mat->texture = texture;
  GameObject& go = world.createObject("sky");
  go.transform().setPosition(camera.position() + camera.forward() * 60);
  go.transform().setRotation(camera.rotation());
  go.transform().setLocalScale({90, 120, 1});
  go.addComponent<MeshRenderer>(PrimitiveType::Quad, mat);
}

void board(const DemoContext& ctx) {
  World& world = *ctx.world;
  GameObject& camGo = world.createObject("Main Camera");
  camGo.setTag("MainCamera");
  auto& cam = camGo.addComponent<Camera>();
  cam.fieldOfView = 42;
  cam.backgroundColor = Color::hex(0x3b2a78);
  camGo.transform().setPosition({0, 13.5f, -12.5f});
  camGo.transform().lookAt({0, -4.6f, 3.2f});
  sky(world, camGo.transform());
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({55, 25, 0});
  sun.addComponent<Light>().intensity = 0.9f;
  // A 7 x 3 strip of ground tiles in two greens, with a wall and a crate.
  for (int x = -3; x <= 3; ++x)
    for (int z = 0; z < 3; ++z) {
      Color c = (x + z) % 2 == 0 ? Color::hex(0x7ed957) : Color::hex(0x66c24a);
      block(world, "tile", {x * 1.05f, -0.25f, z * 1.05f}, {1, 0.5f, 1}, c);
    }
  block(world, "wall", {3.15f, 0.45f, 2.1f}, {1, 0.9f, 1}, Color::hex(0x9a6a44));
  block(world, "crate", {-3.15f, 0.35f, 2.1f}, {0.7f, 0.7f, 0.7f}, Color::hex(0xe0a84f));
  figure(ctx, "hero", {-1.6f, 0, 1.0f}, Color::hex(0x4cc9f0), 3, Color::hex(0x3d9bf5), 0);
  figure(ctx, "enemy", {1.6f, 0, 1.0f}, Color::hex(0xf25f8a), 5, Color::hex(0xf24b4b), 0.35f);
}

}  // namespace

void buildUiDemoScene(World& world, const SpriteAtlas* icons) {
  DemoContext ctx;
  ctx.world = &world;
  ctx.icons = icons;
  board(ctx);
  // The global canvas survives scene loads; a reload of the demo finds the one it made before.
  if (GameObject* existing = world.find(kGlobalCanvas)) {
    ctx.global = existing->getComponent<Canvas>();
    ctx.toast.reset(existing->getComponentInChildren<DemoToast>(true));
    ctx.popup.reset(existing->getComponentInChildren<DemoPopup>(true));
  } else {
    ctx.global = &UiFactory::createCanvas(world, kGlobalCanvas, 100, CanvasMode::Screen, true);
    UiDemoScreens::buildOverlays(ctx);
  }
  ctx.hud = &UiFactory::createCanvas(world, "Canvas", 0);
  ctx.wallet.reset(&ctx.hud->gameObject().addComponent<DemoWallet>());
  UiDemoScreens::buildCard(ctx);
  UiDemoScreens::buildTopBar(ctx);
  UiDemoScreens::buildBanner(ctx);
  UiDemoScreens::buildHudButtons(ctx);
  UiDemoScreens::buildTabBar(ctx);
  ctx.wallet->refresh();
}

void registerUiDemoScene(SceneManager& scenes, const SpriteAtlas* icons) {
  scenes.registerScene("ui-demo", [icons](World& world) { buildUiDemoScene(world, icons); });
  // The interface's smaller demos come with it.
  registerModelInUiScene(scenes);
}

}  // namespace examples
