// The heads-up display during play: what it shows, its buttons acting only while a stage is played,
// the keyboard shortcuts and their key caps, the pause on losing the window's focus, the chapter
// banner and the countdown's last seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageUiSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "hints/HintController.h"
#include "progress/wallets/HintHelper.h"
#include "stage/StageMap.h"
#include "stage_ui/ChapterIntro.h"
#include "stage_ui/HudLook.h"
#include "stage_ui/PopupBuyHint.h"
#include "stage_ui/PopupPause.h"
#include "stage_ui/SwipeTutorial.h"
#include "support/LogCapture.h"
#include "support/StageRig.h"

namespace {

using stagetest::corridor;
using stagetest::EventLog;
using stagetest::StageRig;
using stageuitest::isOpen;
using stageuitest::popup;
using stageuitest::pressKey;
using stageuitest::tap;

// Every test plays this one corridor. The hero can be swiped to the right from its start, which
// the two reset tests need, and its hint begins with that same move, which the swipe tutorial test
// reads.
const std::string kBoard = corridor(" H . . . #");

class StageHudTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the rig already exists here. The wallets are
  // reset before the interface is added, so no balance left by an earlier test can reach its
  // badges.
  StageHudTest() {
    stageuitest::freshWallets();
    rig.withInterface();
  }
  // A destructor's body runs before the members are destroyed, so the wallets are reset while the
  // rig is still alive.
  ~StageHudTest() override { stageuitest::freshWallets(); }
  // Registers the board under the index before playing it. The index carries chapter and stage:
  // 203 is shown as "Chapter 2-3", and 301 gives the banner "Chapter 3".
  GameManager& play(std::int32_t index = 101, std::vector<WeaponType> weapons = {WeaponType::Sword}) {
    rig.addBoard(index, kBoard);
    return rig.play(index, 0, std::move(weapons));
  }
  // Dereferences the current instance unchecked, so it may be called only while an interface
  // exists.
  IngameUI& ui() const { return *IngameUI::instance; }
  // Returns a copy, so a start position kept by a test does not change when the hero moves.
  engine::Vec3 heroPosition() const { return rig.hero().transform().position(); }

  // Declared first, so it is built before the rig and destroyed after it, and spans the rig's
  // setup and teardown.
  testsupport::LogCapture quiet;
  StageRig rig;
  EventLog events;
};

TEST_F(StageHudTest, TheDisplayShowsTheStageTheTimeTheBadgesAndTheMessage) {
  HintHelper::update(3);
  play(203, {WeaponType::Sword, WeaponType::Bow});
  EXPECT_EQ(StageRig::label(ui().textChapter), "Chapter 2-3");
  EXPECT_EQ(StageRig::label(ui().textTimeLeft), "60");
  EXPECT_EQ(StageRig::label(ui().textNotiWeapon), "2");
  EXPECT_EQ(StageRig::label(ui().textNotiHint), "3");
  EXPECT_TRUE(ui().iconWeaponSword->activeSelf());
  EXPECT_FALSE(ui().iconWeaponBow->activeSelf());
  EXPECT_FALSE(ui().messagePlate->activeSelf()) << "no message, no plate";
  ui().setMessage("Mind the gap");
  rig.world.stepFrames(1);
  EXPECT_TRUE(ui().messagePlate->activeSelf());
  EXPECT_EQ(StageRig::label(ui().textMessage), "Mind the gap");
}

TEST_F(StageHudTest, TheWeaponButtonCyclesTheHeldWeaponsAndKeepsASingleOne) {
  GameManager& gm = play(101, {WeaponType::Sword});
  tap(rig.world, ui().buttonWeapon);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword);
  EXPECT_TRUE(ui().iconWeaponSword->activeSelf());
  EXPECT_EQ(events.count(GameEvent::WEAPON_SWITCHED), 1) << "the switch is still announced";

  // The bow becomes both the second weapon and the current one, so the next tap has to wrap round
  // from the last held weapon to the sword.
  gm.addAndSelectWeapon(WeaponType::Bow);
  EXPECT_TRUE(ui().iconWeaponBow->activeSelf());
  EXPECT_EQ(StageRig::label(ui().textNotiWeapon), "2");
  tap(rig.world, ui().buttonWeapon);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword);
  EXPECT_TRUE(ui().iconWeaponSword->activeSelf());
  EXPECT_FALSE(ui().iconWeaponBow->activeSelf());
}

TEST_F(StageHudTest, TheResetButtonStartsTheStageOverWhileTheCountdownRunsOn) {
  GameManager& gm = play();
  const engine::Vec3 start = heroPosition();
  // Gives the countdown time to leave its starting value. If it still stood there, a reset that
  // wrongly restarted it would pass the equality check below.
  rig.world.stepSeconds(2.1f);
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 3));
  // Proves that the swipe moved the hero; otherwise the comparison with the start after the reset
  // would hold even if the button did nothing.
  ASSERT_FALSE(StageMap::isSamePoint(heroPosition(), start));
  const std::int32_t left = gm.timeLeft();
  tap(rig.world, ui().buttonReset);
  // Kept to two frames because timeLeft counts whole seconds while the countdown runs on; a longer
  // wait would lower it and break the comparison with left.
  rig.world.stepFrames(2);
  EXPECT_TRUE(StageMap::isSamePoint(heroPosition(), start));
  EXPECT_EQ(gm.timeLeft(), left);
  EXPECT_TRUE(gm.isPlaying());
  EXPECT_TRUE(gm.isCountdownRunning());
}

TEST_F(StageHudTest, TheButtonsDoNothingUnlessAStageIsPlayed) {
  // One hint and a second weapon are held so that a click that got through would leave a trace: a
  // spent hint or a changed weapon.
  HintHelper::update(1);
  GameManager& gm = play(101, {WeaponType::Sword, WeaponType::Bow});
  gm.pauseGame();
  // The handlers are called directly instead of tapped, so it is their own check of the game state
  // that is tested, not whether a tap can reach the button.
  ui().onClickButtonWeapon();
  ui().onClickButtonHint();
  ui().onClickButtonReset();
  ui().onClickButtonPause();
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword);
  EXPECT_EQ(HintHelper::hints(), 1);
  EXPECT_FALSE(HintController::instance->isHintShowing);
  EXPECT_FALSE(isOpen(PopupPause::CLASS_NAME));
  // Failed is the second state that is not playing. The pause button must neither open its popup
  // nor replace Failed with Paused.
  gm.onLevelFail(10);
  ui().onClickButtonPause();
  EXPECT_FALSE(isOpen(PopupPause::CLASS_NAME));
  EXPECT_EQ(gm.gameState(), GameState::Failed);
}

TEST_F(StageHudTest, KeyboardShortcutsPressTheButtonsAndShowThemselvesOnceAKeyIsSeen) {
  GameManager& gm = play(101, {WeaponType::Sword, WeaponType::Bow});
  for (const auto& cap : ui().keyCaps) EXPECT_FALSE(cap->activeSelf());
  pressKey(rig.world, engine::Key::Tab);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Bow);
  for (const auto& cap : ui().keyCaps) EXPECT_TRUE(cap->activeSelf());
  // Q cycles the weapons just as Tab does, so the two presses go from sword to bow and back.
  pressKey(rig.world, engine::Key::Q);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword);

  pressKey(rig.world, engine::Key::H);
  ASSERT_TRUE(isOpen(PopupBuyHint::CLASS_NAME)) << "no hint held: the popup offers one";
  pressKey(rig.world, engine::Key::Q);
  EXPECT_EQ(gm.currentWeapon(), WeaponType::Sword) << "the keys wait while a popup is open";
  stageuitest::pressBack(rig.world);
  // A popup with an animator takes half a second to close, so 0.6 s is enough for it to be gone
  // before the next key is tried.
  rig.world.stepSeconds(0.6f);
  ASSERT_FALSE(isOpen(PopupBuyHint::CLASS_NAME));

  pressKey(rig.world, engine::Key::Space);
  EXPECT_TRUE(isOpen(PopupPause::CLASS_NAME));
  EXPECT_EQ(gm.gameState(), GameState::Paused);
  // Time passes with no new key, so a Space press still taking effect in the pause popup would
  // show up as a return to Playing.
  rig.world.stepSeconds(0.3f);
  EXPECT_EQ(gm.gameState(), GameState::Paused) << "the key that paused does not also continue";
  pressKey(rig.world, engine::Key::P);
  rig.world.stepSeconds(0.6f);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  EXPECT_FALSE(isOpen(PopupPause::CLASS_NAME));
}

TEST_F(StageHudTest, TheResetKeyStartsTheStageOver) {
  play();
  const engine::Vec3 start = heroPosition();
  rig.swipe(MovingDirection::Right);
  ASSERT_TRUE(rig.stepUntil([&] { return rig.hero().heroState == HeroState::Idle; }, 3));
  pressKey(rig.world, engine::Key::R);
  rig.world.stepFrames(1);
  EXPECT_TRUE(StageMap::isSamePoint(heroPosition(), start));
}

TEST_F(StageHudTest, LosingTheWindowsFocusPausesAsThePauseButtonDoes) {
  GameManager& gm = play();
  ui().onApplicationFocus(false);
  EXPECT_TRUE(isOpen(PopupPause::CLASS_NAME));
  EXPECT_EQ(gm.gameState(), GameState::Paused);
  EXPECT_EQ(events.count(GameEvent::LEVEL_PAUSE), 1);
  // Regaining the focus does not continue the game, so the second loss finds it still paused and
  // must not announce another pause.
  ui().onApplicationFocus(true);
  ui().onApplicationFocus(false);  // already paused: nothing more
  EXPECT_EQ(events.count(GameEvent::LEVEL_PAUSE), 1);
  EXPECT_EQ(gm.gameState(), GameState::Paused);
}

TEST_F(StageHudTest, TheChapterBannerReadsTheChapterAndRemovesItselfAfterTwoAndAHalfSeconds) {
  play(301);
  ChapterIntro* banner = CanvasGlobal::instance->gameObject().getComponentInChildren<ChapterIntro>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->transform().parent(), CanvasGlobal::instance->globalCanvas.get());
  EXPECT_EQ(StageRig::label(banner->textChapter), "Chapter 3");
  // The banner destroys itself, which leaves the raw pointer dangling. The handle turns false
  // instead, so it is checked before the pointer is used again and tells at the end that the
  // banner is gone.
  engine::Handle<ChapterIntro> handle(banner);
  rig.world.stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(banner->group->alpha, 1.0f);
  rig.world.stepSeconds(1.6f);  // 1.9 s after the start (two frames ran before)
  EXPECT_FLOAT_EQ(banner->group->alpha, 1.0f);
  // About 2.3 s after the start the banner is fading but still there; the further 0.3 s below
  // makes 2.6 s and passes its end at 2.5 s.
  rig.world.stepSeconds(0.4f);
  ASSERT_TRUE(handle);
  EXPECT_LT(banner->group->alpha, 1.0f);
  rig.world.stepSeconds(0.3f);
  EXPECT_FALSE(handle);
}

TEST_F(StageHudTest, TheLastTenSecondsOfTheCountdownShowInRed) {
  play();
  ui().setTimeLeft(11);
  EXPECT_EQ(ui().textTimeLeft->color, HudLook::TIME_NORMAL);
  // Ten itself already counts as low, so 11 and 10 are the values on either side of the colour
  // change.
  ui().setTimeLeft(10);
  EXPECT_EQ(ui().textTimeLeft->color, HudLook::TIME_LOW);
  EXPECT_EQ(StageRig::label(ui().textTimeLeft), "10");
}

TEST_F(StageHudTest, TheInterfaceCameraMapsAScreenPointOntoTheDisplay) {
  play();
  rig.world.stepFrames(1);
  ASSERT_TRUE(ui().cameraUI);
  // The display's world units match screen pixels one to one, so x 300 and y 700 must come back
  // unchanged within the tolerance.
  const engine::Vec3 p = ui().cameraUI->screenToWorldPoint({300, 700, 10});
  EXPECT_NEAR(p.x, 300, 0.01f);
  EXPECT_NEAR(p.y, 700, 0.01f);
  EXPECT_EQ(engine::Camera::main(), rig.container->getComponentInChildren<engine::Camera>())
      << "the interface camera never becomes the main one";
}

}  // namespace

namespace {

// waysToShow is static and follows the stage being played, so the first call has to come before
// play. Afterwards a single way is left, with direction (1, 0), which is to the right.
TEST_F(StageHudTest, TheSwipeTutorialShowsOnlyTheFirstMoveOfTheStagesHint) {
  // Without a board the tutorial has no hint to follow and shows every way in turn.
  EXPECT_EQ(SwipeTutorial::waysToShow().size(), 4u);
  play();  // the corridor's hint starts with a move to the right
  const std::vector<SwipeTutorial::Way> ways = SwipeTutorial::waysToShow();
  ASSERT_EQ(ways.size(), 1u);
  EXPECT_EQ(ways[0].direction.x, 1.0f);
  EXPECT_EQ(ways[0].direction.y, 0.0f);
}

}  // namespace
