// The home screens drawn by the real back end: the loader, each of the four pages, the chapter list
// on a locked chapter, the chapter rewards with a locked, a claimable and a claimed bundle, and the
// cover of a scene change. Every screen is written as a picture (kept in $HOME_SHOTS when it is
// set, so that a person can look at them, at the design size unless $SHOTS_AT_HALF_SIZE is set too)
// and checked where its main parts must be.
#include <cmath>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "home/HomePopups.h"
#include "home/HomeScene.h"
#include "home/LoadingScene.h"
#include "home/MainUIPanel.h"
#include "home/PageViewShop.h"
#include "home/PageViewWorld.h"
#include "home/PopupListChapter.h"
#include "home/PopupOpenChest.h"
#include "home/PopupProgressionReward.h"
#include "progress/GameProgress.h"
#include "progress/ProgressionRewardHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/popups/CanvasGlobal.h"

namespace {

class HomeScreens : public GameWindowTest {
 protected:
  HomeScreens() : GameWindowTest("HOME_SHOTS", "home") {}

  engine::Color pixelAt(engine::Vec2 design) const {
    const float scale = static_cast<float>(image.width) / kDesignWidth;
    return image.at(static_cast<int>(design.x * scale),
                    image.height - 1 - static_cast<int>(design.y * scale));
  }
  // True when more than one picture in a hundred of its pixels differ clearly between `a` and `b`.
  static bool differs(const engine::Image& a, const engine::Image& b) {
    if (a.width != b.width || a.height != b.height) return true;
    int changed = 0;
    for (int y = 0; y < a.height; y += 2)
      for (int x = 0; x < a.width; x += 2) {
        const engine::Color p = a.at(x, y), q = b.at(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f) ++changed;
      }
    return changed * 100 > (a.width / 2) * (a.height / 2);
  }
  // True when the last picture differs from every one in `earlier`; then it joins them.
  bool newPicture(std::vector<engine::Image>& earlier) const {
    for (const engine::Image& other : earlier)
      if (!differs(image, other)) return false;
    earlier.push_back(image);
    return true;
  }
};

TEST_F(HomeScreens, TheLoaderEveryPageAndTheCover) {
  if (!openHome(LoadingScene::NAME)) GTEST_SKIP() << error;
  frames(60);
  ASSERT_TRUE(shoot("loader"));
  frames(120);
  ASSERT_EQ(world->scenes().activeScene(), HomeScene::NAME);
  frames(60);
  std::vector<engine::Image> seen;
  const std::vector<std::pair<int, const char*>> pages = {
      {1, "page_world"}, {0, "page_heroes"}, {2, "page_shop"}, {3, "page_settings"}};
  for (const auto& [page, name] : pages) {
    MainUIPanel::instance->goToPage(page);
    frames(80);
    ASSERT_TRUE(shoot(name));
    EXPECT_TRUE(newPicture(seen)) << name << " looks like another page";
  }
  MainUIPanel::instance->goToPage(1);
  frames(80);
  PageViewWorld::instance->onClickButtonPlay();
  frames(40);
  ASSERT_TRUE(shoot("cover"));
  const engine::Color middle = pixelAt({540, 960});
  EXPECT_LT(middle.r + middle.g + middle.b, 0.1f) << "the cover hides the screen";
}

TEST_F(HomeScreens, TheChapterListOnALockedChapterAndTheRewardsInEachForm) {
  if (!openHome(HomeScene::NAME, [] {
        GameProgress::bestCSIndex = 301;
        ProgressionRewardHelper::setClaimedReward(0);
      }))
    GTEST_SKIP() << error;
  frames(60);
  PopupListChapter* list = HomePopups::showPopupListChapter();
  ASSERT_NE(list, nullptr);
  frames(40);
  list->scrollRect->GotoInt(3, false);
  frames(10);
  ASSERT_TRUE(shoot("chapters_locked"));
  EXPECT_TRUE(list->nodeUnlock->itemNegative->activeInHierarchy());
  list->Close();
  frames(60);

  PopupProgressionReward* rewards = HomePopups::showPopupProgressionReward();
  ASSERT_NE(rewards, nullptr);
  frames(40);
  const std::vector<std::pair<int, const char*>> forms = {
      {1, "rewards_claimable"}, {0, "rewards_claimed"}, {5, "rewards_locked"}};
  std::vector<engine::Image> seen;
  for (const auto& [index, name] : forms) {
    rewards->scrollRect->GotoInt(index, false);
    frames(10);
    ASSERT_TRUE(shoot(name));
    EXPECT_TRUE(newPicture(seen)) << name;
  }
  EXPECT_TRUE(rewards->nodeUnlocked->itemNegative->activeInHierarchy()) << "the last one shown is locked";
}

TEST_F(HomeScreens, TheShopsSectionsAndAChestInFlightAndAtTheEnd) {
  if (!openHome(HomeScene::NAME, [] { GoldHelper::update(1800); })) GTEST_SKIP() << error;
  frames(60);
  MainUIPanel::instance->goToPage(MainUIPanel::PAGE_SHOP_INDEX);
  frames(80);
  PageViewShop& shop = *PageViewShop::instance;
  std::vector<engine::Image> seen;
  const std::vector<std::pair<ShopSection, const char*>> sections = {{ShopSection::Chest, "shop_chests"},
                                                                     {ShopSection::Diamond, "shop_diamonds"},
                                                                     {ShopSection::Gold, "shop_gold"},
                                                                     {ShopSection::Hint, "shop_hints"}};
  for (const auto& [section, name] : sections) {
    shop.scrollTo(section);
    frames(40);
    ASSERT_TRUE(shoot(name));
    EXPECT_TRUE(newPicture(seen)) << name << " looks like another section";
  }
  shop.scrollTo(ShopSection::Chest);
  frames(40);
  shop.shopChestView->onClickButtonGChestGold();
  auto it = CanvasGlobal::instance->GOCache.find(PopupOpenChest::CLASS_NAME);
  ASSERT_NE(it, CanvasGlobal::instance->GOCache.end());
  PopupOpenChest* chest = it->second ? it->second->getComponent<PopupOpenChest>() : nullptr;
  ASSERT_NE(chest, nullptr);
  for (int i = 0; i < 240 && !chest->hasShownUp(); ++i) frames(1);
  ASSERT_TRUE(chest->hasShownUp()) << "the chest opened";
  frames(30);
  ASSERT_TRUE(shoot("chest_flight"));
  EXPECT_FALSE(chest->isButtonBackShown());
  auto allArrived = [chest] {
    for (const auto& card : chest->cards)
      if (!card || !card->hasArrived()) return false;
    return true;
  };
  for (int i = 0; i < 360 && !(allArrived() && chest->isButtonBackShown()); ++i) frames(1);
  ASSERT_TRUE(shoot("chest_end"));
  EXPECT_TRUE(chest->isButtonBackShown());
  EXPECT_TRUE(newPicture(seen)) << "the chest's end looks like its flight";
  EXPECT_TRUE(allArrived());
}

}  // namespace
