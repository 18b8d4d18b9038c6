// The "Game" scene as the program loads it: the camera rig, the swipe area, the path marker with
// its planes and pieces, the interface and the controller, and a board played through it.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "stage/GameInput.h"
#include "support/StageRig.h"
#include "support/TestPaths.h"

namespace {

using stagetest::corridor;

// Loads the game scene by its name, as the program does, and checks that the parts find each
// other. The fixture sets the asset root, installs the scene with a test configuration, registers
// a small board for stage 301, and then loads the scene and steps two frames so that play is
// running when a test begins. From there the tests use the instance pointers and the world's
// input, which covers the way from a finger on the screen to the hero's move, and the reload of
// the scene.
class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    GameScene::Config config;
    config.testLevel = true;
    config.levelToTest = 301;
    config.heroStarsToTest = 2;
    config.withSound = false;
    GameProgress::init();
    HeroHelper::init();
    world.resources().setAssetRoot(testsupport::assetDir());
    GameScene::install(world, config);
    world.resources().registerBuilder("Levels/301", [] {
      std::string error;
      std::string text = corridor(" H . . # E", "[enemy E]\nkind = e1\nlevel = 1\nfacing = left\n");
      // Gives this board a background that differs from the corridor's usual one, so that the
      // camera's colour can only match if it was taken from the board. The old colour must occur
      // in the text, or the replacement throws.
      text.replace(text.find("#314D79"), 7, "#FF8000");
      auto tree = BoardLoader(GameScene::boardHooks()).load(text, "301", error);
      EXPECT_TRUE(tree) << error;
      return tree;
    });
    world.scenes().loadScene(std::string(GameScene::NAME));
    world.stepFrames(2);
  }
  engine::World world;
};

TEST_F(GameSceneTest, LoadingTheSceneBuildsTheRigTheMarkerAndStartsPlay) {
  engine::GameObject* container = world.find("cameraContainer");
  ASSERT_NE(container, nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->transform().isChildOf(container->transform()));
  EXPECT_TRUE(camera->gameObject().compareTag("MainCamera"));
  EXPECT_NE(world.find("SwipeArea")->getComponent<GameInput>(), nullptr);

  ASSERT_NE(MovingMarker::instance, nullptr);
  for (int i = 0; i < MovingMarker::NUM_PLANES; ++i) {
    engine::Transform* plane = MovingMarker::instance->plane(i);
    ASSERT_NE(plane, nullptr) << i;
    EXPECT_EQ(plane->parent(), &MovingMarker::instance->transform());
  }
  for (const auto* piece : {&MovingMarker::instance->falling, &MovingMarker::instance->killing,
                            &MovingMarker::instance->warning}) {
    ASSERT_TRUE(*piece);
    EXPECT_EQ((*piece)->transform().parent(), &MovingMarker::instance->transform());
  }

  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_TRUE(GameManager::instance->isPlaying());
  EXPECT_EQ(GameManager::instance->cameraContainer.get(), &container->transform());
  EXPECT_NE(IngameUI::instance, nullptr);
  EXPECT_NE(WeaponIcon::instance, nullptr);
  EXPECT_NE(CanvasGlobal::instance, nullptr);
  ASSERT_NE(Hero::instance, nullptr);
  EXPECT_TRUE(Hero::instance->heroModel) << "the selected hero's model";
  EXPECT_EQ(Hero::instance->starCounter->visibleStars(), 2);

  // The camera's colour is checked after 0.6 seconds rather than at once, which gives the change
  // time to finish.
  world.stepSeconds(0.6f);
  const engine::Color board = engine::Color::hex(0xFF8000);
  EXPECT_NEAR(camera->backgroundColor.r, board.r, 1e-3f) << "the camera takes the board's colour";
  EXPECT_NEAR(camera->backgroundColor.g, board.g, 1e-3f);
  EXPECT_NEAR(camera->backgroundColor.b, board.b, 1e-3f);
}

// The drag of 360 pixels sets the direction while the finger is down, and the release lets the
// hero go. The board has five columns centred on zero, so the hero leaves column 1 and stops in
// column 3, at x = 0, with the wall in column 4.
TEST_F(GameSceneTest, ASwipeOnTheScreenMovesTheHero) {
  stagetest::EventLog events;
  world.input().injectPointerDown({540, 960});
  world.stepFrames(1);
  world.input().injectPointerMove({900, 960});
  world.stepFrames(1);
  ASSERT_EQ(Hero::instance->movingDirection, MovingDirection::Right);
  world.input().injectPointerUp({900, 960});
  world.stepSeconds(0.5f);
  EXPECT_EQ(Hero::instance->heroState, HeroState::Idle);
  EXPECT_NEAR(Hero::instance->transform().position().x, 0, 1e-3f) << "two cells right, before the wall";
}

TEST_F(GameSceneTest, RestartChapterReloadsTheSceneBehindTheCover) {
  // A handle is used because the reload destroys this controller: it turns false at that moment,
  // between 1.4 and 1.7 seconds after the call.
  engine::Handle<GameManager> first(GameManager::instance);
  first->restartChapter();
  world.stepSeconds(1.4f);
  EXPECT_TRUE(first) << "the cover fades in and stays first";
  world.stepSeconds(0.3f);
  EXPECT_FALSE(first);
  ASSERT_NE(GameManager::instance, nullptr);
  world.stepFrames(2);
  EXPECT_TRUE(GameManager::instance->isPlaying());
  // The gold of the chapter belongs to the run, so the new controller starts again from zero.
  EXPECT_EQ(GameManager::instance->chapterGoldReward(), 0);
}

}  // namespace
