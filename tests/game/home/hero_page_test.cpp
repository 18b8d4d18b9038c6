// The hero page, headless and through the interface: the grid items' forms for each state of a hero,
// the info view's forms, buying the diamond hero, selecting a hero and the stage that follows, the
// refresh after cards come in, the model's scene switched with the page, turning the model by a
// drag, and the keyboard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HomeSupport.h"
#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiGeometry.h"
#include "home/HeroInfoView.h"
#include "home/ILvPageHero.h"
#include "home/PageViewHero.h"
#include "home/PageViewShop.h"
#include "home/PageViewWorld.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/popups/CanvasGlobal.h"
#include "shell/scenes/SceneHelper.h"
#include "shell/sound/SoundManager.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage/StageMap.h"
#include "stage_ui/GameScene.h"
#include "support/SoundWorld.h"

namespace {

using stageuitest::tap;

// Active in the hierarchy is asked, not just active itself, so an object inside a hidden parent
// counts as hidden. A null pointer counts as hidden as well.
bool shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
template <class T>
bool shown(const engine::Handle<T>& h) {
  return h && h->gameObject().activeInHierarchy();
}
// A missing item or label reads as empty text, so a comparison fails with a readable message
// instead of a crash.
std::string textOf(const engine::Handle<ItemText>& item) {
  return item && item->textContent ? item->textContent->text : std::string();
}
std::string textOf(const engine::Handle<ButtonText>& item) {
  return item && item->textContent ? item->textContent->text : std::string();
}
// The text of an item that shows, or empty when it is hidden.
template <class T>
std::string shownText(const engine::Handle<T>& item) {
  // Label text can remain in a hidden item, so visibility is asked first. This lets the form
  // tables use an empty string for "must not be seen".
  return shown(item) ? textOf(item) : std::string();
}

class HeroPageTest : public ::testing::Test {
 protected:
  // The selected hero is static state and outlives the world, so it is put back for the next test.
  // This body runs before the members are destroyed, while the world still exists.
  ~HeroPageTest() override { HeroHelper::setSelected("h1"); }
  // Home on the hero page, with `setUp` run on the store first.
  void openHeroPage(const std::function<void()>& setUp = [] {}) {
    // The store is changed before the scene loads, so the page is built from that state and needs
    // no refresh.
    setUp();
    home.load(HomeScene::NAME);
    home.world->stepFrames(5);
    hometest::panel().goToPage(MainUIPanel::PAGE_HERO_INDEX);
    // The pager slides to the page; a second lets it arrive before anything is tapped.
    home.world->stepSeconds(1);
  }
  static PageViewHero& page() { return *PageViewHero::instance; }
  static HeroInfoView& info() { return *page().heroInfoView; }
  // Looks an item up by hero id because the grid order differs from the order of the ids. A
  // missing one is recorded as a failure and returned as null, so callers check the pointer.
  static ILvPageHero* item(const std::string& id) {
    for (ILvPageHero* i : page().items())
      if (i->heroInfo && i->heroInfo->id == id) return i;
    ADD_FAILURE() << "no grid item for " << id;
    return nullptr;
  }
  void tapItem(const std::string& id) {
    if (ILvPageHero* i = item(id)) tap(*home.world, i->button);
  }
  void tapForm(const engine::Handle<ButtonText>& form) {
    // A failed ASSERT leaves just this helper, not the test that called it; the tap is then
    // skipped and the test goes on to its own checks.
    ASSERT_TRUE(form && form->button);
    tap(*home.world, form->button);
  }
  // Gives the text of the toast on screen, or an empty string when none is visible, so an empty
  // result means "no message".
  static std::string toast() {
    CanvasGlobal* canvas = CanvasGlobal::instance;
    if (!canvas || !canvas->toast || !canvas->toast->gameObject().activeInHierarchy()) return {};
    return canvas->toastText ? canvas->toastText->text : std::string();
  }
  // Plays from the world page into the game scene and waits for the first stage to start.
  void playFromHome() {
    // The play button belongs to the world page, so the pager has to be there before the tap.
    hometest::panel().goToPage(MainUIPanel::PAGE_WORLD_INDEX);
    home.world->stepSeconds(1);
    tap(*home.world, PageViewWorld::instance->buttonPlay);
    ASSERT_TRUE(home.stepUntil(
        [&] {
          // All four conditions are needed: the scene can be active before its manager exists, the
          // manager before the stage plays, and the switch can still be running after that. The
          // limit is 8 seconds of frames.
          return home.scene() == GameScene::NAME && GameManager::instance &&
                 GameManager::instance->isPlaying() && !SceneHelper::isSwitching();
        },
        8));
  }
  // The hero model, countdown and stage gold the stage plays with for hero `id`.
  void expectStageUses(const std::string& id, int durationBonus, int goldPercent) {
    // To be called as soon as the stage has started, because the time left is compared with the
    // full duration. It also completes the stage, so it is the last step of a test.
    SCOPED_TRACE("hero " + id);
    GameManager& gm = *GameManager::instance;
    ASSERT_TRUE(Hero::instance && Hero::instance->heroModel);
    const engine::GameObject* prefab = ResourceLoader::getPrefabHeroModel(id);
    ASSERT_NE(prefab, nullptr);
    // The model in the stage carries the name of its prefab, which makes the name enough to tell
    // which hero was built.
    EXPECT_EQ(Hero::instance->heroModel->gameObject().name(), prefab->name()) << "the stage's hero model";
    ASSERT_NE(gm.stageMap(), nullptr);
    EXPECT_EQ(gm.timeLeft(), gm.stageMap()->duration + durationBonus)
        << "the countdown carries the time talent";
    // Taken before the stage is completed, so the wallet's growth can be compared with the reward
    // at the end.
    const std::int32_t gold = GoldHelper::gold();
    gm.onLevelComplete(0);
    // The reward is not there in the frame of completion, so it is awaited: above 0 means it has
    // been worked out.
    ASSERT_TRUE(home.stepUntil([&] { return gm.stageGoldReward() > 0; }, 4));
    const std::int32_t base = GoldHelper::calculateRewards(gm.chapterStageIndex());
    // Whole number arithmetic, multiplied before divided: a base of 33 with 20 percent gives 33 *
    // 120 / 100 = 39, the fraction dropped. Dividing first would lose the bonus.
    EXPECT_EQ(gm.stageGoldReward(), base * (100 + goldPercent) / 100) << "the gold carries the gold talent";
    EXPECT_EQ(GoldHelper::gold(), gold + gm.stageGoldReward());
  }

  // Keeps the log lines, which the test of the broken model asset searches. Being declared first,
  // it also covers the building of the world.
  testsupport::LogCapture quiet;
  engine::Mixer mixer;  // made before the world: it outlives every voice of the sound tests
  hometest::HomeWorld home;
};

TEST_F(HeroPageTest, GridItemsShowEachStateOfAHero) {
  openHeroPage([] {
    HeroHelper::updateCollectedCards("h2", 12);  // past its 10: unlocked by cards
    HeroHelper::updateCollectedCards("h4", 7);   // 7 of 20: locked
    HeroHelper::updateCollectedCards("h3", 30);  // exactly its 30, and selected
    HeroHelper::setSelected("h3");
  });
  // One row per hero with what its grid item must show. Price by cards and price by diamonds
  // exclude each other, and an unlocked hero shows neither.
  struct Form {
    std::string id;
    bool unlocked, priceShown;
    std::string cards, diamonds;  // empty: hidden
    bool inUse, highlighted;
  };
  const std::vector<Form> forms = {
      {"h1", true, false, "", "", false, false},     {"h2", true, false, "", "", false, false},
      {"h4", false, true, "7/20", "", false, false}, {"h3", true, false, "", "", true, true},
      {"h6", false, true, "0/40", "", false, false}, {"h7", false, true, "", "1,000", false, false},
      {"h8", false, true, "0/80", "", false, false},
  };
  // The table below checks seven of the eight heroes; h5 is not among them.
  ASSERT_EQ(page().items().size(), 8u);
  for (const Form& f : forms) {
    SCOPED_TRACE(f.id);
    ILvPageHero* i = item(f.id);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(shown(i->frameUnlocked.get()), f.unlocked);
    EXPECT_EQ(shown(i->groupPrice.get()), f.priceShown);
    EXPECT_EQ(shownText(i->itemNumCards), f.cards);
    EXPECT_EQ(shownText(i->itemPriceDiamond), f.diamonds);
    ASSERT_NE(i->pictureImage(), nullptr) << "the card picture";
    EXPECT_EQ(i->pictureImage()->greyscale, !f.unlocked) << "grey exactly while locked";
    EXPECT_EQ(shown(i->markInUse.get()), f.inUse);
    EXPECT_EQ(shown(i->frameSelected.get()), f.highlighted);
  }
  // Not the first hero of the grid: the selection was moved to h3 before the page was built.
  EXPECT_EQ(info().heroInfo->id, "h3") << "the info view opens on the selected hero";
}

TEST_F(HeroPageTest, TheInfoViewShowsEachHerosForm) {
  openHeroPage([] { HeroHelper::updateCollectedCards("h3", 7); });
  struct Form {
    std::string id, name, gold, duration;  // empty: hidden
    int select;                            // 1 select, 0 in use, -1 none
    std::string diamondButton, cardButton;
    bool actions;
  };
  // The order matters. h1 comes before any locked hero has raised a toast, so none can be left
  // over when it must show none, and h2 comes last because the toast checked after the loop is its
  // own.
  const std::vector<Form> forms = {
      {"h1", "Swordman", "Gold +10%", "", 0, "", "", true},
      {"h3", "Witcher", "Gold +20%", "Duration +10s", -1, "", "7/30", false},
      {"h7", "Royal Witcher", "Gold +50%", "Duration +30s", -1, "1,000", "", false},
      {"h2", "Assassin", "Gold +15%", "", -1, "", "0/10", false},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.id);
    tapItem(f.id);
    home.world->stepFrames(2);
    HeroInfoView& v = info();
    EXPECT_EQ(v.textHeroName->text, f.name);
    EXPECT_EQ(shownText(v.itemTalentGold), f.gold);
    EXPECT_EQ(shownText(v.itemTalentDuration), f.duration);
    // The two buttons share one place: positive offers to select, negative says in use. For a
    // locked hero, -1 in the table, both are hidden.
    const bool positive = shown(v.buttonSelectNode->buttonPositive);
    const bool negative = shown(v.buttonSelectNode->buttonNegative);
    EXPECT_EQ(positive, f.select == 1);
    EXPECT_EQ(negative, f.select == 0);
    EXPECT_EQ(shownText(v.buttonUnlockDiamond), f.diamondButton);
    EXPECT_EQ(shownText(v.buttonCollectCard), f.cardButton);
    // The weapon buttons follow the lock: usable for an unlocked hero, in their negative form for
    // a locked one.
    for (const auto& node : v.heroActionButtons) EXPECT_EQ(node->isPositive(), f.actions);
    ASSERT_TRUE(v.currentHeroModel) << "a model of the hero";
    EXPECT_EQ(v.currentHeroModel->gameObject().name(), ResourceLoader::getPrefabHeroModel(f.id)->name());
    // The model must lie on the preview layer, the one layer the page's camera draws; on another
    // it would not be seen in the window.
    EXPECT_EQ(v.currentHeroModel->gameObject().layer(), HeroInfoView::PREVIEW_LAYER);
    EXPECT_EQ(shown(item(f.id)->frameSelected.get()), true) << "the tapped item is highlighted";
    EXPECT_EQ(toast().empty(), f.select != -1) << "a locked hero says how to unlock it";
  }
  EXPECT_EQ(toast(), "Collect 10 cards from the shop's chests to unlock Assassin");
  // A second locked hero replaces the message of the first at once, here with the wording for
  // diamonds instead of cards.
  tapItem("h7");
  EXPECT_EQ(toast(), "Unlock Royal Witcher for 1,000 diamonds");
}

TEST_F(HeroPageTest, BuyingTheDiamondHeroNeedsItsPriceAndThenUnlocksSelectsAndStoresIt) {
  // The call takes a change, not a new balance. Adding 999 minus the present amount ends at 999
  // whatever the start was, one short of the price.
  openHeroPage([] { DiamondHelper::update(999 - DiamondHelper::diamonds()); });
  tapItem("h7");
  // Tapping the locked hero raised its own toast. Time passes before the button is tapped, so that
  // the message read next is the refusal.
  home.world->stepSeconds(2.5f);
  tapForm(info().buttonUnlockDiamond);
  EXPECT_EQ(toast(), "Not enough diamonds");
  EXPECT_EQ(DiamondHelper::diamonds(), 999) << "a refusal changes nothing";
  EXPECT_FALSE(HeroHelper::isHeroUnlocked(*HeroHelper::findHero("h7")));
  EXPECT_TRUE(HeroHelper::isSelected("h1"));

  // The balance is now exactly 1,000, the edge case: having just the price is enough, and nothing
  // remains.
  DiamondHelper::update(1);
  tapForm(info().buttonUnlockDiamond);
  EXPECT_EQ(DiamondHelper::diamonds(), 0);
  EXPECT_TRUE(HeroHelper::isSelected("h7"));
  // Both defaults differ from the values expected, so a key that was not written fails the check.
  // The unlock is kept under a key that ends in the hero's id.
  EXPECT_EQ(engine::Prefs::GetInt("hero_unlockedh7", 0), 1) << "stored at once";
  EXPECT_EQ(engine::Prefs::GetString("hero_id", ""), "h7");
  EXPECT_TRUE(shown(info().buttonSelectNode->buttonNegative)) << "in use";
  EXPECT_FALSE(shown(info().buttonUnlockDiamond));
  for (const auto& node : info().heroActionButtons)
    EXPECT_TRUE(node->isPositive()) << "its weapons are usable";
  ILvPageHero* h7 = item("h7");
  ASSERT_NE(h7, nullptr);
  EXPECT_FALSE(h7->pictureImage()->greyscale) << "in colour";
  EXPECT_FALSE(shown(h7->groupPrice.get())) << "without price";
  EXPECT_TRUE(shown(h7->markInUse.get()));
  EXPECT_FALSE(shown(item("h1")->markInUse.get())) << "the mark of the hero in use moved";
  ASSERT_TRUE(info().currentHeroModel);
  EXPECT_EQ(info().currentHeroModel->playingState(), info().currentHeroModel->animAttackSword.name)
      << "the bought hero shows its blow";
  // The blow is held for a fixed time and then gives way to idling; a tenth of a second more puts
  // the check past that moment.
  home.world->stepSeconds(HeroInfoView::ATTACK_HOLD + 0.1f);
  EXPECT_EQ(info().currentHeroModel->playingState(), info().currentHeroModel->animIdle.name) << "then idles";

  DiamondHelper::update(1000);
  // The handler is called directly because the button is hidden by now and a tap could not reach
  // it. The purchase itself must refuse a hero already owned.
  info().onClickButtonUnlockWithDiamond();
  EXPECT_EQ(DiamondHelper::diamonds(), 1000) << "a bought hero is never paid for again";

  // Memory could still hold the right state, so the world is rebuilt over the same folder and the
  // stored values are read again. The page opens without any setup this time.
  home.restart();
  openHeroPage();
  EXPECT_TRUE(HeroHelper::isSelected("h7")) << "a restart finds it bought and selected";
  EXPECT_FALSE(item("h7")->pictureImage()->greyscale);
  EXPECT_EQ(info().heroInfo->id, "h7");
}

TEST_F(HeroPageTest, ASelectedHerosModelAndTalentsPlayTheNextStage) {
  // Thirty cards are exactly the price of h3, so it is unlocked but not yet selected, and the
  // select button is offered.
  openHeroPage([] { HeroHelper::updateCollectedCards("h3", 30); });
  tapItem("h3");
  ASSERT_TRUE(shown(info().buttonSelectNode->buttonPositive));
  tapForm(info().buttonSelectNode->buttonPositive);
  EXPECT_TRUE(HeroHelper::isSelected("h3"));
  EXPECT_EQ(engine::Prefs::GetString("hero_id", ""), "h3") << "stored at once";
  EXPECT_TRUE(shown(info().buttonSelectNode->buttonNegative));
  EXPECT_TRUE(shown(item("h3")->markInUse.get()));
  playFromHome();
  // A fatal failure inside the helper ends only the helper. Without this return the stage checks
  // would run with no stage to look at.
  if (HasFatalFailure()) return;
  // The numbers are the talents the info view shows for this hero: 10 seconds more and 20 percent
  // more gold.
  expectStageUses("h3", 10, 20);
}

TEST_F(HeroPageTest, AModelAssetWithoutItsComponentLeavesAnEmptyWindowAndALogLine) {
  // Registered before the home scene loads, so that this object answers when the page asks for the
  // model of h2. It has a transform but no hero model component.
  home.world->resources().registerBuilder(ResourceLoader::pathHeroModel("h2"), [] {
    return engine::GameObject::createDetachedWith<engine::Transform>("notAHero");
  });
  openHeroPage();
  tapItem("h2");
  home.world->stepFrames(2);
  EXPECT_FALSE(info().currentHeroModel);
  // The holder must be empty altogether: the model of h1 shown before is removed, and the object
  // that turned out not to be a hero does not stay either.
  EXPECT_EQ(info().heroPreviewHolder->childCount(), 0) << "nothing is left behind in the model's scene";
  bool logged = false;
  for (const std::string& line : quiet.lines())
    logged = logged || line.find("Heroes/h2") != std::string::npos;
  EXPECT_TRUE(logged);
  // One bad asset must not block the window, so a hero with a proper model is shown next and has
  // to be the only child.
  tapItem("h1");
  home.world->stepFrames(2);
  ASSERT_TRUE(info().currentHeroModel) << "the next hero still shows";
  EXPECT_EQ(info().heroPreviewHolder->childCount(), 1);
}

TEST_F(HeroPageTest, GetCardsLeadsToTheShopsChests) {
  openHeroPage();
  ASSERT_NE(PageViewShop::instance, nullptr);
  PageViewShop& shop = *PageViewShop::instance;
  // The shop counts as standing at its chests when its layout is within one unit of that section's
  // position.
  auto shopAtChests = [&] {
    return std::fabs(shop.shopVerticalLayout->anchoredPosition().y -
                     shop.sectionPosition(ShopSection::Chest)) < 1.0f;
  };
  // The shop was left scrolled down to its hints.
  shop.scrollTo(ShopSection::Hint);
  home.world->stepSeconds(1);
  ASSERT_FALSE(shopAtChests());
  // h6 is locked and paid for in cards, so its info view offers the button that leads to the
  // chests.
  tapItem("h6");
  tapForm(info().buttonCollectCard);
  home.world->stepSeconds(1);
  EXPECT_EQ(hometest::panel().currentPage, MainUIPanel::PAGE_SHOP_INDEX);
  EXPECT_TRUE(shopAtChests()) << "the shop shows its chests";

  shop.scrollTo(ShopSection::Hint);
  hometest::panel().goToPage(MainUIPanel::PAGE_HERO_INDEX);
  home.world->stepSeconds(1);
  // From the keyboard: the info view's Enter does what its button offers. Spearman stands in the
  // second row: the focus starts on it, then climbs to the info view.
  for (int expected : {4, 0, PageViewHero::FOCUS_INFO}) {
    // Rows hold four items, so index 4 is the first of the second row. The first press only places
    // the focus there, the next goes four back to 0, and from the top row Up leads to the info
    // view.
    stageuitest::pressKey(*home.world, engine::Key::Up);
    ASSERT_EQ(page().focusedIndex, expected);
  }
  stageuitest::pressKey(*home.world, engine::Key::Enter);
  home.world->stepSeconds(1);
  EXPECT_EQ(hometest::panel().currentPage, MainUIPanel::PAGE_SHOP_INDEX);
  EXPECT_TRUE(shopAtChests());
}

TEST_F(HeroPageTest, CardsThatCameWhileThePageWasAwayShowInTheGridAndTheInfoView) {
  openHeroPage();
  tapItem("h4");
  ASSERT_EQ(textOf(info().buttonCollectCard), "0/20");
  hometest::panel().goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  home.world->stepSeconds(1);
  // A chest in the shop: cards are added and the page is asked to refresh.
  HeroHelper::updateCollectedCards("h4", 5);
  HeroHelper::updateCollectedCards("h2", 10);
  // Called while the page is hidden, as happens when a chest is opened in the shop. What it brings
  // must be visible once the page returns.
  page().updateListHeroUI();
  hometest::panel().goToPage(MainUIPanel::PAGE_HERO_INDEX);
  home.world->stepSeconds(1);
  EXPECT_EQ(textOf(info().buttonCollectCard), "5/20") << "the info view's card count";
  EXPECT_EQ(textOf(item("h4")->itemNumCards), "5/20");
  // Refreshing the grid must not drop the highlight to the hero in use: h4 is shown although h1 is
  // selected.
  EXPECT_TRUE(shown(item("h4")->frameSelected.get())) << "the highlight stays with the hero shown";
  EXPECT_FALSE(shown(item("h1")->frameSelected.get()));

  tapItem("h2");
  hometest::panel().goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  home.world->stepSeconds(1);
  // Taking the ten cards away locks h2 again while the info view is set to it. That gives a locked
  // form to start from, so the change to the unlocked one can be observed.
  HeroHelper::updateCollectedCards("h2", -10);
  hometest::panel().goToPage(MainUIPanel::PAGE_HERO_INDEX);
  home.world->stepSeconds(1);
  ASSERT_FALSE(HeroHelper::isHeroUnlocked(*HeroHelper::findHero("h2")));
  EXPECT_EQ(textOf(info().buttonCollectCard), "0/10");
  HeroHelper::updateCollectedCards("h2", 10);
  // This time the refresh comes while the page is on screen, and the page is then left and entered
  // again. The info view must change its whole form, not just a number.
  page().updateListHeroUI();
  hometest::panel().goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  home.world->stepSeconds(1);
  hometest::panel().goToPage(MainUIPanel::PAGE_HERO_INDEX);
  home.world->stepSeconds(1);
  EXPECT_TRUE(shown(info().buttonSelectNode->buttonPositive)) << "the info view shows the unlocked form";
  EXPECT_FALSE(shown(info().buttonCollectCard));
  for (const auto& node : info().heroActionButtons) EXPECT_TRUE(node->isPositive());
  EXPECT_FALSE(item("h2")->pictureImage()->greyscale);
}

TEST_F(HeroPageTest, TheModelsSceneRunsOnlyWhileThePageDoes) {
  openHeroPage();
  // The model stands in a small scene of its own, which the page switches on and off with itself.
  // The pointer is kept to compare the same object throughout.
  engine::GameObject* stage = page().previewStage.get();
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(stage->activeInHierarchy());
  engine::Camera* camera = page().dragToRotate->previewImage->camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->rendersToTexture()) << "the camera draws into the page, not onto the screen";
  // A single bit, so the camera draws the preview layer and no other.
  EXPECT_EQ(camera->cullingMask, 1 << HeroInfoView::PREVIEW_LAYER);
  hometest::panel().goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  // The page is still partly in view at 0.2 s, and switching the model off now would leave a hole
  // in it. By 0.7 s the slide is over and the model and its camera are off.
  home.world->stepSeconds(0.2f);
  EXPECT_TRUE(stage->activeInHierarchy()) << "still there while the pager slides";
  home.world->stepSeconds(0.5f);
  EXPECT_FALSE(stage->activeInHierarchy()) << "gone with the hidden page";
  EXPECT_FALSE(camera->isActiveAndEnabled());
  hometest::panel().goToPage(MainUIPanel::PAGE_HERO_INDEX);
  // One frame is enough on the way back, so the model is there from the start of the slide.
  home.world->stepFrames(1);
  EXPECT_TRUE(stage->activeInHierarchy());
}

TEST_F(HeroPageTest, ADragTurnsTheModelByTheRateAndShowingThePageAgainResetsIt) {
  openHeroPage();
  DragToRotate& drag = *page().dragToRotate;
  engine::Transform& holder = *drag.rotateTarget;
  const engine::Vec2 centre = stageuitest::screenCentre(drag.gameObject());
  const float step = 12;
  // Pointer positions are turned into x coordinates of the model's scene. The result is optional,
  // so both are asserted before they are used.
  const std::optional<float> x0 = drag.worldXAt(centre);
  // Ten steps of 12 pixels, 120 in all, which is the whole way the pointer goes below.
  const std::optional<float> x1 = drag.worldXAt(centre + engine::Vec2{10 * step, 0});
  ASSERT_TRUE(x0 && x1);
  ASSERT_GT(std::fabs(*x1 - *x0), 0.1f) << "the pointer's travel is measured in the model's scene";
  home.world->input().injectPointerDown(centre);
  home.world->stepFrames(1);
  // The drag begins once past the threshold; from there on every step turns the model.
  for (int i = 1; i <= 10; ++i) {
    // Moved in small steps with a frame after each, because the part of the way before the drag
    // threshold does not turn the model.
    home.world->input().injectPointerMove(centre + engine::Vec2{step * static_cast<float>(i), 0});
    home.world->stepFrames(1);
  }
  home.world->input().injectPointerUp(centre + engine::Vec2{10 * step, 0});
  home.world->stepFrames(1);
  const float turned = holder.localEulerAngles().y;
  // Angles come back between 0 and 360, so a small turn the other way reads as a large one: 350
  // becomes -10.
  const float signedTurn = turned > 180 ? turned - 360 : turned;
  // The drag starts at the first step past the threshold, which lies between steps 1 and 3.
  const float most = drag.rotateRate * (*x1 - *x0);
  EXPECT_GT(std::fabs(signedTurn), std::fabs(most) * 0.7f) << signedTurn;
  EXPECT_LE(std::fabs(signedTurn), std::fabs(most) + 0.5f) << signedTurn;
  // The sign is compared as well, so a model that turns against the pointer fails.
  EXPECT_EQ(signedTurn > 0, most > 0);
  EXPECT_EQ(hometest::panel().currentPage, MainUIPanel::PAGE_HERO_INDEX)
      << "the drag turned, it did not page";

  hometest::panel().goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  home.world->stepSeconds(1);
  hometest::panel().goToPage(MainUIPanel::PAGE_HERO_INDEX);
  home.world->stepFrames(1);
  // A quaternion with w = 1 is no rotation at all, which avoids comparing an angle that could read
  // as 0 or as 360.
  EXPECT_NEAR(holder.localRotation().w, 1.0f, 1e-5f) << "showing the page again resets the turn";
}

TEST_F(HeroPageTest, TheKeyboardWalksTheGridSelectsAndTurnsTheModel) {
  openHeroPage([] { HeroHelper::updateCollectedCards("h2", 10); });
  using engine::Key;
  using stageuitest::pressKey;
  EXPECT_EQ(page().focusedIndex, PageViewHero::FOCUS_NONE);
  // The first arrow only places the focus, so it lands on index 0 and does not move down a row.
  pressKey(*home.world, Key::Down);
  EXPECT_EQ(page().focusedIndex, 0) << "the focus starts on the hero shown";
  EXPECT_TRUE(shown(&page().focusMark->gameObject()));
  EXPECT_EQ(page().focusMark->parent(), &item("h1")->transform()) << "the mark frames the focused item";
  pressKey(*home.world, Key::Right);
  EXPECT_EQ(page().focusedIndex, 1);
  EXPECT_EQ(hometest::panel().currentPage, MainUIPanel::PAGE_HERO_INDEX) << "the arrows are the grid's";
  // Four items to a row: Down goes from 1 to 5, which is h5 in the grid's order.
  pressKey(*home.world, Key::Down);
  EXPECT_EQ(page().focusedIndex, 5);
  // Enter on a locked hero opens it in the info view and says how to unlock it, but the hero in
  // use stays the same.
  pressKey(*home.world, Key::Enter);
  EXPECT_EQ(info().heroInfo->id, "h5");
  EXPECT_EQ(toast(), "Collect 50 cards from the shop's chests to unlock Armored Soldier");
  EXPECT_TRUE(HeroHelper::isSelected("h1")) << "a locked hero cannot be selected";
  pressKey(*home.world, Key::Up);
  pressKey(*home.world, Key::Enter);
  EXPECT_EQ(info().heroInfo->id, "h2");
  EXPECT_TRUE(HeroHelper::isSelected("h2")) << "Enter selects an unlocked hero";

  // Up from the top row leaves the grid for the info view, where the left and right keys turn the
  // model instead of moving the focus.
  pressKey(*home.world, Key::Up);
  EXPECT_EQ(page().focusedIndex, PageViewHero::FOCUS_INFO);
  engine::Transform& holder = *page().dragToRotate->rotateTarget;
  pressKey(*home.world, Key::Right);
  EXPECT_NEAR(holder.localEulerAngles().y, PageViewHero::KEY_TURN_DEGREES, 0.01f);
  // The wheel turns it by its step, once, whether the pointer is over the model or elsewhere.
  const float step = DragToRotate::WHEEL_STEP_DEGREES;
  home.world->input().injectPointerMove(stageuitest::screenCentre(page().dragToRotate->gameObject()));
  home.world->stepFrames(1);
  // Two notches in one event must count as two steps and be applied once, though both the model's
  // window and the page could react to the wheel.
  home.world->input().injectWheel({0, -2});
  home.world->stepFrames(2);
  // The wheel turns against the key, past zero, and angles are reported from 0 to 360. Adding 360
  // puts the expected value into that range.
  EXPECT_NEAR(holder.localEulerAngles().y, 360 + PageViewHero::KEY_TURN_DEGREES - 2 * step, 0.01f)
      << "the wheel over the model";
  // The pointer now rests on a grid item, so this notch reaches the model only because the info
  // view has the focus. It adds a third step to the two before.
  home.world->input().injectPointerMove(stageuitest::screenCentre(item("h8")->gameObject()));
  home.world->stepFrames(1);
  home.world->input().injectWheel({0, -1});
  home.world->stepFrames(2);
  EXPECT_NEAR(holder.localEulerAngles().y, 360 + PageViewHero::KEY_TURN_DEGREES - 3 * step, 0.01f)
      << "the wheel elsewhere while the info view has the focus";
  EXPECT_EQ(hometest::panel().currentPage, MainUIPanel::PAGE_HERO_INDEX);
  // Down returns to the item of the hero shown, now h2 at index 1, and not to where the grid
  // begins.
  pressKey(*home.world, Key::Down);
  EXPECT_EQ(page().focusedIndex, 1) << "back to the hero shown";
}

TEST_F(HeroPageTest, SelectingPlaysTheBlowOfTheWeaponHeldWithItsSound) {
  openHeroPage([] { HeroHelper::updateCollectedCards("h2", 10); });
  SoundManager& sound = soundtest::makeService(*home.world, 4);
  // Searches every source for the clip by name, as it is not fixed which source plays it. A
  // missing clip counts as not heard.
  auto heard = [&sound](const engine::ClipRef& clip) {
    for (const auto& source : sound.soundSources)
      for (const std::string& name : soundtest::playing(*source))
        if (clip && name == clip->name()) return true;
    return false;
  };
  tapItem("h2");
  // This reference is good while h2 stays on show, so the test taps no other hero after this.
  HeroModel& model = *info().currentHeroModel;
  ASSERT_TRUE(model.attackMeleeSound.clip && model.attackRangedSound.clip) << "the model's sounds";
  tapForm(info().buttonSelectNode->buttonPositive);
  EXPECT_EQ(model.playingState(), model.animAttackSword.name);
  // The sound starts some time after the animation, to meet the blow. The wait ends just behind
  // that delay, while the clip is still playing.
  home.world->stepSeconds(model.attackMeleeSound.delay + 0.05f);
  EXPECT_TRUE(heard(model.attackMeleeSound.clip)) << "the sword's sound";

  // The second action button puts the bow into the model's hands; the attack played after it must
  // follow the weapon held.
  tapForm(info().heroActionButtons[1]->buttonPositive);
  EXPECT_EQ(model.shownWeapon(), WeaponType::Bow);
  info().playAttack();
  EXPECT_EQ(model.playingState(), model.animAttackBow.name) << "the bow's shot";
  home.world->stepSeconds(model.attackRangedSound.delay + 0.05f);
  EXPECT_TRUE(heard(model.attackRangedSound.clip)) << "the bow's sound";
}

TEST_F(HeroPageTest, AFreshStartBuysTheRoyalWitcherAndPlaysWithIt) {
  // The other tests load the home scene directly. This one enters through the loading scene and
  // lets it lead to the home screen, as a real start does.
  home.load(LoadingScene::NAME);
  ASSERT_TRUE(home.stepUntil([&] { return home.scene() == HomeScene::NAME && PageViewHero::instance; }, 4));
  home.world->stepSeconds(0.7f);
  // The page is reached by its button in the bar, so the bar is tested along with the page.
  tap(*home.world, hometest::panel().scrollBarItems[MainUIPanel::PAGE_HERO_INDEX]->buttonClick);
  home.world->stepSeconds(1);
  ASSERT_EQ(hometest::panel().currentPage, MainUIPanel::PAGE_HERO_INDEX);
  const std::vector<ILvPageHero*> items = page().items();
  ASSERT_EQ(items.size(), 8u);
  std::vector<std::string> ids;
  for (ILvPageHero* i : items) ids.push_back(i->heroInfo->id);
  // The grid order is not the order of the ids: h4 stands before h3 and h6 before h5. The keyboard
  // tests rely on these places.
  EXPECT_EQ(ids, (std::vector<std::string>{"h1", "h2", "h4", "h3", "h6", "h5", "h7", "h8"}));
  EXPECT_TRUE(shown(item("h1")->frameSelected.get()));
  EXPECT_TRUE(shown(item("h1")->markInUse.get()));
  EXPECT_EQ(info().textHeroName->text, "Swordman");

  // A fresh store holds no diamonds, so adding 999 gives the balance of 999 checked after the
  // refusal.
  DiamondHelper::update(999);
  tapItem("h7");
  home.world->stepSeconds(2.5f);
  tapForm(info().buttonUnlockDiamond);
  EXPECT_EQ(toast(), "Not enough diamonds");
  EXPECT_EQ(DiamondHelper::diamonds(), 999);
  DiamondHelper::update(1);
  tapForm(info().buttonUnlockDiamond);
  EXPECT_EQ(DiamondHelper::diamonds(), 0);
  EXPECT_TRUE(HeroHelper::isSelected("h7"));
  playFromHome();
  if (HasFatalFailure()) return;
  // Thirty seconds and 50 percent are the talents of the hero just bought, now seen in a real
  // stage.
  expectStageUses("h7", 30, 50);
}

}  // namespace
