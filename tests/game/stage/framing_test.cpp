// The camera frames each board of the campaign: the whole board stays between the heads-up display
// and the buttons, and a small board is brought closer instead of floating in a sea of background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/BoardParser.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "stage/StageMap.h"
#include "stage/board/BoardBuilder.h"
#include "stage_ui/GameScene.h"
#include "support/TestPaths.h"

namespace {

// The design canvas, and the band of it that the board may use (pixels from the bottom): above the
// message plate (its top is at 406) and below the chapter progress bar (its bottom is at 1527).
constexpr float kWidth = 1080, kHeight = 1920;
constexpr float kPlayBottom = kHeight * GameScene::PLAY_BAND_BOTTOM,
                kPlayTop = kHeight * GameScene::PLAY_BAND_TOP;
constexpr float kSideMargin = kWidth * GameScene::PLAY_BAND_LEFT;
constexpr float kTolerance = 0.5f;  // pixels

struct Extent {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

// Where the board's outer box (its ground below, its walls above) lands on the screen.
Extent onScreen(const engine::Camera& camera, engine::Vec2 size) {
  Extent e;
  for (float x : {-size.x / 2, size.x / 2})
    for (float z : {-size.y / 2, size.y / 2})
      for (float y : {-BoardBuilder::GROUND_DEPTH, BoardBuilder::WALL_HEIGHT}) {
        const engine::Vec3 p = camera.worldToScreenPoint({x, y, z});
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.bottom = std::min(e.bottom, p.y);
        e.top = std::max(e.top, p.y);
      }
  return e;
}

class StageFraming : public ::testing::Test {
 protected:
  StageFraming() {
    world.setScreenSize({kWidth, kHeight});
    rig = &GameScene::createCameraRig(world);
    camera = rig->getComponentInChildren<engine::Camera>();
  }
  engine::World world;
  engine::GameObject* rig = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(StageFraming, EveryBoardOfTheCampaignFitsBetweenTheDisplayAndTheButtons) {
  int boards = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testsupport::assetDir() + "/Levels")) {
    if (entry.path().extension() != ".board") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const BoardParseResult parsed = BoardParser::parse(text.str(), entry.path().filename().string());
    ASSERT_TRUE(parsed) << parsed.error;
    ++boards;
    const engine::Vec2 size{parsed.board->width * StageMap::CELL_SIZE,
                            parsed.board->height * StageMap::CELL_SIZE};
    GameScene::frameBoard(*camera, size);
    const Extent e = onScreen(*camera, size);
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_GE(e.left, kSideMargin - kTolerance);
    EXPECT_LE(e.right, kWidth - kSideMargin + kTolerance);
    EXPECT_GE(e.bottom, kPlayBottom - kTolerance);
    EXPECT_LE(e.top, kPlayTop + kTolerance);
    // As large as it may be: it touches the band's sides or its top and bottom, and sits centred.
    const bool fillsWidth = e.right - e.left > (kWidth - 2 * kSideMargin) - 4;
    const bool fillsHeight = e.top - e.bottom > (kPlayTop - kPlayBottom) - 4;
    const bool closest = std::abs(camera->transform().localPosition().y -
                                  GameScene::CLOSEST_FRAMING * GameScene::CAMERA_HEIGHT) < 1e-3f;
    EXPECT_TRUE(fillsWidth || fillsHeight || closest)
        << "width " << e.right - e.left << ", height " << e.top - e.bottom;
    EXPECT_NEAR((e.bottom + e.top) / 2, (kPlayBottom + kPlayTop) / 2, 2.0f);
    // Boards up to 11 rows deep are framed by the width of the screen, not its height, so their
    // pieces are drawn as large as the screen allows.
    if (parsed.board->width >= 6 && parsed.board->height <= 11) {
      EXPECT_GE((e.right - e.left) / kWidth, 0.88f) << parsed.board->width << " x " << parsed.board->height;
    }
  }
  EXPECT_EQ(boards, 34);
}

TEST_F(StageFraming, ASmallBoardIsBroughtCloserButNoCloserThanTheLimit) {
  const float cell = StageMap::CELL_SIZE;
  const auto cellWidth = [&] {
    const Extent one = onScreen(*camera, {cell, cell});
    return one.right - one.left;
  };
  const engine::Vec3 aim{0, 0, GameScene::CAMERA_AIM_AHEAD};
  const engine::Vec3 standard{0, GameScene::CAMERA_HEIGHT, -GameScene::CAMERA_BACK};
  // The distance along the line of sight, as a factor of the standard one (the centring shift is
  // along z, so it is measured in the plane of the view's height).
  const auto factor = [&] { return camera->transform().localPosition().y / (standard - aim).y; };

  GameScene::frameBoard(*camera, {7 * cell, 11 * cell});
  const float largest = cellWidth();
  EXPECT_GT(factor(), GameScene::CLOSEST_FRAMING) << "the tallest board is framed by its fit, not a limit";
  EXPECT_LT(factor(), GameScene::FARTHEST_FRAMING);
  GameScene::frameBoard(*camera, {5 * cell, 6 * cell});
  EXPECT_GT(cellWidth(), largest * 1.3f) << "a cell of a 5 x 6 board is drawn larger";

  GameScene::frameBoard(*camera, {2 * cell, 2 * cell});
  EXPECT_NEAR(factor(), GameScene::CLOSEST_FRAMING, 1e-4f) << "a tiny board stops at the closest framing";
  const Extent tiny = onScreen(*camera, {2 * cell, 2 * cell});
  EXPECT_NEAR((tiny.bottom + tiny.top) / 2, (kPlayBottom + kPlayTop) / 2, 2.0f) << "and is centred";

  GameScene::frameBoard(*camera, {30 * cell, 40 * cell});
  EXPECT_NEAR(factor(), GameScene::FARTHEST_FRAMING, 1e-4f) << "a huge board stops at the farthest framing";
}

TEST_F(StageFraming, ABoardLoadedDuringThePanIsFramedForTheRigAtRest) {
  const engine::Vec2 size{6 * StageMap::CELL_SIZE, 8 * StageMap::CELL_SIZE};
  GameScene::frameBoard(*camera, size);
  const engine::Vec3 atRest = camera->transform().localPosition();
  GameScene::frameBoard(*camera, {7 * StageMap::CELL_SIZE, 11 * StageMap::CELL_SIZE});
  // The next board arrives while the rig is panned away to one side.
  rig->transform().setPosition({100, 0, 0});
  GameScene::frameBoard(*camera, size);
  EXPECT_NEAR((camera->transform().localPosition() - atRest).length(), 0.0f, 1e-3f);
}

}  // namespace
