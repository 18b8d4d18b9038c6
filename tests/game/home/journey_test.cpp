// A player's way round the game, headless and from a fresh data folder, through the interface only:
// the loader opens Home on the world page, Play starts chapter 1, which is won through its hints,
// the victory popup goes home, where chapter 2 waits with the reward badge; the chapter reward is
// claimed and paid, the volumes are changed, and a restart finds all of it again. After the last
// chapter, Play answers that the next one is coming soon and a restart opens Home.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HomeSupport.h"
#include "board/BoardParser.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/FakeLocalClock.h"
#include "hints/HintController.h"
#include "home/ILvShopGoldFree.h"
#include "home/PageViewSetting.h"
#include "home/PageViewShop.h"
#include "home/PageViewWorld.h"
#include "home/PopupOpenChest.h"
#include "home/PopupProgressionReward.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/ProgressionRewardHelper.h"
#include "progress/TimedRewardHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/popups/DialogTemplates.h"
#include "shell/scenes/SceneHelper.h"
#include "shell/sound/GameSetting.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/PopupFailure.h"
#include "stage_ui/PopupPause.h"
#include "stage_ui/PopupVictory.h"

namespace {

using stageuitest::isOpen;
using stageuitest::tap;

// Each swipe starts here and ends 300 units away along one axis, so Right runs from (540, 960) to
// (840, 960).
constexpr engine::Vec2 kCentre{540, 960};
constexpr float kDrag = 300;

// Each test gets its own world. The helpers use ASSERT, which returns only from the helper itself,
// so callers look at HasFatalFailure() before going on; without that a test would tap on through a
// scene that never came.
class JourneyTest : public ::testing::Test {
 protected:
  static GameManager& gm() { return *GameManager::instance; }
  static PageViewWorld& worldPage() { return *PageViewWorld::instance; }

  // Press, move and release each get a frame of their own, so the game meets them one after
  // another. The y axis grows upward: Up ends at (540, 1260), Down at (540, 660).
  void swipe(BoardData::Direction d) {
    engine::Vec2 to = kCentre;
    if (d == BoardData::Direction::Up) to.y += kDrag;
    if (d == BoardData::Direction::Down) to.y -= kDrag;
    if (d == BoardData::Direction::Right) to.x += kDrag;
    if (d == BoardData::Direction::Left) to.x -= kDrag;
    home.world->input().injectPointerDown(kCentre);
    home.world->stepFrames(1);
    home.world->input().injectPointerMove(to);
    home.world->stepFrames(1);
    home.world->input().injectPointerUp(to);
    home.world->stepFrames(1);
  }
  // Plays the board on screen by the hint stored in its file.
  void playByHint() {
    // The index is chapter * 100 + stage, so stage 3 of chapter 1 reads Levels/103.board.
    const std::int32_t index = gm().chapterStageIndex();
    // Names the stage in each failure raised below, which would otherwise look alike for all the
    // stages of a chapter.
    SCOPED_TRACE("stage " + std::to_string(index));
    const std::string path = "Levels/" + std::to_string(index) + ".board";
    const std::optional<std::string> text = home.world->resources().readText(path);
    ASSERT_TRUE(text) << path;
    BoardParseResult parsed = BoardParser::parse(*text, path);
    ASSERT_TRUE(parsed) << parsed.error;
    // Refers into parsed, which therefore has to live as long as the loop over the steps.
    const BoardData& board = *parsed.board;
    for (std::size_t i = 0; i < board.hintSteps.size(); ++i) {
      const BoardData::HintStep& step = board.hintSteps[i];
      const bool bow = step.action == BoardData::HintAction::AttackBow;
      const bool sword = step.action == BoardData::HintAction::AttackSword;
      // One tap moves to another weapon, so the button is tapped until the wanted one is in hand,
      // at most once per weapon in the list. A step that is neither a bow nor a sword attack taps
      // nothing.
      for (std::size_t k = 0; k < gm().listWeapons().size(); ++k)
        if ((bow && gm().currentWeapon() != WeaponType::Bow) ||
            (sword && gm().currentWeapon() != WeaponType::Sword))
          tap(*home.world, IngameUI::instance->buttonWeapon);
      swipe(step.forward);
      // The winning step may end the stage before the hero is idle again, so the end of play also
      // finishes the wait. Without the wait the next swipe would meet a hero still moving.
      ASSERT_TRUE(
          home.stepUntil([] { return Hero::instance->heroState == HeroState::Idle || !gm().isPlaying(); }, 6))
          << "step " << i + 1;
      home.world->stepSeconds(1.1f);
    }
    // Running out of hint steps is not enough: the stage has to be won by the end of the pause
    // after the last one.
    ASSERT_EQ(gm().gameState(), GameState::Completed);
  }
  // Plays the selected chapter from its first stage to the victory popup.
  void playChapter() {
    // Both values are read before the first stage, because winning the chapter moves the selection
    // on to the next one while this loop still has to count in the old one.
    const std::int32_t chapter = GameProgress::selectedChapter;
    const std::int32_t stages = GameProgress::getTotalStages(chapter);
    for (std::int32_t stage = 1; stage <= stages; ++stage) {
      // Chapter 6, stage 3 gives 603, the same numbering that chapterStageIndex() uses.
      const std::int32_t index = chapter * 100 + stage;
      // No tap leads from one stage to the next, so the wait is for the game to bring it.
      // Comparing the index keeps the stage just won from being taken for the new one, and the
      // instance is tested first because gm() dereferences it.
      ASSERT_TRUE(home.stepUntil(
          [&] {
            return GameManager::instance && gm().chapterStageIndex() == index && gm().isPlaying() &&
                   !SceneHelper::isSwitching();
          },
          10))
          << "stage " << index << " starts";
      playByHint();
      // A stage that was not won would leave the next wait to run into its limit and hide the real
      // failure.
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(home.stepUntil([] { return isOpen(PopupVictory::CLASS_NAME); }, 8));
    // Gives the popup time to finish appearing, since the callers tap its buttons next.
    home.world->stepSeconds(3);
  }
  // Needs the victory popup on screen. The scene's name alone does not end the wait, because
  // worldPage() dereferences the page's instance, which has to exist as well.
  void toHomeFromVictory() {
    tap(*home.world, stageuitest::popup<PopupVictory>()->buttonHome);
    ASSERT_TRUE(
        home.stepUntil([&] { return home.scene() == HomeScene::NAME && PageViewWorld::instance; }, 4));
    home.world->stepSeconds(1);
  }
  // Only the loading scene is loaded here; the switch to Home has to come from the game itself.
  void startFromLoader() {
    home.load(LoadingScene::NAME);
    ASSERT_TRUE(
        home.stepUntil([&] { return home.scene() == HomeScene::NAME && PageViewWorld::instance; }, 3));
    home.world->stepSeconds(0.7f);
  }
  bool chestBadge() { return worldPage().iconNotiProgressionChest->activeSelf(); }
  // The page number is the index of its tab in the bar; 1 is the world page.
  bool tabBadge(int page) {
    return MainUIPanel::instance->scrollBarItems[static_cast<std::size_t>(page)]
        ->iconNotification->activeSelf();
  }
  // A tap on the slider's track at `share` of its length.
  void tapSlider(engine::Slider& slider, float share) {
    // The track is found two parents above the fill, whose own width would change with the value.
    // On a track from x = 200 to x = 700 a share of 0.3 taps at 350, halfway up its height.
    const auto* track = slider.fillRect->parentRect()->parentRect();
    const auto corners = track->worldCorners();
    const engine::Vec2 at{corners[0].x + (corners[2].x - corners[0].x) * share,
                          (corners[0].y + corners[2].y) * 0.5f};
    stageuitest::tapAt(*home.world, at);
  }

  // Declared before the world, so it is built first and destroyed last and covers the world's
  // start and its teardown too.
  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_F(JourneyTest, FromTheLoaderThroughChapterOneToItsRewardAndBackAfterARestart) {
  startFromLoader();
  if (HasFatalFailure()) return;
  EXPECT_EQ(MainUIPanel::instance->currentPage, MainUIPanel::PAGE_WORLD_INDEX);
  EXPECT_EQ(worldPage().textChapter->text, "Chapter 1");
  // The brackets belong to the markup around the number, so a total of 15 or 50 cannot pass for 5.
  EXPECT_NE(worldPage().textTotalStages->text.find(">5<"), std::string::npos)
      << worldPage().textTotalStages->text;
  EXPECT_NE(worldPage().textReachChapterIndex->text.find(">1-1<"), std::string::npos);
  EXPECT_FALSE(chestBadge());
  EXPECT_FALSE(tabBadge(1));

  tap(*home.world, worldPage().buttonPlay);
  // Reaching the scene is enough here, as playChapter waits for the first stage to be in play.
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == GameScene::NAME; }, 4));
  playChapter();
  if (HasFatalFailure()) return;
  toHomeFromVictory();
  if (HasFatalFailure()) return;

  EXPECT_EQ(worldPage().textChapter->text, "Chapter 2") << "the next chapter is selected";
  EXPECT_NE(worldPage().textReachChapterIndex->text.find(">2-1<"), std::string::npos);
  EXPECT_TRUE(chestBadge()) << "chapter 1's reward waits";
  EXPECT_TRUE(tabBadge(1));

  // Taken after the chapter is won, so whatever the stages paid is already inside and the
  // differences below are the bundle alone: 500 gold, one hint and one key.
  const std::int32_t gold = GoldHelper::gold(), hints = HintHelper::hints(), keys = ChestKeyHelper::gKeys();
  tap(*home.world, worldPage().buttonProgressChest);
  home.world->stepSeconds(0.7f);
  PopupProgressionReward* rewards = stageuitest::popup<PopupProgressionReward>();
  ASSERT_NE(rewards, nullptr);
  // Bundle 0 belongs to chapter 1, the only one cleared so far.
  EXPECT_EQ(rewards->selectingIndex, 0);
  ASSERT_TRUE(rewards->buttonClaim->gameObject().activeInHierarchy());
  tap(*home.world, rewards->buttonClaim);
  // The default is 0, so a positive value can only come from the claim having written the key.
  EXPECT_GT(engine::Prefs::GetInt(ProgressionRewardHelper::keyOf(0), 0), 0) << "the claim is stored";
  EXPECT_EQ(GoldHelper::gold(), gold + 500);
  EXPECT_EQ(HintHelper::hints(), hints + 1);
  EXPECT_EQ(ChestKeyHelper::gKeys(), keys + 1);
  EXPECT_FALSE(rewards->buttonClaim->gameObject().activeInHierarchy()) << "a claim cannot repeat";
  // The coins and the other effects have to finish before the popup is closed.
  home.world->stepSeconds(4);
  stageuitest::pressBack(*home.world);
  home.world->stepSeconds(1);
  EXPECT_FALSE(chestBadge()) << "closing the popup re-reads the badge";
  EXPECT_FALSE(tabBadge(1));

  MainUIPanel::instance->goToPage(MainUIPanel::PAGE_SETTINGS_INDEX);
  home.world->stepSeconds(1);
  PageViewSetting& settings = *PageViewSetting::instance;
  // A tap lands near the wanted share, not exactly on it, hence the tolerance of 0.03. The stored
  // value is then held against the live one much more tightly.
  tapSlider(*settings.sliderMusic, 0.3f);
  tapSlider(*settings.sliderSound, 0.6f);
  EXPECT_NEAR(GameSetting::music, 0.3f, 0.03f);
  // The default of 1 is far from 0.3, so a key that was never written fails here.
  EXPECT_NEAR(engine::Prefs::GetFloat("music", 1), GameSetting::music, 1e-4f) << "stored when let go";
  EXPECT_NEAR(engine::Prefs::GetFloat("sound_fx", 1), 0.6f, 0.03f);
  const float music = GameSetting::music;
  const std::int32_t goldAfter = GoldHelper::gold();

  // The setting is a static that outlives the world. Overwriting it makes sure that the value
  // found after the restart was read from storage and not just left in memory.
  GameSetting::music = 1;
  home.restart();
  startFromLoader();
  if (HasFatalFailure()) return;
  EXPECT_NEAR(GameSetting::music, music, 1e-4f);
  EXPECT_NEAR(PageViewSetting::instance->sliderMusic->value(), music, 1e-4f)
      << "the slider shows the stored volume";
  EXPECT_EQ(GoldHelper::gold(), goldAfter);
  EXPECT_EQ(worldPage().textChapter->text, "Chapter 2");
  EXPECT_TRUE(ProgressionRewardHelper::isClaimedReward(0));
  EXPECT_FALSE(chestBadge());
}

TEST_F(JourneyTest, AfterTheLastChapterPlaySaysComingSoonAndARestartOpensHome) {
  // 601 is the first stage of chapter 6, so the test begins at the last chapter without playing
  // the five before it.
  engine::Prefs::SetInt("best_cs_index", 601);
  engine::Prefs::SetInt("selected_chapter", 6);
  engine::Prefs::Save();
  // The progress is read when the game starts, so values written straight into the prefs count
  // only after a restart.
  home.restart();
  startFromLoader();
  if (HasFatalFailure()) return;
  EXPECT_EQ(worldPage().textChapter->text, "Chapter 6");
  tap(*home.world, worldPage().buttonPlay);
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == GameScene::NAME; }, 4));
  playChapter();
  if (HasFatalFailure()) return;
  // The button is there after the last chapter too, but it answers with a dialog and leaves the
  // game scene in place.
  tap(*home.world, stageuitest::popup<PopupVictory>()->buttonNextChapter);
  home.world->stepSeconds(1);
  EXPECT_TRUE(isOpen(DialogTemplates::ONE_BUTTON)) << "there is no seventh chapter to go on to";
  EXPECT_EQ(home.scene(), GameScene::NAME);
  // Closes the dialog only; the victory popup beneath it is still needed for its Home button.
  stageuitest::pressBack(*home.world);
  home.world->stepSeconds(1);
  toHomeFromVictory();
  if (HasFatalFailure()) return;
  // The selection does move past the last chapter, and from here on the tests depend on it: Play
  // has to notice that chapter 7 has no stages.
  EXPECT_EQ(worldPage().textChapter->text, "Chapter 7");
  tap(*home.world, worldPage().buttonPlay);
  // Long enough for a switch to the game scene to show itself, if Play started one.
  home.world->stepSeconds(3);
  EXPECT_EQ(home.scene(), HomeScene::NAME);
  EXPECT_TRUE(isOpen(DialogTemplates::ONE_BUTTON));

  home.restart();
  // The loader is skipped, so it is the game scene that has to find nothing to play and turn back.
  home.load(GameScene::NAME);
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == HomeScene::NAME; }, 1))
      << "a start straight into the game with chapter 7 selected opens Home";
  home.world->stepFrames(2);
  ASSERT_NE(PageViewWorld::instance, nullptr);
  EXPECT_EQ(worldPage().textChapter->text, "Chapter 7");
}

TEST_F(JourneyTest, GiveUpAndTheFailurePopupsHomeButtonReturnHome) {
  startFromLoader();
  if (HasFatalFailure()) return;
  tap(*home.world, worldPage().buttonPlay);
  // Play has begun and the switch has ended before the pause button is tapped; a tap during the
  // switch could be lost.
  ASSERT_TRUE(home.stepUntil(
      [&] { return GameManager::instance && gm().isPlaying() && !SceneHelper::isSwitching(); }, 5));
  tap(*home.world, IngameUI::instance->buttonPause);
  ASSERT_TRUE(isOpen(PopupPause::CLASS_NAME));
  home.world->stepSeconds(0.6f);
  tap(*home.world, stageuitest::popup<PopupPause>()->buttonGiveUp);
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == HomeScene::NAME && PageViewWorld::instance; }, 3))
      << "give up goes home";
  EXPECT_FALSE(isOpen(PopupPause::CLASS_NAME));

  home.world->stepSeconds(1);
  // The same world goes on, so this also shows that a stage starts again after one was given up.
  tap(*home.world, worldPage().buttonPlay);
  ASSERT_TRUE(home.stepUntil(
      [&] { return GameManager::instance && gm().isPlaying() && !SceneHelper::isSwitching(); }, 5));
  // No move is made, so the stage ends by its own time limit. The 70 has to stay above the time
  // that the first stage allows.
  ASSERT_TRUE(home.stepUntil([] { return isOpen(PopupFailure::CLASS_NAME); }, 70)) << "lost on time";
  home.world->stepSeconds(1);
  tap(*home.world, stageuitest::popup<PopupFailure>()->buttonHome);
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == HomeScene::NAME && PageViewWorld::instance; }, 3))
      << "the failure popup's Home goes home";
  home.world->stepSeconds(1);
  EXPECT_FALSE(isOpen(PopupFailure::CLASS_NAME));
  EXPECT_EQ(worldPage().textChapter->text, "Chapter 1");
}

TEST_F(JourneyTest, TheCountersLeadToTheShop) {
  startFromLoader();
  if (HasFatalFailure()) return;
  for (const char* name : {"goldCounter", "diamondCounter", "hintCounter"}) {
    // The tap of the round before has left the panel on the shop, so each round first goes back;
    // otherwise the check would pass without the counter doing anything.
    MainUIPanel::instance->goToPage(MainUIPanel::PAGE_WORLD_INDEX);
    home.world->stepSeconds(1);
    engine::GameObject* counter = home.world->find(name);
    ASSERT_NE(counter, nullptr) << name;
    tap(*home.world, *counter);
    EXPECT_EQ(MainUIPanel::instance->currentPage, MainUIPanel::PAGE_SHOP_INDEX) << name;
  }
}

// The economy as a player meets it, from a fresh data folder: chapter 1 and its reward pay gold,
// the free gold packs run out for the day, a golden chest is bought with gold, the stored key and
// then the free key that comes seven hours later on the set clock open chests, and a hint bought
// with the rest of the gold is used in a stage.
TEST_F(JourneyTest, TheShopSpendsWhatTheStagesPayAndTheFreeKeyComesOnTheClock) {
  // Set before the game starts, so the shop's times are taken from it from the beginning. It
  // stands at 9:00 until it is advanced; the seven hours added later end at 16:00 on the same day.
  engine::FakeLocalClock clock(*engine::DateTime::fromParts(2026, 12, 25, 9));
  startFromLoader();
  if (HasFatalFailure()) return;
  tap(*home.world, worldPage().buttonPlay);
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == GameScene::NAME; }, 4));
  playChapter();
  if (HasFatalFailure()) return;
  toHomeFromVictory();
  if (HasFatalFailure()) return;
  // The base of the gold sums below, since the exact pay of the stages does not matter. The lower
  // limit does: without 500 the hint at the end could not be bought.
  const std::int32_t earned = GoldHelper::gold();
  EXPECT_GE(earned, 500) << "five stages of chapter 1";
  tap(*home.world, worldPage().buttonProgressChest);
  home.world->stepSeconds(0.7f);
  tap(*home.world, stageuitest::popup<PopupProgressionReward>()->buttonClaim);
  home.world->stepSeconds(4);
  stageuitest::pressBack(*home.world);
  home.world->stepSeconds(1);
  // Asserted, not just expected, because the later sums are built on these two balances.
  ASSERT_EQ(GoldHelper::gold(), earned + 500);
  ASSERT_EQ(ChestKeyHelper::gKeys(), 1) << "the chapter reward's key";

  // Scrolling to a section also brings up the shop page, whichever page was showing before.
  auto openTheShop = [&](ShopSection section) {
    MainUIPanel::instance->scrollShopTo(section);
    home.world->stepSeconds(0.6f);
  };
  // A hidden button fails here instead of being tapped through to whatever lies at its place.
  auto press = [&](const engine::Handle<ButtonText>& b) {
    ASSERT_TRUE(b && b->gameObject().activeInHierarchy());
    tap(*home.world, b->button);
  };
  // Reads the last text the toast was given, whether or not it is still on screen.
  auto toast = [] { return CanvasGlobal::instance->toast->textMessage->text; };
  // Only the total over the heroes is compared, so it does not matter whose cards a chest gives. A
  // hero without a stored count adds 0.
  auto cards = [] {
    std::int64_t sum = 0;
    for (const HeroInfo& hero : HeroHelper::getListHeroUnlockedByCard())
      sum += engine::Prefs::GetInt("collected_cards" + hero.id, 0);
    return sum;
  };
  // Expects a chest popup that has just opened. The first press of the back key has to be ignored;
  // the second, once the close button shows, has to close it. An ASSERT leaves only this lambda,
  // so callers look at HasFatalFailure().
  auto closeChest = [&] {
    PopupOpenChest* chest = stageuitest::popup<PopupOpenChest>();
    ASSERT_TRUE(chest && isOpen(PopupOpenChest::CLASS_NAME));
    EXPECT_FALSE(chest->isButtonBackShown());
    stageuitest::pressBack(*home.world);
    EXPECT_TRUE(isOpen(PopupOpenChest::CLASS_NAME)) << "the back key waits for the close button";
    ASSERT_TRUE(home.stepUntil([&] { return chest->isButtonBackShown(); }, 8));
    stageuitest::pressBack(*home.world);
    home.world->stepSeconds(0.7f);
    EXPECT_FALSE(isOpen(PopupOpenChest::CLASS_NAME));
  };

  // The free gold pack, until the day's five are taken.
  openTheShop(ShopSection::Gold);
  ASSERT_EQ(MainUIPanel::instance->currentPage, MainUIPanel::PAGE_SHOP_INDEX);
  // The first gold item is the free pack; were it of another type, the cast to a reference would
  // throw and end the test here.
  auto& free = dynamic_cast<ILvShopGoldFree&>(*PageViewShop::instance->listItemGold[0]);
  // Five packs of 500 make 2,500.
  for (int i = 0; i < 5; ++i) press(free.buttonWatchAd->buttonPositive);
  EXPECT_EQ(GoldHelper::gold(), earned + 500 + 2500);
  // With none left the other button takes the place of the first, and it explains instead of
  // paying.
  press(free.buttonWatchAd->buttonNegative);
  EXPECT_EQ(toast(), "Come back tomorrow for more free gold");
  EXPECT_EQ(GoldHelper::gold(), earned + 500 + 2500);

  // The chapter reward's key first: while a key waits, the key button stands where the gold price
  // would.
  openTheShop(ShopSection::Chest);
  ShopChestView& chests = *PageViewShop::instance->shopChestView;
  // One key held of the one that a chest costs.
  EXPECT_EQ(chests.buttonGChestKey->textContent->text, "1/1");
  EXPECT_FALSE(chests.buttonGChestGold->activeSelf());
  press(chests.buttonGChestKey);
  EXPECT_EQ(ChestKeyHelper::gKeys(), 0);
  closeChest();
  if (HasFatalFailure()) return;

  // A golden chest for 1,500 gold: paid and its cards stored before the popup shows anything.
  const std::int64_t before = cards();
  press(chests.buttonGChestGold);
  // 500 from the bundle and 2,500 from the packs, less the price of 1,500, leave 1,500 above what
  // the stages paid.
  EXPECT_EQ(GoldHelper::gold(), earned + 500 + 1000);
  EXPECT_GT(cards(), before);
  {
    // A second Prefs on the same path reads the file itself, so values held only in the game's
    // memory would not be found.
    engine::Prefs file(engine::World::current().prefs().path());
    EXPECT_EQ(file.getInt(GoldHelper::KEY_GOLDS, 0), GoldHelper::gold()) << "the price is in the file";
    std::int64_t stored = 0;
    for (const HeroInfo& hero : HeroHelper::getListHeroUnlockedByCard())
      stored += file.getInt("collected_cards" + hero.id, 0);
    EXPECT_EQ(stored, cards()) << "and so are the cards";
  }
  EXPECT_FALSE(stageuitest::popup<PopupOpenChest>()->hasShownUp()) << "the cards were stored first";
  closeChest();
  if (HasFatalFailure()) return;

  // The free key, seven hours after the shop first asked for it, on the set clock.
  EXPECT_TRUE(chests.itemGKeyCountdown->activeSelf());
  clock.advance(7 * 3600);
  // Moving the clock changes nothing by itself; the shop needs frames to notice that the time is
  // over.
  ASSERT_TRUE(home.stepUntil([&] { return chests.buttonGChestKey->activeSelf(); }, 3))
      << "the countdown ends and the free key shows";
  const std::int64_t beforeFree = cards();
  press(chests.buttonGChestKey);
  EXPECT_GT(cards(), beforeFree);
  // The free key went straight into the chest, so none is left waiting and the next countdown can
  // begin.
  EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(TimedRewardId::GoldenChestKey).rewardCount, 0);
  closeChest();
  if (HasFatalFailure()) return;
  // Exact although closeChest has run many frames, because frames do not move the set clock.
  EXPECT_EQ(chests.gKeySecondsLeft, 7 * 3600) << "the next free key is seven hours away";

  // A hint for 2,000 gold, used in a stage.
  openTheShop(ShopSection::Hint);
  const std::int32_t gold = GoldHelper::gold();
  // At least 500 from the stages and 1,500 left over from above make the 2,000 that the hint
  // costs.
  ASSERT_GE(gold, 2000);
  const std::int32_t hints = HintHelper::hints();
  tap(*home.world, PageViewShop::instance->listItemHint[0]->buttonPurchase);
  EXPECT_EQ(GoldHelper::gold(), gold - 2000);
  ASSERT_EQ(HintHelper::hints(), hints + 1);
  MainUIPanel::instance->goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  home.world->stepSeconds(1);
  tap(*home.world, worldPage().buttonPlay);
  ASSERT_TRUE(home.stepUntil(
      [&] { return GameManager::instance && gm().isPlaying() && !SceneHelper::isSwitching(); }, 6));
  tap(*home.world, IngameUI::instance->buttonHint);
  // The count is back where it stood before the purchase: one bought, one used.
  EXPECT_EQ(HintHelper::hints(), hints);
  ASSERT_NE(HintController::instance, nullptr);
  EXPECT_TRUE(HintController::instance->isHintShowing);
}

}  // namespace
