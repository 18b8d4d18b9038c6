// Remembering the window between runs: a round trip through the file, and damaged files ignored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/WindowStateStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Checks that the window's size and full-screen flag survive a trip through a file, and that a
// damaged file counts as no saved state. WindowStateStore::load reads the file and gives nothing
// when it is absent or faulty, while fromJson does the parsing and explains a fault in its error
// string. Tests of the text call fromJson directly; tests of the file use a scratch folder, and
// the last of these watches the log, since load reports faults there.
TEST(WindowStateStore, RemembersSizeAndFullScreen) {
  const testsupport::TempDir scratch("window");
  const std::string& dir = scratch.path();
  WindowStateStore store(WindowStateStore::pathIn(dir));
  EXPECT_FALSE(store.load());
  ASSERT_TRUE(store.save({720, 1280, true}));
  auto back = store.load();
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (WindowState{720, 1280, true}));
  ASSERT_TRUE(store.save({540, 960, false}));
  EXPECT_EQ(*store.load(), (WindowState{540, 960, false}));
}

class WindowStateRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowStateRejects, DamagedTextGivesNone) {
  std::string error;
  EXPECT_FALSE(WindowStateStore::fromJson(GetParam(), error));
  EXPECT_FALSE(error.empty());
}

// Besides broken JSON and missing sides, the rows hold a string, a fraction, a side too small, a
// side too large, and a number where the full-screen flag has to be true or false.
INSTANTIATE_TEST_SUITE_P(Texts, WindowStateRejects,
                         ::testing::Values("", "not json", "[]", "{}", R"({"width": 540})",
                                           R"({"width": "540", "height": 960})",
                                           R"({"width": 540.5, "height": 960})",
                                           R"({"width": 20, "height": 960})",
                                           R"({"width": 540, "height": 99999})",
                                           R"({"width": 540, "height": 960, "fullscreen": 1})"));

TEST(WindowStateStore, DamagedFileIsLoggedOnceAndIgnored) {
  const testsupport::TempDir scratch("window-bad");
  const std::string& dir = scratch.path();
  std::string path = WindowStateStore::pathIn(dir);
  std::ofstream(path) << "{ broken";
  testsupport::LogCapture log;
  // The reference is taken before load and read after it, so it depends on lines() giving access
  // to the capture's own list.
  const std::vector<std::string>& lines = log.lines();
  EXPECT_FALSE(WindowStateStore(path).load());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(path), std::string::npos);
}

TEST(WindowStateStore, FullScreenIsOptionalInTheFile) {
  std::string error;
  auto s = WindowStateStore::fromJson(R"({"width": 600, "height": 1000})", error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->fullscreen);
}

}  // namespace
}  // namespace engine
