// The presentation layer's benchmarks, each beside the bare SDL2 + GLES 3.0 floor (FloorProgram):
//   startup_to_first_frame  process start to the first presented frame     target <= 2x the floor
//   frame                   one frame of the bench scene (300 blocks, ten  target <= 1.5x the floor's
//                           animated characters, the interface layer)      500-cube frame; game CPU <= 1 ms
//   peak_memory             peak resident memory of a 120-frame run        target <= the floor + 40 MB
// Run it under Xvfb with the dummy audio driver, like the figures in the notes:
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" ./sdl_bench
// Startup and memory are measured on child processes (this program started again with --child).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FloorProgram.h"
#include "engine/audio/Mixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlPlatform.h"
#include "examples/demo/BenchScene.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kMemoryFrames = 120;

using Clock = std::chrono::steady_clock;

// Medians of what each benchmark measured, for the closing comparison.
std::map<std::string, double>& figures() {
  static std::map<std::string, double> f;
  return f;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void notify(int fd) {
  if (fd < 0) return;
  char c = 'x';
  if (write(fd, &c, 1) != 1) std::perror("notify");
  close(fd);
}

int runGame(int frames, int fd) {
  const testsupport::TempDir scratch("bench-data");
  const std::string& dir = scratch.path();
  std::string framesText = std::to_string(frames);
  const char* argv[] = {"slidebound", "--scene", "bench",      "--frames", framesText.c_str(),
                        "--window",   "540x960", "--data-dir", dir.c_str()};
  engine::AppConfig app;
  app.version = "bench";
  app.defaultScene = "bench";
  app.window.vsync = false;
  app.createWindowedPlatform = [] { return std::make_unique<engine::SdlPlatform>(); };
  app.setUp = [](engine::World& w, engine::Mixer&, const engine::LaunchOptions&) {
    examples::registerBenchScene(w.scenes());
  };
  app.onFirstFrame = [fd] { notify(fd); };
  int code = engine::runApplication(9, argv, app);
  std::filesystem::remove_all(dir);
  return code;
}

// The peak resident memory of this process, in KiB. (wait4's figure cannot be used: a process made
// by posix_spawn inherits its parent's peak through the shared address space it started in.)
long peakKilobytes() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
  std::fclose(f);
  return kb;
}

void reportPeak(int fd) {
  if (fd < 0) return;
  std::string text = std::to_string(peakKilobytes()) + "\n";
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::perror("report");
  close(fd);
}

int runChild(const std::string& mode, int value, int fd) {
  if (mode == "floor-start") {
    bench::FloorProgram floor;
    if (!floor.open(kWidth, kHeight)) return 3;
    floor.clearAndSwap();
    notify(fd);
    return 0;
  }
  if (mode == "floor-run") {
    {
      bench::FloorProgram floor;
      if (!floor.open(kWidth, kHeight) || !floor.prepareCubes()) return 3;
      for (int i = 0; i < value; ++i) floor.drawCubes(static_cast<float>(i) / 60.0f);
    }
    reportPeak(fd);
    return 0;
  }
  if (mode == "game-start") return runGame(1, fd);
  if (mode == "game-run") {
    int code = runGame(value, -1);
    reportPeak(fd);
    return code;
  }
  std::fprintf(stderr, "sdl_bench: unknown child mode %s\n", mode.c_str());
  return 2;
}

struct ChildRun {
  double secondsToFrame = 0;  // spawn to the first thing the child wrote to the pipe
  double peakMegabytes = 0;   // what the child reported as its peak
  int status = -1;
};

// Starts this program again in a child mode and waits for it, reading what it writes to a pipe: the
// time of the first byte (the first presented frame, in start modes) and a reported peak memory.
ChildRun spawnChild(const std::string& mode, int value, bool timed) {
  (void)timed;
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return {};
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string valueText = std::to_string(value), fdText = std::to_string(fds[1]);
  const char* args[] = {self.c_str(), "--child", mode.c_str(), valueText.c_str(), fdText.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  auto start = Clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, const_cast<char* const*>(args), environ);
  posix_spawn_file_actions_destroy(&actions);
  ChildRun run;
  if (rc != 0) return run;
  close(fds[1]);
  std::string text;
  char buf[64];
  ssize_t n;
  bool first = true;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) {
    if (first) run.secondsToFrame = std::chrono::duration<double>(Clock::now() - start).count();
    first = false;
    text.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakMegabytes = static_cast<double>(std::atol(text.c_str())) / 1024.0;
  return run;
}

void startupBenchmark(benchmark::State& state, const std::string& mode, const std::string& key) {
  std::vector<double> times;
  for (auto _ : state) {
    ChildRun r = spawnChild(mode, 0, true);
    if (r.status != 0 || r.secondsToFrame <= 0) {
      state.SkipWithError("the child did not present a frame");
      break;
    }
    state.SetIterationTime(r.secondsToFrame);
    times.push_back(r.secondsToFrame * 1000);
  }
  figures()[key] = median(times);
  state.counters["median_ms"] = median(times);
}

void memoryBenchmark(benchmark::State& state, const std::string& mode, const std::string& key) {
  std::vector<double> peaks;
  for (auto _ : state) {
    auto start = Clock::now();
    ChildRun r = spawnChild(mode, kMemoryFrames, false);
    if (r.status != 0 || r.peakMegabytes <= 0) {
      state.SkipWithError("the child failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    peaks.push_back(r.peakMegabytes);
  }
  figures()[key] = median(peaks);
  state.counters["peak_MB"] = median(peaks);
}

void floorFrame(benchmark::State& state) {
  bench::FloorProgram floor;
  if (!floor.open(kWidth, kHeight) || !floor.prepareCubes()) {
    state.SkipWithError("no GL ES 3.0 window");
    return;
  }
  float t = 0;
  for (int i = 0; i < 30; ++i) floor.drawCubes(t += 1.0f / 60);
  std::vector<double> ms;
  for (auto _ : state) {
    auto a = Clock::now();
    floor.drawCubes(t += 1.0f / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
  }
  figures()["floor frame"] = median(ms);
  state.counters["median_ms"] = median(ms);
}

void gameFrame(benchmark::State& state) {
  engine::World world;
  examples::registerBenchScene(world.scenes());
  engine::SdlPlatform platform;
  engine::WindowSettings ws;
  ws.width = kWidth;
  ws.height = kHeight;
  ws.vsync = false;
  if (!platform.open(ws)) {
    state.SkipWithError(platform.error().c_str());
    return;
  }
  world.setScreenSize(platform.canvasSize());
  world.addHook(engine::FramePhase::Render, [&] { platform.render(world); });
  world.scenes().loadScene("bench");
  for (int i = 0; i < 30; ++i) {
    world.runFrame(1.0f / 60);
    platform.present();
  }
  std::vector<double> frame, cpu, prepare;
  for (auto _ : state) {
    auto a = Clock::now();
    world.runFrame(1.0f / 60);
    auto b = Clock::now();
    platform.present();
    glFinish();
    auto c = Clock::now();
    engine::RenderStats s = platform.stats();
    frame.push_back(std::chrono::duration<double, std::milli>(c - a).count());
    // The game's own CPU work: the whole world frame except the time spent inside GL calls.
    cpu.push_back(std::chrono::duration<double, std::milli>(b - a).count() - s.submitMs);
    prepare.push_back(s.prepareMs);
  }
  engine::RenderStats s = platform.stats();
  figures()["game frame"] = median(frame);
  figures()["game cpu"] = median(cpu);
  state.counters["median_ms"] = median(frame);
  state.counters["game_cpu_ms"] = median(cpu);
  state.counters["frame_build_ms"] = median(prepare);
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["triangles"] = s.triangles;
}

void printComparison() {
  auto& f = figures();
  auto line = [](const char* what, double game, double floor, const char* target, bool met) {
    std::printf("%-24s game %8.2f   floor %8.2f   %-28s %s\n", what, game, floor, target,
                met ? "met" : "MISSED");
  };
  std::printf("\nComparison with the bare SDL2 + GLES 3.0 floor (medians):\n");
  if (f.count("game start") && f.count("floor start"))
    line("start to first frame ms", f["game start"], f["floor start"], "target <= 2x floor",
         f["game start"] <= 2 * f["floor start"]);
  if (f.count("game frame") && f.count("floor frame"))
    line("frame ms", f["game frame"], f["floor frame"], "target <= 1.5x floor frame",
         f["game frame"] <= 1.5 * f["floor frame"]);
  if (f.count("game cpu"))
    std::printf("%-24s game %8.2f   %-44s %s\n", "game CPU per frame ms", f["game cpu"], "target <= 1 ms",
                f["game cpu"] <= 1.0 ? "met" : "MISSED");
  if (f.count("game memory") && f.count("floor memory"))
    line("peak memory MB", f["game memory"], f["floor memory"], "target <= floor + 40 MB",
         f["game memory"] <= f["floor memory"] + 40);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--child") == 0)
    return runChild(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  benchmark::RegisterBenchmark("startup_to_first_frame/floor", startupBenchmark, std::string("floor-start"),
                               std::string("floor start"))
      ->UseManualTime()
      ->Iterations(7)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("startup_to_first_frame/game/target:<=2x_floor", startupBenchmark,
                               std::string("game-start"), std::string("game start"))
      ->UseManualTime()
      ->Iterations(7)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("frame/floor_500_lit_cubes", floorFrame)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2);
  benchmark::RegisterBenchmark("frame/game_board300_chars10_ui/target:<=1.5x_floor,cpu<=1ms", gameFrame)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2);
  benchmark::RegisterBenchmark("peak_memory/floor", memoryBenchmark, std::string("floor-run"),
                               std::string("floor memory"))
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("peak_memory/game/target:<=floor+40MB", memoryBenchmark,
                               std::string("game-run"), std::string("game memory"))
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printComparison();
  return 0;
}
