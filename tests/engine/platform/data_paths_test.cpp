// Where the program keeps its data (the folder asked for, the program's variable, the XDG folder,
// the home folder) and looks for its assets (beside itself first, then under the prefix it was
// moved to, then under the prefix it was built for; the program's variable overrides all three),
// each named after the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "engine/platform/DataPaths.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A program at <root>/bin/slidebound; each case makes some of the asset folders.
struct AssetLayout {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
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
  // The folder has to exist before anything can be put into it, including the plain file made
  // further down.
  fs::create_directories(bin);
  if (c.besideProgram) fs::create_directories(bin / "assets");
  if (c.underPrefix) fs::create_directories(root.dir() / "share" / "slidebound" / "assets");
  if (c.builtForPrefix) fs::create_directories(built);
  // A plain file where a folder is looked for is not a folder.
  if (!c.besideProgram) std::ofstream(bin / "assets") << "not a folder";

  const std::string found =
      DataPaths::firstDirectory(DataPaths::assetCandidates(bin.string(), "slidebound", built.string()));
  // Looks at the first character: for "" the expected result is an empty string, not the root
  // folder itself.
  const std::string expected = *c.expected ? (root.dir() / c.expected).string() : std::string();
  EXPECT_EQ(found, expected);
}

// In the first row all three folders exist and the one beside the program wins. In the third the
// plain file takes that place, so the lookup moves on to share/slidebound/assets although the
// built one exists too.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetFolderLookup,
    ::testing::Values(AssetLayout{"All", true, true, true, "bin/assets"},
                      AssetLayout{"BuildTree", true, false, false, "bin/assets"},
                      AssetLayout{"MovedPrefix", false, true, true, "share/slidebound/assets"},
                      AssetLayout{"BuiltPrefix", false, false, true, "usr/share/slidebound/assets"},
                      AssetLayout{"None", false, false, false, ""}),
    [](const auto& c) { return std::string(c.param.name); });

// The prefix is the parent of the program's folder: /opt/game/bin leads to
// /opt/game/share/slidebound/assets. These are only names; none of the folders needs to exist.
TEST(AssetFolderCandidates, AreBesideTheProgramThenUnderItsPrefixThenTheBuiltPrefix) {
  EXPECT_EQ(DataPaths::assetCandidates("/opt/game/bin", "slidebound", "/usr/local/share/slidebound/assets"),
            (std::vector<std::string>{"/opt/game/bin/assets", "/opt/game/share/slidebound/assets",
                                      "/usr/local/share/slidebound/assets"}));
  // With no built prefix its entry is left out instead of becoming an empty path.
  EXPECT_EQ(DataPaths::assetCandidates("/opt/game/bin", "slidebound", ""),
            (std::vector<std::string>{"/opt/game/bin/assets", "/opt/game/share/slidebound/assets"}));
  // An unknown program folder removes both entries derived from it, so nothing is looked for
  // relative to the current folder.
  EXPECT_EQ(DataPaths::assetCandidates("", "slidebound", "/usr/share/slidebound/assets"),
            (std::vector<std::string>{"/usr/share/slidebound/assets"}));
}

// Where the data directory is for a program name, given the environment (nullopt: unset); every
// path is below the test's scratch folder, and the expected one relative to it.
struct DataLayout {
  // The underscore is there because "case" is a keyword.
  const char* case_;
  const char* program;
  // The first belongs to the program under test and the second to the other program, whose value
  // must not matter.
  std::optional<std::string> ownVariable, otherVariable, xdg, home;
  const char* expected;
};

class DataFolderLookup : public ::testing::TestWithParam<DataLayout> {};

TEST_P(DataFolderLookup, IsNamedAfterTheProgramAndCreated) {
  const DataLayout& c = GetParam();
  const testsupport::TempDir scratch("data-dir");
  // Unset stays unset. Turning nullopt into an empty path would make it a variable with a value,
  // which is another case.
  auto inScratch = [&](const std::optional<std::string>& v) {
    return v ? std::optional<std::string>(scratch.file(*v)) : std::nullopt;
  };
  const std::string own = DataPaths::variable(c.program, "DATA_DIR");
  // Whichever of the two programs is not being tested, so each row can show that a foreign
  // variable is ignored.
  const char* other = own == "SLIDEBOUND_DATA_DIR" ? "OTHERGAME_DATA_DIR" : "SLIDEBOUND_DATA_DIR";
  // These need names: an unnamed one would be destroyed at the end of its line, before the lookup
  // reads the environment.
  const ScopedEnv ownEnv(own, inScratch(c.ownVariable));
  const ScopedEnv otherEnv(other, inScratch(c.otherVariable));
  const ScopedEnv xdgEnv("XDG_DATA_HOME", inScratch(c.xdg));
  const ScopedEnv homeEnv("HOME", inScratch(c.home));
  const std::string dir = DataPaths::dataDirectory(c.program);
  EXPECT_EQ(dir, scratch.file(c.expected));
  // The test makes none of these folders itself, so the lookup must have created the one it
  // returned, with its parents.
  EXPECT_TRUE(fs::is_directory(dir)) << dir;
}

// The program's own variable is taken as it stands, giving "mine", while the shared places get the
// program's name added: "xdg" becomes "xdg/slidebound", and "home" becomes
// "home/.local/share/slidebound". Rows with "theirs" set and the own variable unset must pass over
// it.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderLookup,
    ::testing::Values(
        DataLayout{"TheGamesVariable", "slidebound", "mine", "theirs", "xdg", "home", "mine"},
        DataLayout{"TheGameUnderXdg", "slidebound", std::nullopt, "theirs", "xdg", "home", "xdg/slidebound"},
        DataLayout{"TheGameUnderHome", "slidebound", std::nullopt, std::nullopt, std::nullopt, "home",
                   "home/.local/share/slidebound"},
        DataLayout{"AnotherProgramsVariable", "othergame", "mine", "theirs", "xdg", "home", "mine"},
        DataLayout{"AnotherProgramUnderXdg", "othergame", std::nullopt, "theirs", "xdg", "home",
                   "xdg/othergame"},
        DataLayout{"AnotherProgramUnderHome", "othergame", std::nullopt, "theirs", std::nullopt, "home",
                   "home/.local/share/othergame"}),
    [](const auto& c) { return std::string(c.param.case_); });

// The variable is set to a different folder, so the result shows that the argument is taken first.
TEST(DataFolder, AFolderAskedForWinsOverTheEnvironment) {
  const testsupport::TempDir scratch("data-dir-asked");
  const ScopedEnv env("OTHERGAME_DATA_DIR", scratch.file("variable"));
  EXPECT_EQ(DataPaths::dataDirectory("othergame", scratch.file("asked")), scratch.file("asked"));
}

TEST(ProgramVariables, AreTheNameInCapitalsWithUnderscoresForTheRest) {
  EXPECT_EQ(DataPaths::variable("slidebound", "DATA_DIR"), "SLIDEBOUND_DATA_DIR");
  EXPECT_EQ(DataPaths::variable("slidebound", "ASSET_DIR"), "SLIDEBOUND_ASSET_DIR");
  // The dash and the dot both turn into underscores and the digit is kept.
  EXPECT_EQ(DataPaths::variable("my-game.2", "ASSET_DIR"), "MY_GAME_2_ASSET_DIR");
}

// No path may hold a fixed program name: the middle entry is built from the name passed in.
TEST(AssetFolderCandidates, AnotherProgramLooksUnderItsOwnName) {
  EXPECT_EQ(DataPaths::assetCandidates("/opt/other/bin", "othergame", "/usr/share/othergame/assets"),
            (std::vector<std::string>{"/opt/other/bin/assets", "/opt/other/share/othergame/assets",
                                      "/usr/share/othergame/assets"}));
}

TEST(AssetFolder, AnotherProgramsVariableOverridesItsLookupAndTheGamesDoesNot) {
  const testsupport::TempDir built("data-paths-other");
  // Set for the whole test, so both lookups below run with the wrong program's variable present.
  const ScopedEnv games("SLIDEBOUND_ASSET_DIR", "/the/game/s");
  {
    // Ends with the inner block, so the variable can be unset afterwards for the second half.
    const ScopedEnv own("OTHERGAME_ASSET_DIR", "/the/other/s");
    EXPECT_EQ(DataPaths::assetDirectory("othergame", built.path()), "/the/other/s");
  }
  const ScopedEnv own("OTHERGAME_ASSET_DIR", std::nullopt);
  // Only says what the result must not be: the real one depends on whether assets lie beside the
  // test program.
  EXPECT_NE(DataPaths::assetDirectory("othergame", built.path()), "/the/game/s");
}

TEST(AssetFolder, TheEnvironmentOverridesTheLookup) {
  // An existing folder the lookup could find, so the variable has something to win against. Its
  // own value is returned although the test makes no such folder.
  const testsupport::TempDir built("data-paths-built");
  const ScopedEnv env("SLIDEBOUND_ASSET_DIR", "/somewhere/else");
  EXPECT_EQ(DataPaths::assetDirectory("slidebound", built.path()), "/somewhere/else");
}

TEST(AssetFolder, NoFolderAnywhereIsOneLogLineNamingThePlaces) {
  // A value set on the machine that runs the tests would otherwise end the lookup before it
  // searched anything.
  const ScopedEnv env("SLIDEBOUND_ASSET_DIR", std::nullopt);
  const testsupport::TempDir root("data-paths-none");
  const std::string missing = root.file("share/slidebound/assets");
  // The same list the lookup goes through, built from the test program's own folder, so the
  // message can be checked against it.
  const std::vector<std::string> candidates =
      DataPaths::assetCandidates(DataPaths::executableDirectory(), "slidebound", missing);
  // Assets beside the test program would be found first, and the case of no folder at all could
  // not arise.
  if (!DataPaths::firstDirectory(candidates).empty())
    GTEST_SKIP() << "this build has assets beside the test program";
  // Starts after the preparations, so the one line counted below comes from the lookup.
  testsupport::LogCapture log;
  EXPECT_EQ(DataPaths::assetDirectory("slidebound", missing), "");
  ASSERT_EQ(log.lines().size(), 1u);
  // The single line must name every place tried, so whoever reads it knows where the assets could
  // go.
  for (const std::string& place : candidates)
    EXPECT_NE(log.lines()[0].find(place), std::string::npos) << place;
}

}  // namespace
}  // namespace engine
