// A program on the engine under a name of its own: its --version, its messages and its data folder
// carry that name and nothing of the game's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// A program called othergame with one empty scene, which stores a value so that its store is written.
AppConfig otherGame() {
  AppConfig app;
  app.name = "othergame";
  app.description = "Othergame: another game on the same engine.";
  app.version = "2.0";
  // This has to match the name registered in setUp, because a run without --scene starts there.
  app.defaultScene = "Empty";
  app.setUp = [](World& world, Mixer&, const LaunchOptions&) {
    world.scenes().registerScene("Empty", [](World&) {});
    world.prefs().setInt("started", 1);
  };
  return app;
}

struct Outcome {
  int code = 0;
  std::string out, err;
};

// Runs the whole application inside the test process and returns its exit code and both output
// streams. The program name goes in front, so callers pass options only.
Outcome run(std::vector<const char*> args) {
  args.insert(args.begin(), "othergame");
  Outcome r;
  testsupport::LogCapture quiet;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  r.code = runApplication(static_cast<int>(args.size()), args.data(), otherGame());
  // Fetching the text also ends the capture. Both streams have to be fetched before the next run,
  // because GoogleTest allows one capture per stream at a time.
  r.err = ::testing::internal::GetCapturedStderr();
  r.out = ::testing::internal::GetCapturedStdout();
  return r;
}

TEST(AnotherProgram, VersionIsItsOwn) {
  const Outcome r = run({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "othergame 2.0\n");
}

TEST(AnotherProgram, MessagesBeginWithItsName) {
  const testsupport::TempDir scratch("other-messages");
  const ScopedEnv assets("OTHERGAME_ASSET_DIR", scratch.path());
  const Outcome r =
      run({"--headless", "--frames", "1", "--data-dir", scratch.path().c_str(), "--scene", "Nowhere"});
  EXPECT_EQ(r.code, 2);
  // The whole stream is compared, so any extra line on standard error fails the test too.
  EXPECT_EQ(r.err, "othergame: there is no scene 'Nowhere'\n");
}

TEST(AnotherProgram, KeepsItsDataInAFolderOfItsNameAndNotInTheGames) {
  const testsupport::TempDir scratch("other-data");
  const ScopedEnv assets("OTHERGAME_ASSET_DIR", scratch.path());
  // Without a value for the program's own variable, the data folder comes from XDG_DATA_HOME with
  // the program's name added: xdg/othergame in the scratch folder.
  const ScopedEnv own("OTHERGAME_DATA_DIR", std::nullopt);
  // This is a lure: a program that still looked at the game's variable would create this folder,
  // and the last check would find it.
  const ScopedEnv games("SLIDEBOUND_DATA_DIR", scratch.file("slidebound"));
  const ScopedEnv xdg("XDG_DATA_HOME", scratch.file("xdg"));
  const Outcome r = run({"--headless", "--frames", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  const std::string dir = scratch.file("xdg/othergame");
  EXPECT_TRUE(std::filesystem::is_regular_file(Prefs::pathInDirectory(dir))) << dir;
  // Opening the store again after the run shows that the value set in setUp reached the disk.
  EXPECT_EQ(Prefs(Prefs::pathInDirectory(dir)).getInt("started", 0), 1);
  EXPECT_FALSE(std::filesystem::exists(scratch.file("slidebound")));
}

}  // namespace
}  // namespace engine
