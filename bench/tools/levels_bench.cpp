// The level tool on the whole campaign. Target: validating and solving all 34 boards from all
// their entry states takes at most 2 s.
#include <benchmark/benchmark.h>

#include <sstream>

#include "levels/ChapterProof.h"
#include "levels/LevelFiles.h"
#include "levels/LevelTool.h"

namespace {

// Everything `slidebound_levels validate` does: parse, probe the built trees with the planners'
// rays, prove every chapter from every entry state, follow the stored hints, check the design rules.
void BM_ValidateAllBoards_target_2s(benchmark::State& state) {
  LevelTool::Options options;
  options.folder = LevelFiles::defaultFolder();
  int status = 0;
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    status |= LevelTool::validate(options, out, err);
    benchmark::DoNotOptimize(status);
  }
  state.counters["faults"] = status;
  state.counters["target_ms"] = 2000;
}
BENCHMARK(BM_ValidateAllBoards_target_2s)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The searches alone: every stage of every chapter from every entry state.
void BM_SolveAllBoardsFromEveryEntryState_target_2s(benchmark::State& state) {
  std::size_t explored = 0;
  std::size_t entries = 0;
  for (auto _ : state) {
    explored = 0;
    entries = 0;
    for (std::int32_t chapter : LevelFiles::chapters())
      for (const StageReport& r :
           ChapterProof::prove(LevelFiles::defaultFolder(), chapter, ChapterProof::Follow::StoredHints)) {
        explored += r.explored;
        entries += r.entries.size();
      }
    benchmark::DoNotOptimize(explored);
  }
  state.counters["states"] = static_cast<double>(explored);
  state.counters["entry_states"] = static_cast<double>(entries);
  state.counters["target_ms"] = 2000;
}
BENCHMARK(BM_SolveAllBoardsFromEveryEntryState_target_2s)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
