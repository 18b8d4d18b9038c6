// Frame cost of the tween phase in a busy scene. The target: one whole world frame with 1,000
// objects, each ticking every frame and running a looping tween on its transform, in 50 us or less.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr int kObjects = 1000;
constexpr double kTargetMicroseconds = 50.0;

// The smallest useful per-frame step: it accumulates the frame time.
class Accumulator : public Component {
  ENGINE_COMPONENT(Accumulator)
 public:
  double total = 0;

 protected:
  void update() override { total += Time::deltaTime(); }
};

void populate(World& world, bool withTweens, bool withUpdates) {
  for (int i = 0; i < kObjects; ++i) {
    GameObject& go = world.createObject("bobber");
    go.transform().setPosition({static_cast<float>(i % 40) * 5.0f, 0, static_cast<float>(i / 40) * 5.0f});
    if (withUpdates) go.addComponent<Accumulator>();
    if (withTweens)
      world.tweens().doLocalMoveY(go.transform(), 1.0f, 0.5f + 0.001f * i).setLoops(-1, LoopType::Yoyo);
  }
  world.stepFrames(2);  // past the first starts
}

void reportTarget(benchmark::State& state) {
  state.counters["target_us"] = kTargetMicroseconds;
  state.SetLabel("target <= 50 us per frame");
}

void BM_WorldFrame_1000TickingObjectsWithLoopingTweens_target50us(benchmark::State& state) {
  setLogQuiet(true);
  World world;
  populate(world, true, true);
  for (auto _ : state) world.stepFrames(1);
  reportTarget(state);
}
BENCHMARK(BM_WorldFrame_1000TickingObjectsWithLoopingTweens_target50us)->Unit(benchmark::kMicrosecond);

// For comparison: the same scene without tweens, and the tween manager alone.
void BM_WorldFrame_1000TickingObjectsNoTweens(benchmark::State& state) {
  setLogQuiet(true);
  World world;
  populate(world, false, true);
  for (auto _ : state) world.stepFrames(1);
}
BENCHMARK(BM_WorldFrame_1000TickingObjectsNoTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenUpdate_1000LoopingTweens(benchmark::State& state) {
  setLogQuiet(true);
  World world;
  populate(world, true, false);
  for (auto _ : state) world.tweens().update(1.0f / 60.0f, 1.0f / 60.0f);
}
BENCHMARK(BM_TweenUpdate_1000LoopingTweens)->Unit(benchmark::kMicrosecond);

// Steady churn: a hundred short tweens made and finished every few frames reuse their records.
void BM_TweenChurn_100ShortTweensPerFrame(benchmark::State& state) {
  setLogQuiet(true);
  World world;
  Transform& t = world.createObject("target").transform();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) world.tweens().doMoveX(t, static_cast<float>(i), 0.05f);
    world.stepFrames(1);
  }
  state.counters["tween_capacity"] = world.tweens().tweenCapacity();
}
BENCHMARK(BM_TweenChurn_100ShortTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
