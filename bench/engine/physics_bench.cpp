// Ray casts over a full board: 300 ground cells and a few walls, probed the way the planners do it
// (16 cells straight down along a row, then 16 sideways wall probes along the same row).

#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::Vec3;

constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr float kCell = 5.0f;

void buildBoard(engine::World& world) {
  for (int x = 0; x < kColumns; ++x)
    for (int z = 0; z < kRows; ++z) {
      auto& cell = world.createObject("Ground");
      cell.transform().setPosition({x * kCell, -2.5f, z * kCell});
      cell.addComponent<engine::BoxCollider>().setSize({5, 5, 5});
    }
  // Walls on cell edges every few cells, and some wall blocks standing on cells.
  for (int i = 0; i < 12; ++i) {
    auto& wall = world.createObject("Wall");
    wall.setTag("Wall");
    wall.transform().setPosition({(i % kColumns) * kCell + 2.5f, 1.0f, (i * 7 % kRows) * kCell});
    wall.addComponent<engine::BoxCollider>().setSize({0.4f, 2.0f, 5.0f});
  }
  for (int i = 0; i < 8; ++i) {
    auto& block = world.createObject("WallBlock");
    block.setTag("Wall");
    block.transform().setPosition({(i * 4 % kColumns) * kCell, 2.5f, (i * 3 % kRows) * kCell});
    block.addComponent<engine::BoxCollider>().setSize({5, 5, 5});
  }
}

template <class Cast>
int castRow(Cast&& cast, float rowZ) {
  int hits = 0;
  for (int i = 0; i < 16; ++i) {
    const Vec3 cellTop{i * kCell, 0.1f, rowZ};
    if (cast(cellTop + Vec3{0, 20, 0}, Vec3::down(), 30.0f)) ++hits;
  }
  for (int i = 0; i < 16; ++i) {
    const Vec3 probe{i * kCell, 0.6f, rowZ};
    if (cast(probe, Vec3::right(), 5.0f)) ++hits;
  }
  return hits;
}

void BM_Raycast32_Indexed_TargetAtMost2us(benchmark::State& state) {
  engine::World world;
  buildBoard(world);
  const engine::Physics& physics = world.physics();
  auto cast = [&](Vec3 o, Vec3 d, float len) { return physics.raycast(o, d, len).has_value(); };
  float row = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(castRow(cast, row));
    // Walk the rows so that the figure is not one lucky row.
    row = row >= (kRows - 1) * kCell ? 0 : row + kCell;
  }
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  state.SetLabel("32 rays per iteration; target <= 2 us per iteration");
}
BENCHMARK(BM_Raycast32_Indexed_TargetAtMost2us)->Unit(benchmark::kMicrosecond);

void BM_Raycast32_EveryCollider_ForComparison(benchmark::State& state) {
  engine::World world;
  buildBoard(world);
  const engine::Physics& physics = world.physics();
  auto cast = [&](Vec3 o, Vec3 d, float len) { return physics.raycastWithoutIndex(o, d, len).has_value(); };
  float row = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(castRow(cast, row));
    row = row >= (kRows - 1) * kCell ? 0 : row + kCell;
  }
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  state.SetLabel("32 rays per iteration, testing every collider");
}
BENCHMARK(BM_Raycast32_EveryCollider_ForComparison)->Unit(benchmark::kMicrosecond);

// Moving every collider a little each iteration costs one index refresh on the next cast.
void BM_MoveTwentyThenRaycast32(benchmark::State& state) {
  engine::World world;
  buildBoard(world);
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < 20; ++i) {
    auto& enemy = world.createObject("Enemy");
    enemy.transform().setPosition({i * kCell, 2.5f, 50});
    enemy.addComponent<engine::BoxCollider>().setSize({4, 5, 4});
    movers.push_back(&enemy.transform());
  }
  const engine::Physics& physics = world.physics();
  auto cast = [&](Vec3 o, Vec3 d, float len) { return physics.raycast(o, d, len).has_value(); };
  float phase = 0;
  for (auto _ : state) {
    phase = phase > 4 ? 0 : phase + 0.5f;
    for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->setPosition({i * kCell + phase, 2.5f, 50});
    benchmark::DoNotOptimize(castRow(cast, 50));
  }
  state.SetLabel("20 colliders moved, then 32 rays");
}
BENCHMARK(BM_MoveTwentyThenRaycast32)->Unit(benchmark::kMicrosecond);

// One frame's contact step with a trigger arrow crossing the board and every collider standing still.
void BM_ContactStep_ArrowOverBoard(benchmark::State& state) {
  engine::World world;
  buildBoard(world);
  auto& arrow = world.createObject("Arrow");
  arrow.transform().setPosition({0, 0.6f, 50});
  auto& box = arrow.addComponent<engine::BoxCollider>();
  box.setSize({0.2f, 0.2f, 1.0f});
  box.setTrigger(true);
  engine::Physics& physics = world.physics();
  float x = 0;
  for (auto _ : state) {
    x = x > 70 ? 0 : x + 1.7f;  // 100 units per second at 60 frames per second
    arrow.transform().setPosition({x, 0.6f, 50});
    physics.step();
  }
  state.SetLabel("one moving trigger among 320 colliders, per frame");
}
BENCHMARK(BM_ContactStep_ArrowOverBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
