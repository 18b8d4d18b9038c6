// The program ends its process as soon as its run is saved: what it leaves in its data folder must
// be all there when it is started as a player starts it, as a process of its own, and quits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/WindowStateStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsDatabase.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// The exit status of the program run with `args` (-1 when it could not start, did not exit by
// itself within a minute, or was killed by a signal). `windowed` runs leave the leak check of a
// sanitizer build out: the software GL driver keeps allocations of its own that it frees only after
// it has been unloaded, which the checker then reports against a module it can no longer name.
int runProgram(const std::vector<std::string>& args, bool windowed) {
  std::vector<std::string> env;
  std::string asanOptions;
  for (char** e = environ; *e; ++e) {
    if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) == 0)
      asanOptions = *e + std::strlen("ASAN_OPTIONS=");
    else
      env.emplace_back(*e);
  }
  if (windowed) asanOptions += asanOptions.empty() ? "detect_leaks=0" : ":detect_leaks=0";
  if (!asanOptions.empty()) env.push_back("ASAN_OPTIONS=" + asanOptions);
  // A display of its own that needs no server, and a sound device that needs no card.
  env.emplace_back("SDL_VIDEODRIVER=offscreen");
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp, argv;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> all = args;
  all.insert(all.begin(), SLIDEBOUND_PROGRAM);
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, SLIDEBOUND_PROGRAM, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ExitCase {
  const char* what;
  bool headless;
};

TEST(ProgramExit, AQuitByScriptLeavesThePreferencesAndTheWindowStateWritten) {
  const ExitCase cases[] = {{"in a window", false}, {"headless", true}};
  for (const ExitCase& c : cases) {
    const testsupport::TempDir data("program-exit");
    const std::string script = data.file("quit.txt");
    std::ofstream(script) << "f20 quit\n";
    std::vector<std::string> args = {"--scene", "Home", "--data-dir", data.path(), "--script", script};
    if (c.headless)
      args.emplace_back("--headless");
    else
      args.insert(args.end(), {"--window", "540x960"});
    ASSERT_EQ(runProgram(args, !c.headless), 0) << c.what;

    // The home screen starts the free chest keys' timers in its first frames; the store reaches the
    // disk only when the run ends, so they are there only if the last flush happened.
    const std::string prefsFile = engine::Prefs::pathInDirectory(data.path());
    ASSERT_TRUE(std::filesystem::exists(prefsFile)) << c.what;
    const engine::PrefMap values = engine::PrefsDatabase::open(prefsFile).values;
    int timers = 0;
    for (const auto& [key, value] : values)
      if (key.rfind("tr_last_claim_timestamp_", 0) == 0) ++timers;
    EXPECT_GT(timers, 0) << c.what << ": the store holds what the run set";

    const auto window = engine::WindowStateStore(engine::WindowStateStore::pathIn(data.path())).load();
    if (c.headless) {
      EXPECT_FALSE(window.has_value()) << "a headless run has no window to remember";
    } else {
      ASSERT_TRUE(window.has_value()) << c.what << ": window.json is written";
      EXPECT_EQ(window->width, 540);
      EXPECT_EQ(window->height, 960);
      EXPECT_FALSE(window->fullscreen);
    }
  }
}

}  // namespace
