// The game as players run it, measured beside the bare SDL2 + GLES 3.0 floor (FloorProgram) in the
// same run, the two taking turns so that both see the same machine:
//   start       process start to the first presented frame of "Game" (and of "Home")
//                                                          target <= 2x the floor's first frame
//   quit        the last presented frame to the end of the process      target <= 50 ms
//   memory      peak resident memory of a run of one frame of "Game", read at that frame
//                                                          target <= the floor + 40 MB
//   frame       one frame of "Game" (a real board, the cast, the interface, the music) and of
//               "Home" on each of its pages, at 540x960 and 1080x1920, median and 99th percentile
//                                                          target (Game): median <= 1.5x the
//                                                          floor's 500-cube frame at the same size
//   game CPU    the main thread's work per frame outside GL calls       target (Game): p99 <= 1 ms
// Run it under Xvfb with the dummy audio driver, with a screen large enough for the tall window:
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/sdl_bench
// `--rounds N` sets how many start, quit and memory runs each side gets (default 7); `--frames N`
// the frames timed per scene (default 240). The exit code is 1 when a target is missed.
// Start, quit and memory are measured on child processes (this program started again with --child).
#include <GLES3/gl3.h>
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
#include <functional>
#include <string>
#include <vector>

#include "FloorProgram.h"
#include "SlideboundApp.h"
#include "engine/audio/Mixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/SdlPlatform.h"
#include "home/HomeScene.h"
#include "home/MainUIPanel.h"
#include "stage_ui/GameScene.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
  int width, height;
};
constexpr Size kSmall{540, 960}, kLarge{1080, 1920};
constexpr int kWarmFrames = 30;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}
double median(const std::vector<double>& v) { return percentile(v, 0.5); }

// ---- child processes ----

void sendByte(int fd) {
  if (fd < 0) return;
  char c = 'x';
  if (write(fd, &c, 1) != 1) std::perror("sdl_bench: notify");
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

void sendPeak(int fd) {
  if (fd < 0) return;
  std::string text = "m" + std::to_string(peakKilobytes()) + "\n";
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    std::perror("sdl_bench: report");
}

// The program as it starts for a player, on a scratch data folder (made and removed by the parent),
// for one frame: that first frame is also the last, so what follows it in the parent's clock is the
// time the game takes to quit. Like the program, it ends its process once everything is saved, so
// the peak is taken at the first frame (nothing runs after it but the saving).
int runGame(const std::string& scene, int fd, bool reportPeak, const std::string& dir) {
  const char* argv[] = {"slidebound", "--scene", scene.c_str(), "--frames", "1",
                        "--window",   "540x960", "--data-dir",  dir.c_str()};
  engine::AppConfig app = slideboundAppConfig("bench");
  app.installedAssetDir = SLIDEBOUND_BENCH_ASSET_DIR;
  app.window.vsync = false;
  app.createWindowedPlatform = [] { return std::make_unique<engine::SdlPlatform>(); };
  app.exitOnceSaved = true;
  app.onFirstFrame = [fd, reportPeak] {
    sendByte(fd);
    if (reportPeak) sendPeak(fd);
  };
  // What is left of quitting happens after this: the process's own clean-up and its exit.
  app.onSaved = [fd] {
    if (fd >= 0 && write(fd, "s", 1) != 1) std::perror("sdl_bench: notify");
  };
  return engine::runApplication(9, argv, app);
}

int runChild(const std::string& mode, int fd, const std::string& dir) {
  if (mode == "floor-start" || mode == "floor-memory") {
    {
      bench::FloorProgram floor;
      if (!floor.open(kSmall.width, kSmall.height)) return 3;
      if (mode == "floor-start") {
        floor.clearAndSwap();
        sendByte(fd);
      } else {
        if (!floor.prepareCubes()) return 3;
        floor.drawCubes(0);
        sendByte(fd);
      }
    }
    if (mode == "floor-memory") sendPeak(fd);
    return 0;
  }
  if (mode == "game-start") return runGame(std::string(GameScene::NAME), fd, false, dir);
  if (mode == "home-start") return runGame(std::string(HomeScene::NAME), fd, false, dir);
  if (mode == "game-memory") return runGame(std::string(GameScene::NAME), fd, true, dir);
  std::fprintf(stderr, "sdl_bench: unknown child mode %s\n", mode.c_str());
  return 2;
}

struct ChildRun {
  double toFrameMs = 0;  // spawn to the first byte on the pipe (the first presented frame)
  double quitMs = 0;     // that byte to the end of the process
  double exitMs = 0;     // of which after the run was saved and its world destroyed (when the child says so)
  double peakMiB = 0;    // the peak the child reported, if it did
  bool ok = false;
};

// Starts this program again in a child mode and follows it through a pipe.
ChildRun spawnChild(const std::string& mode) {
  ChildRun run;
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return run;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string fdText = std::to_string(fds[1]);
  // The child's data folder; it is removed here, after the child has ended.
  const testsupport::TempDir scratch("bench-data");
  const char* args[] = {self.c_str(),           "--child", mode.c_str(), fdText.c_str(),
                        scratch.path().c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, const_cast<char* const*>(args), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return run;
  }
  std::string text;
  char buf[64];
  ssize_t n;
  Clock::time_point frameAt{}, savedAt{};
  while ((n = read(fds[0], buf, sizeof buf)) > 0) {
    const auto now = Clock::now();
    if (text.empty()) frameAt = now;
    if (std::memchr(buf, 's', static_cast<size_t>(n))) savedAt = now;
    text.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = Clock::now();
  if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  run.toFrameMs = ms(frameAt - start);
  run.quitMs = ms(end - frameAt);
  if (savedAt != Clock::time_point{}) run.exitMs = ms(end - savedAt);
  if (const size_t m = text.find('m'); m != std::string::npos)
    run.peakMiB = static_cast<double>(std::atol(text.c_str() + m + 1)) / 1024.0;
  run.ok = true;
  return run;
}

// ---- frames in this process ----

struct FrameFigures {
  std::vector<double> frame;  // whole frame, GL work finished
  std::vector<double> cpu;    // the world's frame minus the time inside GL calls
  int drawCalls = 0;
};

FrameFigures floorFrames(Size size, int frames) {
  FrameFigures out;
  bench::FloorProgram floor;
  if (!floor.open(size.width, size.height) || !floor.prepareCubes()) return out;
  float t = 0;
  for (int i = 0; i < kWarmFrames; ++i) floor.drawCubes(t += 1.0f / 60);
  for (int i = 0; i < frames; ++i) {
    const auto a = Clock::now();
    floor.drawCubes(t += 1.0f / 60);
    out.frame.push_back(ms(Clock::now() - a));
  }
  return out;
}

// One of the game's scenes in a window of its own, set up as the program sets it up; `prepare`
// runs once the scene is built (to turn a page, say), `frames` frames are then timed.
FrameFigures sceneFrames(const std::string& scene, Size size, int frames,
                         const std::function<bool()>& prepare = {}) {
  FrameFigures out;
  const testsupport::TempDir scratch("bench-frames");
  // The mixer outlives the window: the sound device's thread calls it until the platform closes.
  engine::Mixer mixer;
  engine::SdlPlatform platform;
  engine::WindowSettings ws;
  ws.width = size.width;
  ws.height = size.height;
  ws.vsync = false;
  if (!platform.open(ws)) {
    std::fprintf(stderr, "sdl_bench: %s\n", platform.error().c_str());
    return out;
  }
  {
    engine::WorldConfig wc;
    wc.assetRoot = SLIDEBOUND_BENCH_ASSET_DIR;
    wc.prefsPath = engine::Prefs::pathInDirectory(scratch.path());
    engine::World world(wc);
    platform.openAudio(mixer);
    engine::AppConfig app = slideboundAppConfig("bench");
    engine::LaunchOptions options;
    app.setUp(world, mixer, options);
    world.setScreenSize(platform.canvasSize());
    world.addHook(engine::FramePhase::Render, [&] { platform.render(world); });
    world.scenes().loadScene(scene);
    std::vector<engine::PlatformEvent> events;
    auto step = [&] {
      events.clear();
      platform.pollEvents(events);
      const auto a = Clock::now();
      world.runFrame(1.0f / 60);
      const auto b = Clock::now();
      platform.present();
      glFinish();
      const auto c = Clock::now();
      return std::pair{ms(c - a), ms(b - a) - platform.stats().submitMs};
    };
    for (int i = 0; i < kWarmFrames; ++i) step();
    if (prepare) {
      if (!prepare()) {
        std::fprintf(stderr, "sdl_bench: %s could not be set up for timing\n", scene.c_str());
        return out;
      }
      // Page turns and their tweens settle before timing starts.
      for (int i = 0; i < 90; ++i) step();
    }
    for (int i = 0; i < frames; ++i) {
      auto [frame, cpu] = step();
      out.frame.push_back(frame);
      out.cpu.push_back(cpu);
    }
    out.drawCalls = platform.stats().drawCalls;
  }
  return out;
}

// ---- the report ----

int missed = 0;

void verdict(const char* what, double game, double floor, double limit, const char* target) {
  const bool met = game <= limit;
  if (!met) ++missed;
  if (floor > 0)
    std::printf("  %-38s %9.2f   floor %8.2f   %5.2fx   %-24s %s\n", what, game, floor, game / floor, target,
                met ? "met" : "MISSED");
  else
    std::printf("  %-38s %9.2f   %-32s %-24s %s\n", what, game, "", target, met ? "met" : "MISSED");
  std::fflush(stdout);
}

void note(const char* what, double value, const char* unit) {
  std::printf("  %-38s %9.2f %s\n", what, value, unit);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--child") == 0) {
    // The game's children start as the program does; the floor's as a plain program.
    if (std::strncmp(argv[2], "floor-", 6) != 0) engine::tuneProcessMemory();
    return runChild(argv[2], std::atoi(argv[3]), argv[4]);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int rounds = 7, frames = 240;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--rounds") == 0)
      rounds = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--frames") == 0)
      frames = std::max(10, std::atoi(argv[i + 1]));
  }

  std::printf("Start, quit and memory: %d runs of each, taking turns (medians)\n", rounds);
  std::vector<double> floorStart, gameStart, homeStart, gameQuit, homeQuit, floorQuit, floorPeak, gamePeak,
      gameExit;
  for (int r = 0; r < rounds; ++r) {
    const ChildRun f = spawnChild("floor-start"), g = spawnChild("game-start"), h = spawnChild("home-start");
    const ChildRun fm = spawnChild("floor-memory"), gm = spawnChild("game-memory");
    if (!f.ok || !g.ok || !h.ok || !fm.ok || !gm.ok || fm.peakMiB <= 0 || gm.peakMiB <= 0) {
      std::fprintf(stderr, "sdl_bench: a child run failed (is there a display?)\n");
      return 2;
    }
    floorStart.push_back(f.toFrameMs);
    floorQuit.push_back(f.quitMs);
    gameStart.push_back(g.toFrameMs);
    gameQuit.push_back(g.quitMs);
    gameExit.push_back(g.exitMs);
    homeStart.push_back(h.toFrameMs);
    homeQuit.push_back(h.quitMs);
    floorPeak.push_back(fm.peakMiB);
    gamePeak.push_back(gm.peakMiB);
  }
  const double fs = median(floorStart);
  verdict("start to first frame of Game, ms", median(gameStart), fs, 2 * fs, "<= 2x floor");
  note("start to first frame of Home, ms", median(homeStart), "ms");
  verdict("quit after the last frame (Game), ms", percentile(gameQuit, 1.0), 0, 50, "<= 50 ms (slowest run)");
  note("  of which after everything was saved", percentile(gameExit, 1.0), "ms (slowest run)");
  note("quit after the last frame (Home), ms", percentile(homeQuit, 1.0), "ms (slowest run)");
  note("quit after the last frame (floor), ms", percentile(floorQuit, 1.0), "ms (slowest run)");
  const double fp = median(floorPeak);
  verdict("peak memory after one frame, MiB", median(gamePeak), fp, fp + 40e6 / (1024.0 * 1024.0),
          "<= floor + 40 MB");

  for (const Size size : {kSmall, kLarge}) {
    std::printf("\nFrames at %dx%d: %d timed frames each (after %d to warm up)\n", size.width, size.height,
                frames, kWarmFrames);
    const FrameFigures floor = floorFrames(size, frames);
    if (floor.frame.empty()) {
      std::fprintf(stderr, "sdl_bench: the floor program could not open a %dx%d window\n", size.width,
                   size.height);
      return 2;
    }
    const double ff = median(floor.frame);
    note("floor: 500 lit cubes, median ms", ff, "ms");
    struct Case {
      std::string label, scene;
      int page;  // -1: the scene as it opens
    };
    const Case cases[] = {
        {"Game", std::string(GameScene::NAME), -1},
        {"Home, heroes page", std::string(HomeScene::NAME), MainUIPanel::PAGE_HERO_INDEX},
        {"Home, world page", std::string(HomeScene::NAME), MainUIPanel::PAGE_WORLD_INDEX},
        {"Home, shop page", std::string(HomeScene::NAME), MainUIPanel::PAGE_SHOP_INDEX},
        {"Home, settings page", std::string(HomeScene::NAME), MainUIPanel::PAGE_SETTINGS_INDEX},
    };
    for (const Case& c : cases) {
      std::function<bool()> prepare;
      if (c.page >= 0)
        prepare = [page = c.page] {
          if (!MainUIPanel::instance) return false;
          MainUIPanel::instance->goToPage(page);
          return MainUIPanel::instance->currentPage == page;
        };
      const FrameFigures g = sceneFrames(c.scene, size, frames, prepare);
      if (g.frame.empty()) return 2;
      const std::string head = c.label + ": ";
      // The targets are the gameplay frame's; the home pages are reported beside the floor too.
      if (c.page < 0) {
        verdict((head + "frame median, ms").c_str(), median(g.frame), ff, 1.5 * ff, "<= 1.5x floor");
      } else {
        std::printf("  %-38s %9.2f   floor %8.2f   %5.2fx\n", (head + "frame median, ms").c_str(),
                    median(g.frame), ff, median(g.frame) / ff);
      }
      note((head + "frame p99, ms").c_str(), percentile(g.frame, 0.99), "ms");
      note((head + "game CPU median, ms").c_str(), median(g.cpu), "ms");
      if (c.page < 0)
        verdict((head + "game CPU p99, ms").c_str(), percentile(g.cpu, 0.99), 0, 1.0, "p99 <= 1 ms");
      else
        note((head + "game CPU p99, ms").c_str(), percentile(g.cpu, 0.99), "ms");
      note((head + "draw calls").c_str(), g.drawCalls, "");
    }
  }
  std::printf("\n%s\n", missed ? "Some targets were MISSED." : "Every target met.");
  return missed ? 1 : 0;
}
