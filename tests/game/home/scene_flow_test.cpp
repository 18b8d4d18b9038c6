// The way round the game: the loader's minimum time, the scene change behind the cover (its timing,
// the order of its steps and a second request while one runs), and a chapter that is not released
// yet, which never starts a stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "home/LoadingScene.h"
#include "home/PageViewWorld.h"
#include "progress/GameProgress.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/popups/DialogTemplates.h"
#include "shell/scenes/SceneHelper.h"
#include "stage/GameManager.h"

namespace {

// The result is the larger of two seconds and a tenth of a second per object. With 19 objects the
// product is 1.9, so the floor lifts it to 2; with 25 it is 2.5 and passes through unchanged.
TEST(LoadingSeconds, AtLeastTwoSecondsElseATenthPerObject) {
  struct Case {
    int objects;
    float seconds;
  };
  for (const Case& c : std::vector<Case>{{0, 2.0f}, {8, 2.0f}, {19, 2.0f}, {25, 2.5f}, {30, 3.0f}})
    EXPECT_FLOAT_EQ(LoadingScene::loadingSeconds(c.objects), c.seconds) << c.objects << " objects";
}

// Both scenes write to one log when they are built, and the unload listener writes to the same
// log, so a test can compare the order of a whole transition as a single list. Each scene also
// leaves one named object, which shows which of them is standing.
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    world.scenes().registerScene("Old", [this](engine::World& w) {
      w.createObject("Old thing");
      log.push_back("built Old");
    });
    world.scenes().registerScene("New", [this](engine::World& w) {
      w.createObject("New thing");
      log.push_back("built New");
    });
    world.scenes().addUnloadedListener(
        [this](const std::string& name) { log.push_back("unloaded " + name); });
    // The cover lives on this object, so it has to exist before a transition is requested or
    // cover() is dereferenced.
    CanvasGlobal::create(world);
    world.scenes().loadScene("Old");
    // Loading the first scene has already written "built Old". Clearing it here lets the expected
    // lists start with the transition itself.
    log.clear();
  }
  engine::CanvasGroup& cover() { return *CanvasGlobal::instance->groupSceneTransition; }

  // Members are built in declaration order, so the capture exists before the world is made and is
  // destroyed after it.
  testsupport::LogCapture quiet;
  engine::World world;
  std::vector<std::string> log;
};

TEST_F(SceneFlowTest, TheSwitchCallbackRunsWhileTheOldSceneStillStands) {
  ASSERT_TRUE(SceneHelper::performSceneTransition("New", 0.5f, 0.5f, 0.3f, [this] {
    log.push_back(world.find("Old thing") ? "switch, old present" : "switch, old gone");
  }));
  // Two seconds outlast the whole transition, which takes 0.5 + 0.5 + 0.3 = 1.3 seconds.
  world.stepSeconds(2);
  EXPECT_EQ(log, (std::vector<std::string>{"switch, old present", "unloaded Old", "built New"}));
}

TEST_F(SceneFlowTest, TheCoverFadesInStaysAndFadesOutAroundTheLoad) {
  struct Case {
    float fadeIn, stay, fadeOut;
  };
  for (const Case& c : std::vector<Case>{{0.5f, 0.5f, 0.3f}, {0.5f, 1.5f, 0.5f}, {0.2f, 0.1f, 0.0f}}) {
    SCOPED_TRACE(std::to_string(c.fadeIn) + " / " + std::to_string(c.stay) + " / " +
                 std::to_string(c.fadeOut));
    // The previous round ended in the new scene, so the old one is put back; otherwise the check
    // for "Old thing" would fail from the second round on.
    world.scenes().loadScene("Old");
    ASSERT_TRUE(SceneHelper::performSceneTransition("New", c.fadeIn, c.stay, c.fadeOut, nullptr));
    // The load is due once the fade-in and the stay are over. For the first row this stops at 0.95
    // seconds, just before it, and the next step of 0.1 reaches 1.05, just after it.
    world.stepSeconds(c.fadeIn + c.stay - 0.05f);
    EXPECT_NE(world.find("Old thing"), nullptr) << "nothing is replaced before the cover has stayed";
    EXPECT_FLOAT_EQ(cover().alpha, 1.0f);
    world.stepSeconds(0.1f);
    EXPECT_NE(world.find("New thing"), nullptr);
    // With a fade-out of zero the transition may already be finished at this point, so only the
    // rows with a real fade must still report switching.
    EXPECT_TRUE(SceneHelper::isSwitching() || c.fadeOut == 0);
    // Two extra frames of a sixtieth of a second absorb rounding at the end of the fade.
    world.stepSeconds(c.fadeOut + 2.0f / 60);
    EXPECT_FALSE(cover().gameObject().activeSelf()) << "the cover is gone once it has faded out";
    EXPECT_FALSE(SceneHelper::isSwitching());
  }
}

TEST_F(SceneFlowTest, ASecondSwitchWhileOneRunsIsIgnored) {
  int switched = 0;
  ASSERT_TRUE(SceneHelper::performSceneTransition("New", 0.5f, 0.5f, 0.3f, [&] { ++switched; }));
  // 0.3 seconds falls inside the 0.5 second fade-in, so the second request arrives before anything
  // has been loaded.
  world.stepSeconds(0.3f);
  EXPECT_FALSE(SceneHelper::performSceneTransition("Old", 0.5f, 0.5f, 0.3f, [&] { ++switched; }));
  world.stepSeconds(3);
  // Both requests share one counter, so a callback from the refused request would show up as 2.
  EXPECT_EQ(switched, 1);
  EXPECT_EQ(world.scenes().activeScene(), "New");
  EXPECT_EQ(log, (std::vector<std::string>{"unloaded Old", "built New"})) << "one load only";
  EXPECT_TRUE(SceneHelper::performSceneTransition("Old", 0.1f, 0.1f, 0.1f, nullptr)) << "the next one runs";
  world.stepSeconds(1);
  EXPECT_EQ(world.scenes().activeScene(), "Old");
}

class LoaderTest : public ::testing::Test {
 protected:
  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_F(LoaderTest, TheLoaderShowsTwoSecondsThenFadesOverHome) {
  home.load(LoadingScene::NAME);
  home.world->stepSeconds(1.9f);
  EXPECT_EQ(home.scene(), LoadingScene::NAME);
  ASSERT_NE(InitScript::instance, nullptr);
  // 1.9 seconds have passed, so the home scene has to appear by about 2.4.
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == HomeScene::NAME; }, 0.5f));
  EXPECT_NE(MainUIPanel::instance, nullptr);
  EXPECT_EQ(MainUIPanel::instance->currentPage, MainUIPanel::PAGE_WORLD_INDEX);
  engine::GameObject* screen = home.world->find("LoadingScreen");
  ASSERT_NE(screen, nullptr) << "the loading screen outlives its scene";
  // The fade is caught part of the way through. The wide bounds on alpha leave room for the frame
  // on which the scene changed, and the later 0.4 seconds bring the total to 0.65, by which time
  // the screen must be gone.
  home.world->stepSeconds(0.25f);
  const float alpha = screen->getComponent<engine::CanvasGroup>()->alpha;
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.8f);
  home.world->stepSeconds(0.4f);
  EXPECT_EQ(home.world->find("LoadingScreen"), nullptr) << "and is gone after its fade";
  EXPECT_NE(InitScript::instance, nullptr) << "the start-up object stays";
}

TEST_F(LoaderTest, AComingSoonChapterNeverStartsAStage) {
  GameProgress::bestCSIndex = 701;
  GameProgress::setSelectedChapter(7);
  home.load(HomeScene::NAME);
  home.world->stepFrames(40);
  ASSERT_NE(PageViewWorld::instance, nullptr);
  EXPECT_EQ(PageViewWorld::instance->textChapter->text, "Chapter 7");
  stageuitest::tap(*home.world, PageViewWorld::instance->buttonPlay);
  // Three seconds leave time for a scene change to happen if the tap had started one.
  home.world->stepSeconds(3);
  EXPECT_EQ(home.scene(), HomeScene::NAME) << "Play stays home";
  EXPECT_TRUE(stageuitest::isOpen(DialogTemplates::ONE_BUTTON)) << "and says the chapter is coming soon";

  // Loading the game scene directly goes round the Play button, so this covers the scene's own
  // refusal, not the button's. No GameManager may be left behind afterwards.
  home.load(GameScene::NAME);
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == HomeScene::NAME; }, 1))
      << "a start in the game goes home";
  EXPECT_EQ(GameManager::instance, nullptr);
}

}  // namespace
