// A frame of the home screen's hero page beside a frame of its world page, in a real window of the
// SDL back end: the hero page draws its model through a camera into an interface image, and that may
// add at most 30% to the frame. Both pages are measured in one world, the world page before and after
// the hero page (the median of both blocks), and the hero page once more with the model's scene
// switched off, which shows the model's own share. The figures print with the verdict. Run under Xvfb like
// the other presentation benchmarks:
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" ./hero_page_bench
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/SdlPlatform.h"
#include "home/HomeScene.h"
#include "home/InitScript.h"
#include "home/MainUIPanel.h"
#include "home/PageViewHero.h"
#include "shell/popups/BackPressHandler.h"
#include "support/SilentScenes.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

using Clock = std::chrono::steady_clock;

double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One drawn frame in milliseconds: the world's step, the frame's submission and the GPU's finish.
double timedFrame(engine::World& world, engine::SdlPlatform& platform) {
  const auto a = Clock::now();
  world.runFrame(1.0f / 60);
  platform.present();
  glFinish();
  return std::chrono::duration<double, std::milli>(Clock::now() - a).count();
}

void heroPageFrame(benchmark::State& state) {
  engine::setLogQuiet(true);
  BackPressHandler::listeners().clear();
  const testsupport::TempDir data("hero-bench");
  engine::WorldConfig config;
  config.assetRoot = testsupport::assetDir();
  config.prefsPath = engine::Prefs::pathInDirectory(data.path());
  engine::World world(config);
  engine::SdlPlatform platform;
  engine::WindowSettings ws;
  ws.width = 540;
  ws.height = 960;
  ws.vsync = false;
  if (!platform.open(ws)) {
    state.SkipWithError(platform.error().c_str());
    return;
  }
  world.setScreenSize(platform.canvasSize());
  world.addHook(engine::FramePhase::Render, [&] { platform.render(world); });
  InitScript::readStoredState();
  testsupport::installSilentScenes(world);
  world.scenes().loadScene(std::string(HomeScene::NAME));
  auto settle = [&] {
    for (int i = 0; i < 90; ++i) {
      world.runFrame(1.0f / 60);
      platform.present();
    }
  };
  settle();
  std::vector<double> worldPage;
  for (int i = 0; i < 300; ++i) worldPage.push_back(timedFrame(world, platform));
  MainUIPanel::instance->goToPage(MainUIPanel::PAGE_HERO_INDEX);
  settle();
  std::vector<double> heroPage;
  for (auto _ : state) heroPage.push_back(timedFrame(world, platform));
  // The same page without its model: the camera, its texture and the model's animation all stop.
  std::vector<double> withoutModel;
  if (engine::GameObject* stage = PageViewHero::instance->previewStage.get()) {
    stage->setActive(false);
    settle();
    for (int i = 0; i < 300; ++i) withoutModel.push_back(timedFrame(world, platform));
    stage->setActive(true);
  }
  MainUIPanel::instance->goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  settle();
  for (int i = 0; i < 300; ++i) worldPage.push_back(timedFrame(world, platform));
  const double w = medianOf(worldPage), h = medianOf(heroPage), bare = medianOf(withoutModel);
  const double ratio = w > 0 ? h / w : 0;
  const double modelShare = w > 0 && bare > 0 ? (h - bare) / w : 0;
  state.counters["world_page_ms"] = w;
  state.counters["hero_page_ms"] = h;
  state.counters["hero_page_without_model_ms"] = bare;
  state.counters["hero_over_world"] = ratio;
  state.counters["model_share_of_world_frame"] = modelShare;
  std::printf(
      "\nhero page frame %.3f ms (%.3f ms without its model), world page frame %.3f ms: %.2fx, "
      "the model adds %.0f%% of a world page frame; target <= 1.3x %s\n",
      h, bare, w, ratio, modelShare * 100, ratio <= 1.3 ? "met" : "MISSED");
}

BENCHMARK(heroPageFrame)
    ->Name("frame/home_hero_page_beside_world_page/target:<=1.3x_world_page")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
