// The stage controller: how a run starts, the countdown and its talent bonus, pause and resume, the
// completion sequence and the move to the next stage, the chapter's end, revive and reset, weapon
// switching, the swipe tutorial, and boards that cannot be loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cast/heroes/HeroModel.h"
#include "enemies/Enemy.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "hints/HintController.h"
#include "shell/assets/ResourceLoader.h"
#include "stage/StageMap.h"
#include "stage/Weapon.h"
#include "support/StageRig.h"
#include "support/TempDir.h"

namespace {

using stagetest::corridor;
using stagetest::EventLog;
using stagetest::StageRig;

// Drives the stage controller through whole runs in simulated time. A test registers board text
// under a stage index, lets the rig create the controller for it, then steps the world and reads
// the result from the controller, the interface labels, the popups and the log of game events.
// Boards have to be registered before the stage that needs them is reached, including the next
// stage of a run that moves on. Many checks come in pairs just before and just after a moment, so
// changing a delay in the game means changing the steps here too.
const std::string kEnemy = "[enemy E]\nkind = e1\nlevel = 1\nfacing = left\n";
// The bow pickup lies between the hero and the enemy and is worth 4 stars, so a hero that starts
// with 1 star holds 5 after one swipe to the right.
const std::string kBoard = corridor(" H . W . E . #", kEnemy + "\n[weapon W]\nstars = 4\nweaponType = Bow\n");

// The interface is built before a board is played, because the label helper reads the in-game
// interface through its instance pointer. The event log is a member, so it exists before the
// constructor body runs and before the first stage starts.
class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() { rig.withInterface(); }
  // Registers the board first and then plays it, since the controller looks it up by index. The
  // first weapon in the list is the selected one: a list of bow and sword starts with the bow.
  GameManager& playBoard(std::int32_t index, const std::string& board = kBoard, std::int32_t stars = 0,
                         std::vector<WeaponType> weapons = {WeaponType::Sword}) {
    rig.addBoard(index, board);
    return rig.play(index, stars, std::move(weapons));
  }
  static std::string timeLabel() { return StageRig::label(IngameUI::instance->textTimeLeft); }

  StageRig rig;
  EventLog events;
};

TEST_F(ControllerTest, ANewRunStartsAtStageOneOfTheSelectedChapterWithNoStarsAndTheSword) {
  // The preference is written before the progress is initialised, so that the chosen chapter is
  // picked up. The index is chapter times 100 plus stage, so the first stage of chapter 2 is 201.
  engine::Prefs::SetInt("selected_chapter", 2);
  GameProgress::init();
  rig.addBoard(201, kBoard);
  // The controller is created directly with a plain configuration rather than through the rig's
  // play call, so this takes the path of a normal run and not that of a test run.
  GameScene::Config config;
  config.withSound = false;
  GameManager& gm = GameScene::createGameManager(rig.world, *rig.container, config);
  EXPECT_EQ(gm.chapterStageIndex(), 201);
  EXPECT_EQ(gm.heroStars(), 0);
  EXPECT_EQ(gm.listWeapons(), std::vector<WeaponType>{WeaponType::Sword});
  EXPECT_EQ(gm.gameState(), GameState::Waiting) << "play starts one frame after the set-up";
  rig.world.stepFrames(1);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  EXPECT_EQ(events.codes, std::vector<std::int32_t>{GameEvent::LEVEL_START});
  EXPECT_EQ(StageRig::label(IngameUI::instance->textChapter), "Chapter 2-1");
  // Two seconds is past the one second after which stage 101 shows its tutorial, so its absence on
  // stage 201 is not just a matter of waiting too briefly.
  rig.world.stepSeconds(2);
  EXPECT_EQ(gm.swipeTutorial(), nullptr);
}

TEST_F(ControllerTest, ATestRunStartsWhereItIsToldAndThenClearsItsFlag) {
  GameManager& gm = playBoard(303, kBoard, 7, {WeaponType::Bow, WeaponType::Sword});
  EXPECT_EQ(gm.chapterStageIndex(), 303);
  EXPECT_EQ(gm.heroStars(), 7);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Bow);
  EXPECT_FALSE(gm.testLevel);
}

// With 3 seconds on the clock the checks fall at 1.0, 2.9 and 3.1 seconds. The stage is still
// being played at 2.9 and has failed at 3.1. The popup comes later than the failure: it is closed
// at 3.1 and open at 3.7.
TEST_F(ControllerTest, CountdownShowsEverySecondAndFailsAtZero) {
  GameManager& gm = playBoard(201, corridor(" H . . E . #", kEnemy, 3));
  EXPECT_EQ(timeLabel(), "3");
  rig.world.stepSeconds(1.0f);
  EXPECT_EQ(timeLabel(), "2");
  rig.world.stepSeconds(1.9f);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  rig.world.stepSeconds(0.2f);
  EXPECT_EQ(timeLabel(), "0");
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  EXPECT_EQ(events.count(GameEvent::LEVEL_FAIL), 1);
  EXPECT_FALSE(StageRig::popupOpen("PopupFailure"));
  rig.world.stepSeconds(0.6f);
  EXPECT_TRUE(StageRig::popupOpen("PopupFailure"));
}

// A duration of zero must not count as a started stage, so no start event may be raised before the
// failure.
TEST_F(ControllerTest, AStageWithNoTimeAtAllFailsAtOnceAndNeverPlays) {
  GameManager& gm = playBoard(201, corridor(" H . . E . #", kEnemy, 0));
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  EXPECT_EQ(timeLabel(), "0");
  EXPECT_EQ(events.count(GameEvent::LEVEL_START), 0);
}

TEST_F(ControllerTest, TheDurationTalentAddsSecondsAndTheGoldTalentAddsPercent) {
  // The hero has to be chosen and its talents loaded before the board is played, because the bonus
  // is part of the starting countdown: 60 + 10 = 70.
  engine::Prefs::SetString("hero_id", "h3");  // 20 % gold, 10 s
  HeroHelper::init();
  GameManager& gm = playBoard(305, corridor(" H . . E . #", kEnemy, 60));
  EXPECT_EQ(gm.timeLeft(), 70);
  // The argument is the delay in seconds before the reward is paid. With 0 the reward is there
  // after a tenth of a second: 200 plus 20 percent is 240.
  gm.onLevelComplete(0);
  rig.world.stepSeconds(0.1f);
  EXPECT_EQ(gm.stageGoldReward(), 240) << "a chapter-3 stage pays 200, plus 20 %";
}

TEST_F(ControllerTest, PauseFreezesTheCountdownAndResumeGoesOnFromTheSameSecond) {
  GameManager& gm = playBoard(201, corridor(" H . . E . #", kEnemy, 60));
  // The extra hundredth puts the clock just past the 23rd tick, so rounding in the summed frame
  // times cannot leave it at 38 instead of 37.
  rig.world.stepSeconds(23.01f);
  ASSERT_EQ(gm.timeLeft(), 37);
  gm.pauseGame();
  EXPECT_FALSE(gm.isCountdownRunning());
  rig.world.stepSeconds(10);
  EXPECT_EQ(gm.timeLeft(), 37);
  gm.resumeGame();
  EXPECT_EQ(timeLabel(), "37");
  // 37 seconds were left at the pause. After resuming, the stage still runs at 36.9 seconds and
  // fails by 37.1, so the 10 paused seconds cost nothing.
  rig.world.stepSeconds(36.9f);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  rig.world.stepSeconds(0.2f);
  EXPECT_EQ(gm.gameState(), GameState::Failed);
  EXPECT_EQ(events.codes, (std::vector<std::int32_t>{GameEvent::LEVEL_START, GameEvent::LEVEL_PAUSE,
                                                     GameEvent::LEVEL_RESUME, GameEvent::LEVEL_FAIL}));
}

TEST_F(ControllerTest, ACompletedStageStopsItsCountdown) {
  GameManager& gm = playBoard(105, corridor(" H . . E . #", kEnemy, 60));
  rig.world.stepSeconds(48.01f);
  gm.onLevelComplete(2);
  EXPECT_EQ(gm.timeLeft(), 12);
  // Twenty seconds is more than the 12 that were left, so a countdown that was still running would
  // have reached zero and raised the failure event.
  rig.world.stepSeconds(20);
  EXPECT_EQ(gm.timeLeft(), 12);
  EXPECT_EQ(events.count(GameEvent::LEVEL_FAIL), 0);
}

TEST_F(ControllerTest, CompletingAMiddleStagePaysThenPansToTheNextBoardWithTheHeroesGear) {
  // The board of stage 104 is registered up front, because the controller asks for it by itself
  // during the pan.
  rig.addBoard(104, kBoard);
  GameManager& gm = playBoard(103, kBoard, 1);
  const std::int32_t gold = GoldHelper::gold();
  rig.swipe(MovingDirection::Right);  // onto the weapon: 1 + 4 stars and the bow
  ASSERT_TRUE(rig.stepUntil([&] { return gm.heroStars() == 5; }, 1));
  // Kept for comparison, to tell when the old board gives way to the new one.
  const StageMap* first = gm.stageMap();
  engine::Transform& container = *gm.cameraContainer;

  // The times noted below count from this call. The gold is paid at about 2 seconds, the toast
  // shows it by 2.55, the camera is panning away at 4.75, the new board is in place at 5.25 and
  // play has begun by 5.6.
  gm.onLevelComplete(2);
  EXPECT_EQ(gm.gameState(), GameState::Completed);
  rig.world.stepSeconds(1.95f);
  EXPECT_EQ(GoldHelper::gold(), gold);
  rig.world.stepSeconds(0.1f);
  EXPECT_EQ(GoldHelper::gold(), gold + 110) << "100 for a chapter-1 stage, plus h1's 10 %";
  EXPECT_EQ(gm.stageGoldReward(), 110);
  // The gold is already in the account here, but the toast does not show the amount yet.
  EXPECT_NE(StageRig::label(CanvasGlobal::instance->goldToastText), "+110");
  rig.world.stepSeconds(0.5f);  // 2.55
  EXPECT_EQ(StageRig::label(CanvasGlobal::instance->goldToastText), "+110");
  // Progress and the current index move on to 104 while the old board is still in view, so the
  // index alone does not tell which board is on the screen.
  EXPECT_EQ(GameProgress::bestCSIndex, 104);
  EXPECT_EQ(gm.chapterStageIndex(), 104);
  EXPECT_EQ(gm.stageMap(), first) << "the old board stays through the bar and the pan";

  rig.world.stepSeconds(2.2f);  // 4.75: panning away
  EXPECT_GT(container.position().x, 10);
  EXPECT_EQ(gm.stageMap(), first);
  rig.world.stepSeconds(0.5f);  // 5.25: the new board, panning back in from the other side
  EXPECT_NE(gm.stageMap(), first);
  // The container left towards positive x and returns from negative x, so the board is exchanged
  // while the camera is away.
  EXPECT_LT(container.position().x, -10);
  EXPECT_EQ(gm.gameState(), GameState::Completed) << "Completed until play starts";
  EXPECT_EQ(StageRig::label(IngameUI::instance->textChapter), "Chapter 1-4");
  rig.world.stepSeconds(0.35f);  // 5.6
  EXPECT_NEAR(container.position().x, 0, 1e-4f);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  EXPECT_EQ(gm.timeLeft(), 60) << "a full countdown";
  EXPECT_EQ(gm.heroStars(), 5);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Bow);
  // The gear kept for the stage is renewed when the next one starts. It holds the 5 stars and both
  // weapons carried over, not the single star the run began with.
  EXPECT_EQ(gm.lastStageGameData().heroStars, 5);
  EXPECT_EQ(gm.lastStageGameData().listWeapons,
            (std::vector<WeaponType>{WeaponType::Sword, WeaponType::Bow}));
  EXPECT_EQ(events.count(GameEvent::LEVEL_START), 2);
}

TEST_F(ControllerTest, TheChapterEndsWithTheVictoryPopupAndTheSumOfItsStages) {
  rig.addBoard(105, kBoard);
  GameManager& gm = playBoard(104, kBoard);
  gm.onLevelComplete(2);
  // The limit of 8 seconds leaves room for the reward, the pan and the start of play, which take
  // about 5.6 seconds together.
  ASSERT_TRUE(rig.stepUntil([&] { return gm.chapterStageIndex() == 105 && gm.isPlaying(); }, 8));
  gm.onLevelComplete(2);
  rig.world.stepSeconds(2.4f);
  EXPECT_FALSE(StageRig::popupOpen("PopupVictory"));
  rig.world.stepSeconds(0.2f);
  EXPECT_TRUE(StageRig::popupOpen("PopupVictory"));
  // Two chapter-1 stages were completed in this run, each paying 100 plus 10 percent: 110 + 110 =
  // 220.
  EXPECT_EQ(gm.chapterGoldReward(), 220);
  EXPECT_EQ(gm.chapterStageIndex(), 105);
  EXPECT_EQ(GameProgress::bestCSIndex, 201) << "progress is recorded on the last stage too";
  // Eight seconds is longer than a normal move to the next stage, so the controller is shown to
  // stay on 105 even though the recorded progress is already 201.
  rig.world.stepSeconds(8);
  EXPECT_EQ(gm.chapterStageIndex(), 105);
  EXPECT_EQ(gm.gameState(), GameState::Completed);
}

// The hero changes its stars and weapon before it falls, so the test can tell the gear of the
// stage start from the gear at the moment of failure. Stars go from 5 back to 1, the bow is
// dropped, and the clock returns to 60 although more than 5 seconds had passed.
TEST_F(ControllerTest, ReviveRestoresTheStageStartGearTheBoardAndAFullCountdown) {
  GameManager& gm = playBoard(201, kBoard, 1);
  rig.world.stepSeconds(5);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return gm.heroStars() == 5; }, 1));
  ASSERT_EQ(gm.currentWeapon(), WeaponType::Bow);
  gm.onLevelFail(2);
  rig.world.stepSeconds(0.5f);
  Hero* fallen = Hero::instance;

  gm.restartStage();
  EXPECT_EQ(gm.heroStars(), 1);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword);
  EXPECT_EQ(gm.listWeapons(), std::vector<WeaponType>{WeaponType::Sword});
  EXPECT_EQ(gm.timeLeft(), 60);
  EXPECT_EQ(gm.chapterGoldReward(), 0);
  // Play resumes a little after the restart call, so the state and the new hero are checked after
  // two frames, while the gear and the clock are already right when the call returns.
  rig.world.stepFrames(2);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  EXPECT_NE(Hero::instance, fallen);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), rig.cell(1, 1)));
  ASSERT_NE(rig.world.find("Weapon W"), nullptr) << "the pickup is back";
  EXPECT_EQ(gm.numEnemies(), 1);
}

TEST_F(ControllerTest, ResetRestoresTheBoardButLeavesTheCountdownRunning) {
  GameManager& gm = playBoard(201, kBoard, 1);
  rig.world.stepSeconds(5.01f);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return gm.heroStars() == 5; }, 1));
  // Read after the pickup rather than written as a number, because the walk to the weapon also
  // takes time from the clock.
  const std::int32_t left = gm.timeLeft();
  gm.resetStage();
  EXPECT_EQ(gm.heroStars(), 1);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  EXPECT_EQ(gm.timeLeft(), left);
  EXPECT_TRUE(gm.isCountdownRunning());
  EXPECT_EQ(IngameUI::instance->iconWeaponSword->activeSelf(), true);
  // One more second takes exactly one from the clock, so the reset neither stopped the countdown
  // nor started a second one beside it.
  rig.world.stepSeconds(1);
  EXPECT_EQ(gm.timeLeft(), left - 1);
  EXPECT_NE(rig.world.find("Weapon W"), nullptr);
}

struct SwitchCase {
  std::vector<WeaponType> held;
  int switches;
  WeaponType selected;
};

// The controller fixture is already a test class, so the parameter is added through the interface
// alone. The combined parameter fixture would bring in a second test base.
class WeaponSwitchTest : public ControllerTest, public ::testing::WithParamInterface<SwitchCase> {};

// The selection wraps around the list: with sword and bow, two switches end on the sword again.
// With one weapon held the selection cannot change, yet each switch still raises its event, so
// three switches of a lone bow give three events.
TEST_P(WeaponSwitchTest, SwitchSelectsTheNextHeldWeaponAndAlwaysRaisesTheEvent) {
  GameManager& gm = playBoard(201, kBoard, 0, GetParam().held);
  for (int i = 0; i < GetParam().switches; ++i) gm.switchWeapon();
  EXPECT_EQ(gm.currentWeapon(), GetParam().selected);
  EXPECT_EQ(events.count(GameEvent::WEAPON_SWITCHED), GetParam().switches);
  EXPECT_EQ(rig.hero().heroModel->shownWeapon(), GetParam().selected) << "the hero shows the switched weapon";
}

INSTANTIATE_TEST_SUITE_P(
    Held, WeaponSwitchTest,
    ::testing::Values(SwitchCase{{WeaponType::Sword, WeaponType::Bow}, 1, WeaponType::Bow},
                      SwitchCase{{WeaponType::Sword, WeaponType::Bow}, 2, WeaponType::Sword},
                      SwitchCase{{WeaponType::Sword}, 1, WeaponType::Sword},
                      SwitchCase{{WeaponType::Bow}, 3, WeaponType::Bow}));

TEST_F(ControllerTest, AddingAWeaponAddsItOnceAndRaisesTheEventOnlyWhenTheSelectionChanges) {
  GameManager& gm = playBoard(201, kBoard, 0, {WeaponType::Sword});
  gm.addAndSelectWeapon(WeaponType::Bow);
  EXPECT_EQ(events.count(GameEvent::WEAPON_SWITCHED), 1);
  // The bow is held and selected already, so this call changes nothing and the event count stays
  // at 1.
  gm.addAndSelectWeapon(WeaponType::Bow);
  EXPECT_EQ(events.count(GameEvent::WEAPON_SWITCHED), 1);
  EXPECT_EQ(gm.listWeapons(), (std::vector<WeaponType>{WeaponType::Sword, WeaponType::Bow}));
  // The sword is already in the list, so it is selected without being added again: a second event,
  // but still two weapons.
  gm.addAndSelectWeapon(WeaponType::Sword);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword);
  EXPECT_EQ(events.count(GameEvent::WEAPON_SWITCHED), 2);
  EXPECT_EQ(gm.listWeapons().size(), 2u);
}

// Registers a bare overlay in place of the real tutorial. It needs the canvas group, since the
// fade is read from that component's alpha. The base constructor has already run, so the rig and
// its world exist here.
class TutorialTest : public ControllerTest {
 protected:
  TutorialTest() {
    rig.world.resources().registerBuilder(std::string(ResourceLoader::PATH_SWIPE_TUTORIAL), [] {
      auto overlay = engine::GameObject::createDetached("SwipeTutorial");
      overlay->addComponent<engine::CanvasGroup>();
      return overlay;
    });
  }
};

TEST_F(TutorialTest, TheFirstStageShowsTheSwipeTutorialOnceAfterASecond) {
  GameManager& gm = playBoard(101);
  rig.world.stepSeconds(0.9f);
  EXPECT_EQ(gm.swipeTutorial(), nullptr);
  rig.world.stepSeconds(0.2f);
  ASSERT_NE(gm.swipeTutorial(), nullptr);
  EXPECT_EQ(gm.swipeTutorial()->transform().parent(), CanvasGlobal::instance->globalCanvas.get());
  EXPECT_EQ(engine::Prefs::GetInt(GameManager::KEY_SWIPE_TUTORIAL, 0), 1);

  // A later visit to the same stage does not show it again.
  engine::destroy(gm.gameObject());
  rig.world.stepFrames(1);
  GameManager& again = rig.play(101);
  rig.world.stepSeconds(2);
  EXPECT_EQ(again.swipeTutorial(), nullptr);
}

TEST_F(TutorialTest, CompletingTheStageFadesTheTutorialOut) {
  GameManager& gm = playBoard(101);
  rig.world.stepSeconds(1.1f);
  // A handle tests false once its object is destroyed, so it can follow the overlay after the
  // controller has let go of it.
  engine::Handle<engine::GameObject> overlay(gm.swipeTutorial());
  ASSERT_TRUE(overlay);
  gm.onLevelComplete(2);
  // The controller gives up the overlay at once, while the object lives on until its fade is over.
  // It is half transparent at about 0.25 seconds and gone by 0.55.
  EXPECT_EQ(gm.swipeTutorial(), nullptr);
  rig.world.stepSeconds(0.25f);
  ASSERT_TRUE(overlay);
  const float alpha = overlay->getComponent<engine::CanvasGroup>()->alpha;
  EXPECT_GT(alpha, 0.05f);
  EXPECT_LT(alpha, 0.95f);
  rig.world.stepSeconds(0.3f);
  EXPECT_FALSE(overlay);
}

// The overlay hangs under the global canvas and not under the controller, so destroying the
// controller's object does not remove it through the hierarchy. The controller has to do that
// itself.
TEST_F(TutorialTest, TheControllerTakesAStillShownTutorialWithIt) {
  GameManager& gm = playBoard(101);
  rig.world.stepSeconds(1.1f);
  engine::Handle<engine::GameObject> overlay(gm.swipeTutorial());
  ASSERT_TRUE(overlay);
  engine::destroy(gm.gameObject());
  rig.world.stepFrames(2);
  EXPECT_FALSE(overlay);
}

TEST_F(ControllerTest, AMissingBoardShowsWhyInsteadOfPlaying) {
  // No board was registered for 202, so the load fails. The controller must still be usable
  // afterwards, with no board, no hero and the reason on the screen.
  GameManager& gm = rig.play(202);
  EXPECT_EQ(gm.stageMap(), nullptr);
  EXPECT_NE(gm.gameState(), GameState::Playing);
  EXPECT_EQ(StageRig::label(IngameUI::instance->textMessage), "Levels/202: not found");
  rig.world.stepSeconds(2);
  EXPECT_EQ(Hero::instance, nullptr);
}

TEST_F(ControllerTest, ARefusedBoardFileShowsTheLoadersMessage) {
  const testsupport::TempDir scratch("stage-refused");
  const std::filesystem::path root = scratch.dir();
  std::filesystem::create_directories(root / "Levels");
  {
    // The stream lives in its own block, so the file is flushed and closed before the loader reads
    // it. The duration is a word instead of a number, which makes the parser refuse the board.
    std::ofstream out(root / "Levels" / "203.board");
    out << "[board]\nduration = soon\n";
  }
  rig.world.resources().setAssetRoot(root.string());
  BoardLoader(GameScene::boardHooks()).registerWith(rig.world.resources());
  GameManager& gm = rig.play(203);
  EXPECT_EQ(gm.stageMap(), nullptr);
  const std::string shown = StageRig::label(IngameUI::instance->textMessage);
  EXPECT_NE(shown.find("Levels/203.board"), std::string::npos) << shown;
  // The label must carry the loader's own message unchanged. The error is looked up by the
  // resource path without the extension, while the text names the file with it.
  EXPECT_EQ(shown, rig.world.resources().lastError("Levels/203"));
}

}  // namespace

namespace {

class HintResetTest : public ControllerTest {
 protected:
  // Keeps the corridor's board and replaces its steps, cutting the text at the first step section.
  // The hero starts in cell 1 and the wall is in cell 5, so a move of 3 ends in cell 4 and the
  // second step leads back to 1. The enemy behind the wall keeps the stage going.
  GameManager& start() {
    // A two-step hint: move right 3 to the wall, then back.
    std::string board = corridor(" H . . . # E", kEnemy);
    board = board.substr(0, board.find("[step 1]")) +
            "[step 1]\nbefore = move right 3\nafter = move 4,1\nmarkers = 2,1 3,1 4,1\n\n"
            "[step 2]\nbefore = move left 3\nafter = move 1,1\nmarkers = 3,1 2,1 1,1\n";
    return playBoard(201, board, 1);
  }
};

// The hint follows the hero's real moves: when the first planned move has come to rest, the step
// index goes from 0 to 1.
TEST_F(HintResetTest, TheHeroesActionsAdvanceTheHintStepByStep) {
  start();
  HintController& hint = *HintController::instance;
  hint.startHint();
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 2));
  EXPECT_EQ(hint.currentStepIndex, 1);
}

TEST_F(HintResetTest, ShowHintRebuildsTheBoardAndStartsItsHint) {
  GameManager& gm = start();
  // Moves the hero away from its start first, so that its return to cell 1 proves the board was
  // rebuilt and not just the hint begun.
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 2));
  HintController* old = HintController::instance;
  gm.showHint();
  ASSERT_NE(HintController::instance, old);
  EXPECT_TRUE(HintController::instance->isHintShowing);
  EXPECT_EQ(HintController::instance->currentStepIndex, 0);
  rig.world.stepFrames(1);
  EXPECT_TRUE(engine::nearlyEqual(rig.hero().transform().position(), rig.cell(1, 1)));
}

TEST_F(HintResetTest, AResetDuringAHintStartsItAgainFromItsFirstStep) {
  GameManager& gm = start();
  HintController::instance->startHint();
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 2));
  // Makes sure the hint has advanced before the reset. Otherwise an index of 0 afterwards would
  // prove nothing.
  ASSERT_EQ(HintController::instance->currentStepIndex, 1);
  gm.resetStage();
  EXPECT_TRUE(HintController::instance->isHintShowing);
  EXPECT_EQ(HintController::instance->currentStepIndex, 0);
}

// The counterpart of the previous test: a reset carries on a hint that was showing, but must not
// start one by itself.
TEST_F(HintResetTest, AResetWithoutAHintLeavesTheNewHintIdle) {
  GameManager& gm = start();
  gm.resetStage();
  EXPECT_FALSE(HintController::instance->isHintShowing);
}

}  // namespace
