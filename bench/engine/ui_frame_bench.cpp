// The interface layer's per-frame cost on the ui-demo screen, the cost of finding the widget under
// a press, of laying out a long list, and of drawing the icon atlas at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetKit.h"
#include "examples/ui/UiDemoScene.h"
#include "shell/art/IconAtlas.h"

using namespace engine;
using namespace examples;

namespace {

// Target: a full layout and paint of the demo screen (about 300 interface objects) under 1 ms.
void BM_UiDemoLayoutAndPaint_Target1ms(benchmark::State& state) {
  World world;
  registerUiDemoScene(world.scenes(), &IconAtlas::shared().atlas());
  world.scenes().loadScene("ui-demo");
  world.stepFrames(2);
  UiSystem& ui = UiSystem::of(world);
  size_t commands = 0;
  for (auto _ : state) {
    ui.refreshNow();
    commands = 0;
    for (Canvas* c : ui.canvases()) commands += c->drawList().commands().size();
    benchmark::DoNotOptimize(commands);
  }
  state.counters["commands"] = static_cast<double>(commands);
  state.counters["objects"] = static_cast<double>(world.allObjects().size());
}
BENCHMARK(BM_UiDemoLayoutAndPaint_Target1ms)->Unit(benchmark::kMicrosecond);

// Target: the widget under a press found in under 50 us on the demo screen.
void BM_UiDemoPressHitTest_Target50us(benchmark::State& state) {
  World world;
  registerUiDemoScene(world.scenes(), &IconAtlas::shared().atlas());
  world.scenes().loadScene("ui-demo");
  world.stepFrames(2);
  UiSystem& ui = UiSystem::of(world);
  const Vec2 points[] = {{843, 861}, {540, 1300}, {96, 1466}, {945, 98}, {540, 641}};
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ui.raycast(points[i++ % 5]));
}
BENCHMARK(BM_UiDemoPressHitTest_Target50us)->Unit(benchmark::kMicrosecond);

// Target: a 200-row list of labelled rows laid out under 2 ms.
void BM_UiListOf200RowsLayout_Target2ms(benchmark::State& state) {
  World world;
  Canvas& canvas = UiFactory::createCanvas(world, "canvas");
  ScrollList list =
      WidgetKit::scrollList(canvas.transform(), "list", {{0.5f, 0.5f}, {0, 0}, {900, 1400}}, false);
  for (int i = 0; i < 200; ++i) {
    GameObject& row =
        UiFactory::createObject(list.content->transform(), "row", {0.5f, 0.5f}, {0, 0}, {860, 120});
    row.addComponent<UiImage>();
    Label& l = UiFactory::createStretched(row.transform(), "text").addComponent<Label>();
    l.text = "Row " + std::to_string(i) + " <color=#ffcc00>gold</color>";
  }
  world.stepFrames(1);
  UiSystem& ui = UiSystem::of(world);
  for (auto _ : state) ui.layoutNow();
  state.counters["content height"] = UiFactory::rectOf(*list.content).size().y;
}
BENCHMARK(BM_UiListOf200RowsLayout_Target2ms)->Unit(benchmark::kMicrosecond);

// Target: every icon drawn into the atlas under 400 ms (once, at start-up).
void BM_IconAtlasBuild_Target400ms(benchmark::State& state) {
  for (auto _ : state) {
    IconAtlas atlas;
    benchmark::DoNotOptimize(atlas.image().pixels.data());
  }
}
BENCHMARK(BM_IconAtlasBuild_Target400ms)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
