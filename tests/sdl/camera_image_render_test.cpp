// A camera drawn into an interface image by the GL ES back end: a red box seen by its own camera
// shows inside a sliding, clipping window, a panel on a canvas above covers part of it, and nothing
// of the box shows outside the window's mask or through the main camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/platform/AppRunner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

constexpr int kBoxLayer = 8;
const Color kBox = Color::hex(0xe63946);
const Color kWindow = Color::hex(0xf4e4c1);
const Color kCover = Color::hex(0x2a9d8f);
const Color kSky = Color::hex(0x1d2b53);

class CameraImageRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  // The main camera sees only the sky colour (and would see the box, were it not for the masks);
  // the box camera's view is filled by the box.
  void build() {
    GameObject& m = world.createObject("main camera");
    m.setTag("MainCamera");
    Camera& main = m.addComponent<Camera>();
    main.backgroundColor = kSky;
    main.cullingMask = ~(1 << kBoxLayer);
    m.transform().setPosition({0, 0, -10});
    GameObject& c = world.createObject("box camera");
    Camera& cam = c.addComponent<Camera>();
    cam.cullingMask = 1 << kBoxLayer;
    cam.backgroundColor = Color::clear();
    c.transform().setPosition({0, 0, -10});
    GameObject& box = world.createObject("box");
    box.setLayer(kBoxLayer);
    box.transform().setLocalScale({40, 40, 1});
    box.addComponent<MeshRenderer>(PrimitiveType::Box, makeMaterial(kBox, Shading::Unlit));

    Canvas& canvas = UiFactory::createCanvas(world, "Canvas", 0);
    GameObject& w =
        UiFactory::createObject(canvas.transform(), "window", {0.5f, 0.5f}, {-150, 200}, {500, 700});
    w.addComponent<UiImage>().color = kWindow;
    w.addComponent<ClipMask>();
    window = &UiFactory::rectOf(w);
    GameObject& v = UiFactory::createObject(w.transform(), "view", {0.5f, 0.5f}, {0, 0}, {800, 500});
    v.addComponent<CameraImage>().setCamera(&cam);
    image = &UiFactory::rectOf(v);
    Canvas& above = UiFactory::createCanvas(world, "Popups", 10);
    GameObject& k = UiFactory::createObject(above.transform(), "cover", {0.5f, 0.5f}, {0, 0}, {1080, 200});
    k.addComponent<UiImage>().color = kCover;
    cover = &UiFactory::rectOf(k);
  }

  Color at(Vec2 p) const { return shot.at(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y)); }
  static bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
  }
  static Rect bounds(const RectTransform& rt) { return UiGeometry::screenBounds(rt).value_or(Rect{}); }

  World world;
  SdlPlatform platform;
  std::optional<AppRunner> runner;
  RectTransform* window = nullptr;
  RectTransform* image = nullptr;
  RectTransform* cover = nullptr;
  Image shot;
};

TEST_F(CameraImageRender, TheBoxShowsInsideTheWindowUnderThePopupAndNowhereElse) {
  WindowSettings s;
  s.width = 540;
  s.height = 960;
  s.vsync = false;
  ASSERT_TRUE(platform.open(s)) << platform.error();
  world.setScreenSize(platform.canvasSize());
  build();
  RunOptions o;
  o.fixedStep = true;
  runner.emplace(world, platform, std::move(o));
  // The window slides like a pager's page; the picture follows it.
  for (float x : {-150.0f, 150.0f}) {
    window->setAnchoredPosition({x, 200});
    runner->frame();
    shot = platform.readCanvas();
    ASSERT_EQ(shot.width, 540);
    Rect w = bounds(*window), v = bounds(*image), k = bounds(*cover);
    ASSERT_GT(w.w, 0);
    Vec2 middle = w.center();
    EXPECT_TRUE(near(at(middle), kBox)) << "the box in the window's middle at x " << x;
    // The cover runs across the bottom of the window: where it lies, it is on top.
    Vec2 underCover{middle.x, k.center().y};
    ASSERT_TRUE(v.contains(underCover) && w.contains(underCover));
    EXPECT_TRUE(near(at(underCover), kCover)) << x;
    // The image is wider than the window: beside the window, inside the image, the mask cuts it off
    // and the main camera's sky shows.
    for (float side : {w.x - 20, w.x + w.w + 20}) {
      Vec2 beside{side, middle.y};
      ASSERT_TRUE(v.contains(beside));
      EXPECT_TRUE(near(at(beside), kSky)) << "beside the window at x " << x;
    }
    // Above and below the window only the sky shows: the main camera does not draw the box.
    EXPECT_TRUE(near(at({middle.x, w.y + w.h + 30}), kSky));
    EXPECT_TRUE(near(at({middle.x, 20}), kSky));
  }
  // The box's texture is drawn at the image's size in pixels.
  EXPECT_EQ(world.find("box camera")->getComponent<Camera>()->targetSize, (Vec2{400, 250}));
  EXPECT_GE(platform.stats().drawCalls, 4);
}

TEST_F(CameraImageRender, AHiddenImageCostsNoDrawCalls) {
  WindowSettings s;
  s.width = 540;
  s.height = 960;
  s.vsync = false;
  ASSERT_TRUE(platform.open(s)) << platform.error();
  world.setScreenSize(platform.canvasSize());
  build();
  RunOptions o;
  o.fixedStep = true;
  runner.emplace(world, platform, std::move(o));
  runner->frame();
  int shown = platform.stats().drawCalls;
  image->gameObject().setActive(false);
  runner->frame();
  // The box camera's batch and the image's quad are gone (the window and the cover may then share one).
  EXPECT_LE(platform.stats().drawCalls, shown - 2);
  EXPECT_GE(platform.stats().drawCalls, 1);
  shot = platform.readCanvas();
  EXPECT_TRUE(near(at(bounds(*window).center()), kWindow));
}

}  // namespace
}  // namespace engine
