// The stand-ins that stage play calls until the interface work completes them: the gold wallet,
// the gold counter and its registry, the global canvas's popups and toasts, the scene switch, the
// heads-up display and the weapon icon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiFactory.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/scenes/SceneHelper.h"
#include "stage/StageMap.h"
#include "stage/WeaponIcon.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/StageUiTemplates.h"
#include "stage_ui/UIGoldDirector.h"
#include "support/LogCapture.h"
#include "support/SoundWorld.h"
#include "support/StageRig.h"

namespace {

using soundtest::playing;

// Only the chapter counts, not the stage: 101 and 108 both give 100. The cases fit 50 * (chapter +
// 1), so 305 is chapter 3 and gives 200, and 710 is chapter 7 and gives 400.
TEST(GoldHelperStandIn, TheBaseGoldOfAStageFollowsItsChapter) {
  const std::vector<std::pair<int, int>> cases = {{101, 100}, {108, 100}, {305, 200}, {605, 350}, {710, 400}};
  for (const auto& [index, gold] : cases) EXPECT_EQ(GoldHelper::calculateRewards(index), gold) << index;
}

// update() takes a change, not a new balance: 0 + 250 - 100 = 150. A change of zero must not even
// create the key. The reads use -1 as the default, so a missing key can't pass for a balance.
TEST(GoldHelperStandIn, AChangeIsStoredAtOnceAndZeroWritesNothing) {
  engine::World world;
  GameSetting::soundFx = 1;
  GoldHelper::initGolds();
  GoldHelper::update(0);
  EXPECT_FALSE(engine::Prefs::HasKey(GoldHelper::KEY_GOLDS));
  GoldHelper::update(250);
  GoldHelper::update(-100);
  EXPECT_EQ(GoldHelper::gold(), 150);
  EXPECT_EQ(engine::Prefs::GetInt(GoldHelper::KEY_GOLDS, -1), 150);
}

// The change is added to the stored 500. Had initGolds() not read it, the first write would
// replace the player's balance with 10.
TEST(GoldHelperStandIn, TheStoredBalanceIsReadBeforeTheFirstChange) {
  engine::World world;
  engine::Prefs::SetInt(GoldHelper::KEY_GOLDS, 500);
  GoldHelper::initGolds();
  GoldHelper::update(10);
  EXPECT_EQ(engine::Prefs::GetInt(GoldHelper::KEY_GOLDS, -1), 510);
}

// The balance is stored and loaded before any counter exists, so a new counter has 1,234 to show
// as soon as it is enabled.
class CounterTest : public ::testing::Test {
 protected:
  CounterTest() {
    engine::Prefs::SetInt(GoldHelper::KEY_GOLDS, 1234);
    GoldHelper::initGolds();
    canvas = &engine::UiFactory::createCanvas(sw.world, "Canvas");
  }
  // The label is added before the director on the same object. Nothing here assigns textValue, yet
  // the tests read it at once, so the director must find its label as it is added.
  UIGoldDirector& counter(const std::string& name) {
    engine::GameObject& go = engine::UiFactory::createObject(canvas->transform(), name);
    go.addComponent<engine::Label>();
    return go.addComponent<UIGoldDirector>();
  }
  soundtest::SoundWorld sw;
  engine::Canvas* canvas = nullptr;
};

// The counters behave like a stack: the newest enabled one is the instance, and when it goes the
// one before it takes over. Deactivating the object and disabling the component both remove a
// counter, with no frame in between, and with none left the instance is null.
TEST_F(CounterTest, TheLastEnabledCounterIsTheInstanceAndShowsTheBalance) {
  UIGoldDirector& home = counter("Home counter");
  EXPECT_EQ(home.textValue->text, "1,234");
  UIGoldDirector& popup = counter("Popup counter");
  EXPECT_EQ(UIGoldDirector::instance(), &popup);
  popup.gameObject().setActive(false);
  EXPECT_EQ(UIGoldDirector::instance(), &home);
  home.setEnabled(false);
  EXPECT_EQ(UIGoldDirector::instance(), nullptr);
}

// The effect only shows a gain and does not credit it. The wallet already holds 1,234 + 1,000 =
// 2,234 when it starts, so the counter goes back to the balance minus the amount and counts up
// from there.
TEST_F(CounterTest, TheCollectEffectCountsUpFromTheOldBalanceAndRefreshesEveryCounter) {
  SoundManager& service = soundtest::makeService(sw.world, 1);
  service.resourceCollectFlying = soundtest::tone("coins");
  UIGoldDirector& other = counter("Other counter");
  UIGoldDirector& top = counter("Top counter");
  GoldHelper::update(1000);  // credited first, as every caller does
  int done = 0;
  top.showCollectingFx({0, 0, 0}, 1000, [&] { ++done; });

  EXPECT_EQ(playing(*service.soundSources[0]), std::vector<std::string>{"coins"});
  EXPECT_EQ(top.textValue->text, "1,234");
  sw.world.stepFrames(58);  // the count waits for the flight
  EXPECT_EQ(top.textValue->text, "1,234");
  // Frame 98 falls inside the count, so the text is neither the old nor the new balance. By frame
  // 138 the count has ended and the callback has run exactly once.
  sw.world.stepFrames(40);
  EXPECT_NE(top.textValue->text, "1,234");
  EXPECT_NE(top.textValue->text, "2,234");
  EXPECT_EQ(done, 0);
  sw.world.stepFrames(40);
  EXPECT_EQ(top.textValue->text, "2,234");
  EXPECT_EQ(done, 1);
  other.refresh();
  EXPECT_EQ(other.textValue->text, "2,234");
}

// The templates are registered in the constructor, so they are in place before a test creates the
// canvas and opens popups from it.
class CanvasGlobalTest : public ::testing::Test {
 protected:
  CanvasGlobalTest() { StageUiTemplates::registerWith(world.resources()); }
  testsupport::LogCapture quiet;
  engine::World world;
};

// Uniqueness is kept in two ways: create() returns the canvas that already exists, and a copy made
// by instantiating it is destroyed within a frame, leaving instance on the first.
TEST_F(CanvasGlobalTest, OnlyTheFirstGlobalCanvasLives) {
  CanvasGlobal& first = CanvasGlobal::create(world);
  EXPECT_EQ(&CanvasGlobal::create(world), &first);
  // A handle reads null once its object has been destroyed, where a plain pointer would be left
  // dangling.
  engine::Handle<engine::GameObject> copy(&world.instantiate(first.gameObject()));
  world.stepFrames(1);
  EXPECT_EQ(CanvasGlobal::instance, &first);
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_FALSE(first.groupSceneTransition->gameObject().activeSelf());
  EXPECT_FALSE(first.goldToast->gameObject().activeSelf());
}

// GOCache keeps each popup under its name. Deactivating the object stands for a closed popup, and
// showing it again must wake that same object and not build a second one.
TEST_F(CanvasGlobalTest, APopupOpensUnderTheGlobalCanvasOnceAndIsReused) {
  CanvasGlobal& canvas = CanvasGlobal::create(world);
  canvas.showPopupFailure();
  engine::GameObject* popup = canvas.GOCache.at("PopupFailure").get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->activeInHierarchy());
  EXPECT_EQ(popup->transform().parent(), canvas.globalCanvas.get());
  popup->setActive(false);
  canvas.showPopupFailure();
  EXPECT_EQ(canvas.GOCache.at("PopupFailure").get(), popup);
  EXPECT_TRUE(popup->activeInHierarchy());
}

TEST_F(CanvasGlobalTest, APopupWithATemplateOpensThatTemplate) {
  // The path is "Popups/" followed by the name used in GOCache. The builder has to be registered
  // before the popup is first shown, and the child it adds is what identifies this template
  // afterwards.
  world.resources().registerBuilder("Popups/PopupVictory", [] {
    auto root = engine::GameObject::createDetached("Victory from its template");
    root->createChild("Next chapter");
    return root;
  });
  CanvasGlobal& canvas = CanvasGlobal::create(world);
  canvas.showPopupVictory();
  engine::GameObject* popup = canvas.GOCache.at("PopupVictory").get();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->transform().find("Next chapter"), nullptr);
}

// The toast is active from the first moment but starts at alpha 0. At 1.0 s it is in its fully
// shown part, between 0.5 and 2.0 s, and at 2.5 s it is past its end at 2.3 s.
TEST_F(CanvasGlobalTest, TheGoldToastShowsTheGainThenFadesAway) {
  CanvasGlobal& canvas = CanvasGlobal::create(world);
  canvas.showGoldToast(1234);
  EXPECT_EQ(canvas.goldToastText->text, "+1,234");
  EXPECT_TRUE(canvas.goldToast->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(canvas.goldToast->canvasGroup->alpha, 0.0f);
  world.stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(canvas.goldToast->canvasGroup->alpha, 1.0f);
  world.stepSeconds(1.5f);  // 0.5 in + 1.5 shown + 0.3 out
  EXPECT_FALSE(canvas.goldToast->gameObject().activeSelf());
}

// With the same 0.5 s and 0.3 s fades, the first toast would end at 2.3 s. The second starts at
// 1.0 s and ends at 3.3 s, so it is still up at 3.1 s and gone at 3.4 s. The first toast's pending
// hide must be dropped, or it would take the second one down early.
TEST_F(CanvasGlobalTest, ANewToastReplacesTheOneOnShowAndFadesInAgain) {
  CanvasGlobal& canvas = CanvasGlobal::create(world);
  canvas.showToast("Not enough gold", 1.5f);
  world.stepSeconds(1.0f);
  ASSERT_FLOAT_EQ(canvas.toast->canvasGroup->alpha, 1.0f);
  canvas.showToast("Not enough diamonds", 1.5f);
  EXPECT_EQ(canvas.toastText->text, "Not enough diamonds");
  EXPECT_FLOAT_EQ(canvas.toast->canvasGroup->alpha, 0.0f);
  world.stepSeconds(2.1f);  // the first toast would be gone by now
  EXPECT_TRUE(canvas.toast->gameObject().activeSelf());
  world.stepSeconds(0.3f);
  EXPECT_FALSE(canvas.toast->gameObject().activeSelf());
}

// The times run in order: 0.5 s to cover, 1.0 s held, the switch at about 1.5 s, then 0.3 s to
// uncover. The samples fall at 0.25 s (half covered), 1.45 s (covered, old scene still there),
// 1.85 s (new scene) and 2.25 s (cover off).
TEST_F(CanvasGlobalTest, ASceneSwitchRunsBehindTheCover) {
  CanvasGlobal& canvas = CanvasGlobal::create(world);
  world.scenes().registerScene("Old", [](engine::World& w) { w.createObject("Old thing"); });
  world.scenes().registerScene("New", [](engine::World& w) { w.createObject("New thing"); });
  world.scenes().loadScene("Old");
  bool oldThingAtSwitch = false;
  // The callback looks for the old object itself, which shows that it runs before the old scene is
  // torn down.
  SceneHelper::performSceneTransition("New", 0.5f, 1.0f, 0.3f,
                                      [&] { oldThingAtSwitch = world.find("Old thing"); });

  engine::CanvasGroup& cover = *canvas.groupSceneTransition;
  EXPECT_TRUE(cover.gameObject().activeSelf());
  world.stepSeconds(0.25f);
  EXPECT_GT(cover.alpha, 0.3f);
  EXPECT_LT(cover.alpha, 0.7f);
  world.stepSeconds(1.2f);
  EXPECT_FLOAT_EQ(cover.alpha, 1.0f);
  EXPECT_NE(world.find("Old thing"), nullptr);
  world.stepSeconds(0.4f);
  EXPECT_TRUE(oldThingAtSwitch);
  EXPECT_EQ(world.find("Old thing"), nullptr);
  EXPECT_NE(world.find("New thing"), nullptr);
  // The global canvas has to outlive the scene change, as it carries the cover that is still
  // fading out.
  EXPECT_EQ(CanvasGlobal::instance, &canvas);
  world.stepSeconds(0.4f);
  EXPECT_FALSE(cover.gameObject().activeSelf());
}

// With no canvas there is no cover to wait for, so the durations are ignored: the callback and the
// scene load are both done when the call returns, without a single frame.
TEST(SceneHelperStandIn, WithoutAGlobalCanvasTheSceneChangesAtOnce) {
  engine::World world;
  world.scenes().registerScene("New", [](engine::World& w) { w.createObject("New thing"); });
  int switched = 0;
  SceneHelper::performSceneTransition("New", 0.5f, 1, 0.3f, [&] { ++switched; });
  EXPECT_EQ(switched, 1);
  EXPECT_NE(world.find("New thing"), nullptr);
}

// The rig is used without withInterface(), so each test creates just the display or icon it needs,
// and does so before play() so that the stage has something to write to.
class HudTest : public ::testing::Test {
 protected:
  // A hero with two open cells to its right and no enemy. Moving right 2 from column 1 passes
  // columns 2 and 3, which are the two markers in row 1.
  static constexpr const char* kBoard =
      "[board]\nduration = 60\nbackgroundColor = #314D79\n\n[grid]\n+ + + +\n H . .\n+ + + +\n\n"
      "[hero H]\nfacing = right\n\n[step 1]\nbefore = move right 2\nmarkers = 2,1 3,1\n";
  testsupport::LogCapture quiet;
  stagetest::StageRig rig;
};

// The first weapon in the list is the one in hand at the start, and the badge shows how many are
// held, here 2. Switching must turn one icon off as it turns the other on.
TEST_F(HudTest, TheDisplayShowsWhatTheStageControllerWrites) {
  IngameUI& ui = IngameUI::create(rig.world);
  rig.addBoard(203, kBoard);
  GameManager& manager = rig.play(203, 0, {WeaponType::Sword, WeaponType::Bow});
  EXPECT_EQ(IngameUI::instance, &ui);
  EXPECT_EQ(ui.textChapter->text, "Chapter 2-3");
  EXPECT_EQ(ui.textTimeLeft->text, std::to_string(manager.timeLeft()));
  EXPECT_TRUE(ui.iconWeaponSword->activeSelf());
  EXPECT_FALSE(ui.iconWeaponBow->activeSelf());
  EXPECT_EQ(ui.textNotiWeapon->text, "2");
  manager.switchWeapon();
  EXPECT_TRUE(ui.iconWeaponBow->activeSelf());
  EXPECT_FALSE(ui.iconWeaponSword->activeSelf());
  ui.setMessage("Swipe right");
  EXPECT_EQ(ui.textMessage->text, "Swipe right");
}

// At 60 frames a second, 58 frames stop just short of the second and 62 are just past it. No stage
// has been started, so the callback does not depend on one.
TEST_F(HudTest, TheProgressFillCallsBackAfterOneSecond) {
  IngameUI& ui = IngameUI::create(rig.world);
  int called = 0;
  ui.fillProgressBar(102, [&] { ++called; });
  rig.world.stepFrames(58);
  EXPECT_EQ(called, 0);
  rig.world.stepFrames(4);
  EXPECT_EQ(called, 1);
}

TEST_F(HudTest, TheWeaponIconFollowsTheHeroAndShowsTheAskedWeapon) {
  WeaponIcon& icon = WeaponIcon::create(rig.world);
  rig.addBoard(101, kBoard);
  rig.play(101);
  EXPECT_EQ(WeaponIcon::instance, &icon);
  // The icon takes the hero's position during a frame, so one has to pass before the two are
  // compared.
  rig.world.stepFrames(1);
  EXPECT_TRUE(StageMap::isSamePoint(icon.transform().position(), rig.hero().transform().position()));
  icon.switchToWeapon(WeaponType::Bow);
  EXPECT_TRUE(icon.iconBow->activeSelf());
  EXPECT_FALSE(icon.iconSword->activeSelf());
  icon.switchToWeapon(WeaponType::Sword);
  EXPECT_FALSE(icon.iconBow->activeSelf());
  EXPECT_TRUE(icon.iconSword->activeSelf());
  // hide() turns both icons off, whichever weapon was showing.
  icon.hide();
  EXPECT_FALSE(icon.iconBow->activeSelf());
  EXPECT_FALSE(icon.iconSword->activeSelf());
}

}  // namespace
