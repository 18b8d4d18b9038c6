// Loading a stage board: the largest fixture board read and built into its object tree. Target: at
// most 1 ms per load (the stage controller loads a board at every stage start, reset and revive).

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "board/BoardParser.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "stage/board/BoardBuilder.h"
#include "stage/board/BoardLoader.h"
#include "support/TestPaths.h"

namespace {

const char* kLargest = "boards/large";

std::string largestText() { return testsupport::readFixture(std::string(kLargest) + ".board"); }

// Text in memory to a finished template tree: what the board loader does for every new board.
void BM_LoadLargestBoard_TargetUnder1ms(benchmark::State& state) {
  const std::string text = largestText();
  const BoardLoader loader;
  std::string error;
  for (auto _ : state) {
    auto tree = loader.load(text, "large.board", error);
    if (!tree) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(tree.get());
  }
  state.SetLabel("target <= 1 ms per load");
}
BENCHMARK(BM_LoadLargestBoard_TargetUnder1ms)->Unit(benchmark::kMicrosecond);

// The same through the engine's resources, the file read included.
void BM_LoadLargestBoardFromFile_TargetUnder1ms(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::World world;
  world.resources().setAssetRoot(testsupport::fixturesDir());
  BoardLoader().registerWith(world.resources());
  for (auto _ : state) {
    world.resources().unload(kLargest);
    const engine::GameObject* board = world.resources().load(kLargest);
    if (!board) state.SkipWithError("the largest fixture board did not load");
    benchmark::DoNotOptimize(board);
  }
  state.SetLabel("target <= 1 ms per load");
}
BENCHMARK(BM_LoadLargestBoardFromFile_TargetUnder1ms)->Unit(benchmark::kMicrosecond);

// Reading and checking alone, without building objects.
void BM_ParseLargestBoard(benchmark::State& state) {
  const std::string text = largestText();
  for (auto _ : state) {
    BoardParseResult r = BoardParser::parse(text, "large.board");
    benchmark::DoNotOptimize(r.board);
  }
}
BENCHMARK(BM_ParseLargestBoard)->Unit(benchmark::kMicrosecond);

// Copying the loaded template into the scene and removing it again, as a stage start and a board
// replacement do.
void BM_InstantiateLargestBoard(benchmark::State& state) {
  engine::World world;
  const BoardLoader loader;
  std::string error;
  auto tree = loader.load(largestText(), "large.board", error);
  if (!tree) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    engine::GameObject& live = world.instantiate(*tree);
    world.destroy(live);
    world.flushDestroyed();
  }
}
BENCHMARK(BM_InstantiateLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
