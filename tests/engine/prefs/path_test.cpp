// Where the store's file lives: SLIDEBOUND_DATA_DIR, then the XDG data folder, then ~/.local/share.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

using prefs_test::TempDir;

// Sets environment variables for one test and puts the old values back afterwards.
class Environment {
 public:
  // Takes a copy of each value, since the pointer from getenv may stop being valid once the
  // variable is changed. An unset variable is saved as no value, which is different from one set
  // to an empty text.
  Environment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // Relies on saved_ having the order of kNames. As a destructor it also runs when a failed ASSERT
  // leaves the test early.
  ~Environment() {
    for (std::size_t i = 0; i < kNames.size(); ++i) set(kNames[i], saved_[i]);
  }
  // A copy would put the saved values back a second time, at a moment the test does not expect.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  /// Sets `name` to `value`, or removes it when there is no value.
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }

 private:
  // The variables the constructor saves and the destructor restores; a test that sets another one
  // would leak it into later tests.
  static constexpr std::array<const char*, 3> kNames{"SLIDEBOUND_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
};

struct PathCase {
  // Becomes part of the test's name, so it must be unique and made of characters that GoogleTest
  // accepts there.
  const char* name;
  // Inside the scratch folder; a value starting with "./" is passed as it is (a relative path).
  std::optional<std::string> dataDir, xdgDataHome, home;
  std::string expected;  // relative to the scratch folder
};

// GoogleTest finds this by argument type and prints the short name instead of the raw bytes of the
// struct.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class PrefsDefaultPath : public ::testing::TestWithParam<PathCase> {};

std::string pathCaseName(const ::testing::TestParamInfo<PathCase>& param) { return param.param.name; }

// The data folder is used as it stands, while the XDG and home folders get a "slidebound" folder
// of their own. Each case leaves the lower choices set where it can, so a wrong order gives a
// different path: in the first case, skipping data/dir would end in xdg/slidebound.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsDefaultPath,
    ::testing::Values(PathCase{"DataDirWins", "data/dir", "xdg", "home", "data/dir/prefs.sqlite3"},
                      PathCase{"XdgDataHome", std::nullopt, "xdg", "home", "xdg/slidebound/prefs.sqlite3"},
                      PathCase{"EmptyDataDirIsIgnored", "", "xdg", "home", "xdg/slidebound/prefs.sqlite3"},
                      PathCase{"HomeWhenNoXdg", std::nullopt, std::nullopt, "home",
                               "home/.local/share/slidebound/prefs.sqlite3"},
                      PathCase{"RelativeXdgIsIgnored", std::nullopt, "./relative/xdg", "home",
                               "home/.local/share/slidebound/prefs.sqlite3"}),
    pathCaseName);

TEST_P(PrefsDefaultPath, ChoosesTheFolderAndCreatesIt) {
  Environment environment;
  TempDir dir;
  const PathCase& c = GetParam();
  // Turns "data/dir" into a path under the scratch folder. Unset, empty and "./" values pass
  // through unchanged, because those are the very inputs being tested; making "./relative/xdg"
  // absolute would defeat its case.
  const auto inScratch = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
    if (!v || v->empty() || v->starts_with("./")) return v;
    return dir.file(*v);
  };
  Environment::set("SLIDEBOUND_DATA_DIR", inScratch(c.dataDir));
  Environment::set("XDG_DATA_HOME", inScratch(c.xdgDataHome));
  Environment::set("HOME", inScratch(c.home));

  // Nothing has made the chosen folder yet, so the directory check below proves that this call
  // creates it, with any missing parents.
  const std::string path = Prefs::defaultPath();
  EXPECT_EQ(path, dir.file(c.expected));
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
  EXPECT_FALSE(std::filesystem::exists(path)) << "only the folder is made; the store makes the file";
}

TEST(PrefsPathInDirectory, NamesTheFileInsideTheDirectoryAndCreatesIt) {
  TempDir dir;
  EXPECT_EQ(Prefs::pathInDirectory(dir.file("a/b")), dir.file("a/b/prefs.sqlite3"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b")));
  // A trailing slash must not end up doubled in the result.
  EXPECT_EQ(Prefs::pathInDirectory(dir.file("c") + "/"), dir.file("c/prefs.sqlite3"));
}

TEST(PrefsPathInDirectory, AStoreOpensAtTheChosenPath) {
  prefs_test::LogCapture log;
  TempDir dir;
  // Both folder levels are missing here; a Prefs opened without this call would have no folder to
  // put its file in.
  const std::string path = Prefs::pathInDirectory(dir.file("fresh/folder"));
  {
    Prefs prefs(path);
    prefs.setInt("golds", 3);
    ASSERT_TRUE(prefs.flush());
  }
  EXPECT_EQ(Prefs(path).getInt("golds"), 3);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace engine
