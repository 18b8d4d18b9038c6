// The tests' log capture: the newest capture takes the lines, and the one before it takes them
// again when it goes, so a helper may catch lines inside a test that catches its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

TEST(LogCapture, NestedCapturesTakeTheLinesInTurn) {
  testsupport::LogCapture outer;
  engine::logLine("one");
  {
    testsupport::LogCapture inner;
    engine::logLine("two");
    EXPECT_EQ(inner.lines(), Lines{"two"});
    EXPECT_EQ(&testsupport::LogCapture::activeLines(), &inner.lines());
  }
  engine::logLine("three");
  EXPECT_EQ(outer.lines(), (Lines{"one", "three"}));
  EXPECT_EQ(&testsupport::LogCapture::activeLines(), &outer.lines());
  outer.clear();
  engine::logLine("four");
  EXPECT_EQ(outer.lines(), Lines{"four"});
}

TEST(LogCapture, NoLiveCaptureHasNoLines) {
  {
    testsupport::LogCapture gone;
    engine::logLine("caught while it lived");
  }
  EXPECT_TRUE(testsupport::LogCapture::activeLines().empty());
}

TEST(TempDir, EachFolderIsNewAndGoesWithItsContents) {
  std::string first;
  {
    const testsupport::TempDir a("same");
    const testsupport::TempDir b("same");
    EXPECT_NE(a.path(), b.path());
    EXPECT_TRUE(std::filesystem::is_directory(a.path()));
    std::filesystem::create_directories(a.dir() / "inner");
    std::ofstream(a.file("inner/file.txt")) << "x";
    first = a.path();
  }
  EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace
