// Full path scan on the largest fixture board (target <= 10 us per scan).
#include <benchmark/benchmark.h>

#include "support/StageRig.h"
#include "support/TestPaths.h"

// Times Hero::buildMarker on the large board, turning through four directions so that no single
// one sets the figure. Board loading and play start come before the loop, outside the timing.
static void BM_PathScanLargestBoard_Target10us(benchmark::State& state) {
  engine::setLogQuiet(true);
  stagetest::StageRig rig;
  rig.addBoard(301, testsupport::readFixture("boards/large.board"));
  rig.play(301, 0, {WeaponType::Bow});
  Hero& hero = rig.hero();
  const MovingDirection dirs[] = {MovingDirection::Right, MovingDirection::Down, MovingDirection::Up,
                                  MovingDirection::Left};
  int i = 0;
  for (auto _ : state) {
    // The mask wraps the index only because dirs holds four entries.
    hero.buildMarker(dirs[i++ & 3]);
    benchmark::DoNotOptimize(hero.markerData.targetPoint);
  }
}
BENCHMARK(BM_PathScanLargestBoard_Target10us)->Unit(benchmark::kMicrosecond);
