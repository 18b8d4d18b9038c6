// The demo scene drawn by the real GL ES back end (offscreen, or under Xvfb when SDL_VIDEODRIVER
// names x11): colours at known places, the letterbox, pointer mapping, batching, screenshots and
// the sound device.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Mixer.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/WindowStateStore.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "examples/demo/DemoOverlay.h"
#include "examples/demo/DemoScene.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using namespace examples;

class SdlRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without an explicit choice the tests draw offscreen, so they need no X server.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  /// A path in the test's own folder, which goes with the test.
  std::string tempPath(const std::string& name) const { return scratch.file(name); }
  testsupport::TempDir scratch{"sdl"};

  static WindowSettings windowOf(int w, int h) {
    WindowSettings s;
    s.width = w;
    s.height = h;
    s.vsync = false;
    return s;
  }
};

struct Rgb {
  int r, g, b;
};

Rgb pixel(const Image& img, int x, int yFromBottom) {
  Color c = img.at(x, img.height - 1 - yFromBottom);
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
          static_cast<int>(c.b * 255 + 0.5f)};
}

::testing::AssertionResult near(Rgb got, Color want, int tolerance) {
  Rgb w{static_cast<int>(want.r * 255 + 0.5f), static_cast<int>(want.g * 255 + 0.5f),
        static_cast<int>(want.b * 255 + 0.5f)};
  if (std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
      std::abs(got.b - w.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") wanted ("
                                       << w.r << "," << w.g << "," << w.b << ")";
}

TEST_F(SdlRender, DemoSceneShowsItsColoursWhereTheyBelong) {
  World world;
  registerDemoScene(world.scenes());
  SdlPlatform platform;
  ASSERT_TRUE(platform.open(windowOf(540, 960))) << platform.error();
  world.setScreenSize(platform.canvasSize());
  world.scenes().loadScene("demo");
  std::string shot = tempPath("demo.png");
  RunOptions o;
  o.fixedStep = true;
  o.maxFrames = 30;
  o.screenshotPath = shot;
  AppRunner runner(world, platform, std::move(o));
  ASSERT_EQ(runner.run(), 0);
  ASSERT_EQ(runner.screenshotsWritten(), std::vector<std::string>{shot});

  std::string error;
  auto img = readImage(shot, error);
  ASSERT_TRUE(img) << error;
  ASSERT_EQ(img->width, 540);
  ASSERT_EQ(img->height, 960);
  const float scale = 0.5f;  // design canvas to this window

  // The header panel of the interface layer, away from its title and outline.
  const Rect& h = DemoOverlay::kHeader;
  EXPECT_TRUE(near(pixel(*img, static_cast<int>((h.x + 50) * scale), static_cast<int>((h.y + 90) * scale)),
                   DemoOverlay::kHeaderColor, 3));
  // The title is drawn in white inside the header: some pixels of the title row are near white.
  int whiteish = 0;
  for (int x = static_cast<int>((h.x + 200) * scale); x < static_cast<int>((h.x + h.w - 200) * scale); ++x) {
    Rgb p = pixel(*img, x, static_cast<int>((h.y + 115) * scale));
    whiteish += p.r > 220 && p.g > 220 && p.b > 220;
  }
  EXPECT_GT(whiteish, 10);

  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  auto at = [&](Vec3 point) {
    Vec3 s = cam->worldToScreenPoint(point);
    return pixel(*img, static_cast<int>(s.x), static_cast<int>(s.y));
  };
  // Unlit surfaces show their colour exactly.
  EXPECT_TRUE(near(at(DemoLandmarks::kUnlitBox), DemoLandmarks::kUnlitColor, 2));
  // The lit box of the same colour is shaded: still red, but not the flat colour.
  Rgb lit = at(DemoLandmarks::kLitBox);
  EXPECT_GT(lit.r, lit.g + 60);
  EXPECT_GT(lit.r, lit.b + 60);
  EXPECT_FALSE(near(lit, DemoLandmarks::kUnlitColor, 4));
  // The greyscale box of the same red is grey.
  Rgb grey = at(DemoLandmarks::kGreyBox);
  EXPECT_LE(std::abs(grey.r - grey.g), 3);
  EXPECT_LE(std::abs(grey.g - grey.b), 3);
  EXPECT_GT(grey.r, 40);

  // The checker picture holds both of its colours; its greyscale copy holds no colour at all.
  const Rect& pic = DemoOverlay::kPicture;
  int blue = 0, colourful = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      Rgb p =
          pixel(*img, static_cast<int>((pic.x + 60) * scale) + x, static_cast<int>((pic.y + 60) * scale) + y);
      blue += near(p, Color::hex(0x3a6fd8), 6) ? 1 : 0;
      Rgb g = pixel(*img, static_cast<int>((pic.x + 280) * scale) + x,
                    static_cast<int>((pic.y + 60) * scale) + y);
      colourful += std::abs(g.r - g.b) > 6 ? 1 : 0;
    }
  EXPECT_GT(blue, 200);
  EXPECT_EQ(colourful, 0);
  std::filesystem::remove(shot);
}

TEST_F(SdlRender, WideWindowLetterboxesTheCanvasAndMapsThePointerThroughTheBars) {
  World world;
  SdlPlatform platform;
  ASSERT_TRUE(platform.open(windowOf(840, 960))) << platform.error();
  EXPECT_EQ(platform.canvasSize(), (Vec2{540, 960}));
  std::vector<PlatformEvent> events;
  platform.pollEvents(events);
  events.clear();

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 150 + 270;  // the bar is 150 wide; this is the canvas's horizontal centre
  e.button.y = 240;        // a quarter of the way down
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  e.button.x = 10;  // on the bar
  SDL_PushEvent(&e);
  platform.pollEvents(events);
  std::vector<PlatformEvent> pointer;
  for (const PlatformEvent& p : events)
    if (p.type == PlatformEvent::Type::PointerDown || p.type == PlatformEvent::Type::PointerUp)
      pointer.push_back(p);
  ASSERT_EQ(pointer.size(), 2u);
  EXPECT_EQ(pointer[0].position, (Vec2{270, 720}));
  EXPECT_LT(pointer[1].position.x, 0);

  // Nothing is drawn outside the canvas: a frame with a bright camera reads back at canvas size.
  GameObject& c = world.createObject("camera");
  c.addComponent<Camera>().backgroundColor = Color(1, 1, 1);
  world.setScreenSize(platform.canvasSize());
  world.addHook(FramePhase::Render, [&] { platform.render(world); });
  world.stepFrames(1);
  Image img = platform.readCanvas();
  EXPECT_EQ(img.width, 540);
  EXPECT_EQ(img.height, 960);
  EXPECT_TRUE(near(pixel(img, 0, 0), Color::white(), 1));
  EXPECT_TRUE(near(pixel(img, 539, 959), Color::white(), 1));
}

TEST_F(SdlRender, KeysArriveAsGameKeysWithAlt) {
  SdlPlatform platform;
  ASSERT_TRUE(platform.open(windowOf(360, 640))) << platform.error();
  std::vector<PlatformEvent> events;
  platform.pollEvents(events);
  events.clear();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&e);
  e.key.keysym.scancode = SDL_SCANCODE_A;
  e.key.keysym.sym = SDLK_q;  // what an AZERTY keyboard reports for the key left of S
  e.key.keysym.mod = KMOD_NONE;
  SDL_PushEvent(&e);
  platform.pollEvents(events);
  std::vector<PlatformEvent> keys;
  for (const PlatformEvent& p : events)
    if (p.type == PlatformEvent::Type::Key) keys.push_back(p);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].key, Key::Enter);
  EXPECT_TRUE(keys[0].alt);
  EXPECT_EQ(keys[1].key, Key::A);
}

TEST_F(SdlRender, ABoardOfThreeHundredBlocksTakesAHandfulOfDrawCalls) {
  World world;
  SdlPlatform platform;
  ASSERT_TRUE(platform.open(windowOf(360, 640))) << platform.error();
  world.setScreenSize(platform.canvasSize());
  GameObject& c = world.createObject("camera");
  c.addComponent<Camera>();
  c.transform().setPosition({0, 14, -8});
  c.transform().lookAt({0, 0, 0});
  MaterialPtr colours[] = {makeMaterial(Color::hex(0xe63946)), makeMaterial(Color::hex(0x457b9d)),
                           makeMaterial(Color::hex(0xf1faee)), makeMaterial(Color::hex(0xa8dadc))};
  for (int i = 0; i < 300; ++i) {
    GameObject& b = world.createObject("block");
    b.transform().setPosition({(i % 15) * 0.6f - 4.2f, 0, (i / 15) * 0.6f - 6});
    b.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    b.addComponent<MeshRenderer>(PrimitiveType::RoundedBox, colours[i % 4]);
  }
  world.addHook(FramePhase::Render, [&] { platform.render(world); });
  world.stepFrames(2);
  RenderStats s = platform.stats();
  EXPECT_GE(s.drawCalls, 1);
  EXPECT_LE(s.drawCalls, 4);
  // Every block is drawn, each with the full or (small on screen) the coarse mesh.
  MeshPtr box = primitiveMesh(PrimitiveType::RoundedBox);
  EXPECT_GE(s.triangles, 300 * std::min(box->triangleCount(), box->coarse->triangleCount()));
}

TEST_F(SdlRender, ProgramWritesItsScreenshotAndRemembersTheWindow) {
  std::string dir = tempPath("data");
  std::string shot = tempPath("app.png");
  AppConfig app;
  app.version = "test";
  app.defaultScene = "demo";
  app.createWindowedPlatform = [] { return std::make_unique<SdlPlatform>(); };
  app.setUp = [](World& w, Mixer&, const LaunchOptions&) { registerDemoScene(w.scenes()); };
  const char* argv[] = {"slidebound",   "--window",   "450x800",    "--frames", "12",
                        "--screenshot", shot.c_str(), "--data-dir", dir.c_str()};
  EXPECT_EQ(runApplication(9, argv, app), 0);
  std::string error;
  auto img = readImage(shot, error);
  ASSERT_TRUE(img) << error;
  EXPECT_EQ(img->width, 450);
  EXPECT_EQ(img->height, 800);
  auto remembered = WindowStateStore(WindowStateStore::pathIn(dir)).load();
  ASSERT_TRUE(remembered);
  EXPECT_EQ(*remembered, (WindowState{450, 800, false}));
}

TEST_F(SdlRender, SoundDevicePullsFromTheMixer) {
  Mixer mixer;
  SdlAudioDevice device;
  std::string error;
  ASSERT_TRUE(device.open(mixer, error)) << error;
  // The device's thread calls the mixer on its own; wait (bounded) until it has.
  for (int i = 0; i < 200 && mixer.framesMixed() == 0; ++i) SDL_Delay(10);
  EXPECT_GT(mixer.framesMixed(), 0);
  device.close();
  std::int64_t after = mixer.framesMixed();
  SDL_Delay(50);
  EXPECT_EQ(mixer.framesMixed(), after);
}

TEST_F(SdlRender, MissingSoundDeviceIsReportedNotFatal) {
  std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Mixer mixer;
  SdlAudioDevice device;
  std::string error;
  EXPECT_FALSE(device.open(mixer, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(device.isOpen());
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine
