// Where the program looks for its assets: beside itself first, then under the prefix it was moved
// to, then under the prefix it was built for; the environment overrides all three.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DataPaths.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A program at <root>/bin/slidebound; each case makes some of the asset folders.
struct AssetLayout {
  const char* name;
  bool besideProgram;    // <root>/bin/assets
  bool underPrefix;      // <root>/share/slidebound/assets
  bool builtForPrefix;   // <root>/usr/share/slidebound/assets, given as the install prefix's folder
  const char* expected;  // relative to <root>; "" for none
};

class AssetFolderLookup : public ::testing::TestWithParam<AssetLayout> {};

TEST_P(AssetFolderLookup, TakesTheFirstFolderThatExists) {
  const AssetLayout& c = GetParam();
  const testsupport::TempDir root("data-paths");
  const fs::path bin = root.dir() / "bin";
  const fs::path built = root.dir() / "usr" / "share" / "slidebound" / "assets";
  fs::create_directories(bin);
  if (c.besideProgram) fs::create_directories(bin / "assets");
  if (c.underPrefix) fs::create_directories(root.dir() / "share" / "slidebound" / "assets");
  if (c.builtForPrefix) fs::create_directories(built);
  // A plain file where a folder is looked for is not a folder.
  if (!c.besideProgram) std::ofstream(bin / "assets") << "not a folder";

  const std::string found =
      DataPaths::firstDirectory(DataPaths::assetCandidates(bin.string(), built.string()));
  const std::string expected = *c.expected ? (root.dir() / c.expected).string() : std::string();
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetFolderLookup,
    ::testing::Values(AssetLayout{"All", true, true, true, "bin/assets"},
                      AssetLayout{"BuildTree", true, false, false, "bin/assets"},
                      AssetLayout{"MovedPrefix", false, true, true, "share/slidebound/assets"},
                      AssetLayout{"BuiltPrefix", false, false, true, "usr/share/slidebound/assets"},
                      AssetLayout{"None", false, false, false, ""}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(AssetFolderCandidates, AreBesideTheProgramThenUnderItsPrefixThenTheBuiltPrefix) {
  EXPECT_EQ(DataPaths::assetCandidates("/opt/game/bin", "/usr/local/share/slidebound/assets"),
            (std::vector<std::string>{"/opt/game/bin/assets", "/opt/game/share/slidebound/assets",
                                      "/usr/local/share/slidebound/assets"}));
  EXPECT_EQ(DataPaths::assetCandidates("/opt/game/bin", ""),
            (std::vector<std::string>{"/opt/game/bin/assets", "/opt/game/share/slidebound/assets"}));
  EXPECT_EQ(DataPaths::assetCandidates("", "/usr/share/slidebound/assets"),
            (std::vector<std::string>{"/usr/share/slidebound/assets"}));
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AssetFolder, TheEnvironmentOverridesTheLookup) {
  const testsupport::TempDir built("data-paths-built");
  const ScopedEnv env("SLIDEBOUND_ASSET_DIR", "/somewhere/else");
  EXPECT_EQ(DataPaths::assetDirectory(built.path()), "/somewhere/else");
}

TEST(AssetFolder, NoFolderAnywhereIsOneLogLineNamingThePlaces) {
  const ScopedEnv env("SLIDEBOUND_ASSET_DIR", std::nullopt);
  const testsupport::TempDir root("data-paths-none");
  const std::string missing = root.file("share/slidebound/assets");
  const std::vector<std::string> candidates =
      DataPaths::assetCandidates(DataPaths::executableDirectory(), missing);
  if (!DataPaths::firstDirectory(candidates).empty())
    GTEST_SKIP() << "this build has assets beside the test program";
  testsupport::LogCapture log;
  EXPECT_EQ(DataPaths::assetDirectory(missing), "");
  ASSERT_EQ(log.lines().size(), 1u);
  for (const std::string& place : candidates)
    EXPECT_NE(log.lines()[0].find(place), std::string::npos) << place;
}

}  // namespace
}  // namespace engine
