/*
 * Loads boards through the engine's resources, first by fixture path and then by stage index
 * through ResourceLoader. A BoardLoader is registered with a world's resources after the asset
 * root is set, and from then on a path without its extension yields a template object carrying a
 * StageMap. The LevelFolder tests work on a scratch folder holding one valid and one refused
 * board, and check what callers get in each case.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "shell/assets/ResourceLoader.h"
#include "stage/StageMap.h"
#include "stage/board/BoardLoader.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

TEST(BoardLoader, LoadsFixtureBoardsThroughTheResources) {
  engine::World world;
  world.resources().setAssetRoot(testsupport::fixturesDir());
  int heroes = 0;
  BoardLoader loader;
  // The hook runs as a hero is built, so the count shows how many boards were really constructed:
  // one hero for each fixture.
  loader.hooks().set(BoardPieceKind::Hero, [&heroes](const BoardPiece&) { ++heroes; });
  loader.registerWith(world.resources());
  for (const std::string& name : testsupport::fixtureBoards()) {
    const engine::GameObject* board = world.resources().load("boards/" + name);
    ASSERT_NE(board, nullptr) << world.resources().lastError("boards/" + name);
    ASSERT_NE(board->getComponent<StageMap>(), nullptr);
  }
  EXPECT_EQ(heroes, static_cast<int>(testsupport::fixtureBoards().size()));
  // The template is kept: loading again builds nothing new.
  world.resources().load("boards/walls");
  EXPECT_EQ(heroes, static_cast<int>(testsupport::fixtureBoards().size()));
}

// Stage boards live under Levels/ by their stage index.
class LevelFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this fixture side by side.
    root = scratch.dir();
    // The folder has to exist first, since std::ofstream does not create directories.
    std::filesystem::create_directories(root / "Levels");
    write("Levels/101.board", testsupport::readFixture("boards/walls.board"));
    std::string broken = testsupport::readFixture("boards/walls.board");
    // Cutting the text at its first step leaves a board without a hint, which the parser refuses.
    broken = broken.substr(0, broken.find("[step 1]"));
    write("Levels/102.board", broken);
    world.resources().setAssetRoot(root.string());
    // The loader is a temporary that is gone after this statement, so loading must not depend on
    // it staying alive.
    BoardLoader().registerWith(world.resources());
  }
  void write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(root / relative, std::ios::binary) << text;
  }

  // Declared before world, so the world is destroyed first, while the folder object still exists.
  testsupport::TempDir scratch{"levels"};
  std::filesystem::path root;
  engine::World world;
};

TEST_F(LevelFolder, StageIndexFindsItsBoard) {
  const StageMap* map = ResourceLoader::getPathLevelMap(101);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->duration, 60);
  EXPECT_EQ(map->message, "Mind the gap");
  EXPECT_EQ(map->gameObject().name(), "101");
  // The loaded map belongs to the template; instantiating must carry the component over to the
  // live object.
  engine::GameObject& live = world.instantiate(map->gameObject());
  EXPECT_NE(live.getComponent<StageMap>(), nullptr);
}

TEST_F(LevelFolder, RefusedBoardLoadsAsNothingWithOneMessageNamingTheFile) {
  testsupport::LogCapture log;
  EXPECT_EQ(ResourceLoader::getPathLevelMap(102), nullptr);
  // Asked a second time on purpose: the result is still null, but the log below must hold a single
  // line.
  EXPECT_EQ(ResourceLoader::getPathLevelMap(102), nullptr);
  const std::string error = world.resources().lastError("Levels/102");
  EXPECT_NE(error.find((root / "Levels/102.board").string()), std::string::npos) << error;
  EXPECT_NE(error.find("no hint"), std::string::npos) << error;
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no hint"), std::string::npos);
}

TEST_F(LevelFolder, MissingBoardLoadsAsNothing) {
  testsupport::LogCapture log;
  EXPECT_EQ(ResourceLoader::getPathLevelMap(103), nullptr);
  // An absent file has its own error text, distinct from a parse refusal.
  EXPECT_EQ(world.resources().lastError("Levels/103"), "not found");
}

}  // namespace
