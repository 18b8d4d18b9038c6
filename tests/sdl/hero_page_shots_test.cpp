// The hero page drawn by the real back end: a new player's page, the page of a player with every
// hero, the model turned by a drag, the page sliding under the pager and a popup over the model.
// Each picture is written (kept in $HERO_SHOTS when it is set, at the design size unless
// $SHOTS_AT_HALF_SIZE is set too) and checked where it matters: the model stands in its window,
// locked cards are grey and unlocked ones in colour, a drag changes the model's picture, the model
// moves with its page, and a popup covers it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "GameWindowTest.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "home/HeroInfoView.h"
#include "home/HomeScene.h"
#include "home/ILvPageHero.h"
#include "home/MainUIPanel.h"
#include "home/PageViewHero.h"
#include "progress/HeroHelper.h"
#include "shell/popups/CanvasGlobal.h"

namespace {

class HeroPageShots : public GameWindowTest {
 protected:
  HeroPageShots() : GameWindowTest("HERO_SHOTS", "heropage") {}

  // Home over the real assets with a fresh store, on the hero page; `setUp` runs before it loads.
  bool open(const std::function<void()>& setUp = [] {}) {
    if (!openHome(HomeScene::NAME, setUp)) return false;
    frames(10);
    MainUIPanel::instance->goToPage(MainUIPanel::PAGE_HERO_INDEX);
    frames(70);
    return true;
  }
  static PageViewHero& page() { return *PageViewHero::instance; }
  static ILvPageHero& item(const std::string& id) {
    for (ILvPageHero* i : page().items())
      if (i->heroInfo && i->heroInfo->id == id) return *i;
    throw std::runtime_error("no item " + id);
  }
  static engine::RectTransform& modelRect() { return page().dragToRotate->rectTransform(); }
  // The screen box of `rt`, in the last picture's pixels (top row 0).
  struct Box {
    int x0, y0, x1, y1;
  };
  Box boxOf(const engine::RectTransform& rt, float inset = 0) const {
    const std::optional<engine::Rect> r = engine::UiGeometry::screenBounds(rt);
    if (!r) return {0, 0, 0, 0};
    const float k = static_cast<float>(image.width) / platform.canvasSize().x;
    auto clampX = [&](float v) { return std::clamp(static_cast<int>(v * k), 0, image.width - 1); };
    auto clampY = [&](float v) {
      return std::clamp(image.height - 1 - static_cast<int>(v * k), 0, image.height - 1);
    };
    return {clampX(r->x + r->w * inset), clampY(r->y + r->h * (1 - inset)), clampX(r->x + r->w * (1 - inset)),
            clampY(r->y + r->h * inset)};
  }
  // The upper part of a card picture, above its price.
  Box pictureBox(const std::string& id) const {
    Box b = boxOf(dynamic_cast<engine::RectTransform&>(*item(id).previewHolder), 0.1f);
    b.y1 = b.y0 + (b.y1 - b.y0) * 55 / 100;
    return b;
  }
  // The most saturated pixel of a box (max - min channel).
  float saturation(const Box& b) const {
    float most = 0;
    for (int y = b.y0; y <= b.y1; y += 2)
      for (int x = b.x0; x <= b.x1; x += 2) {
        const engine::Color c = image.at(x, y);
        most = std::max(most, std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
      }
    return most;
  }
  // Share of a box's pixels that differ clearly from `other` at the same place.
  float changedShare(const Box& b, const engine::Image& other) const {
    int changed = 0, all = 0;
    for (int y = b.y0; y <= b.y1; y += 2)
      for (int x = b.x0; x <= b.x1; x += 2) {
        const engine::Color p = image.at(x, y), q = other.at(x, y);
        if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.15f) ++changed;
        ++all;
      }
    return all ? static_cast<float>(changed) / static_cast<float>(all) : 0;
  }
  // Share of a box's pixels that differ clearly from the colour at the box's top-left corner (the
  // window's own background there).
  float shareUnlikeCorner(const Box& b) const {
    const engine::Color bg = image.at(b.x0, b.y0);
    int unlike = 0, all = 0;
    for (int y = b.y0; y <= b.y1; y += 2)
      for (int x = b.x0; x <= b.x1; x += 2) {
        const engine::Color p = image.at(x, y);
        if (std::fabs(p.r - bg.r) + std::fabs(p.g - bg.g) + std::fabs(p.b - bg.b) > 0.2f) ++unlike;
        ++all;
      }
    return all ? static_cast<float>(unlike) / static_cast<float>(all) : 0;
  }
};

TEST_F(HeroPageShots, ANewPlayersPageShowsTheModelAndGreyLockedCards) {
  if (!open()) GTEST_SKIP() << error;
  ASSERT_TRUE(shoot("heroes_new_player"));
  EXPECT_GT(shareUnlikeCorner(boxOf(modelRect(), 0.05f)), 0.08f) << "the model stands in its window";
  ASSERT_TRUE(item("h1").previewHolder && item("h2").previewHolder);
  const float h1 = saturation(pictureBox("h1"));
  const float h2 = saturation(pictureBox("h2"));
  EXPECT_GT(h1, 0.3f) << "the free hero's card is in colour";
  EXPECT_LT(h2, 0.06f) << "a locked hero's card is grey";
}

TEST_F(HeroPageShots, APlayerWithEveryHeroSeesEveryCardInColour) {
  if (!open([] {
        for (const HeroInfo& hero : HeroHelper::listHero()) {
          HeroHelper::updateCollectedCards(hero.id, hero.priceValue);
          if (hero.pricingStyle == HeroPricingStyle::Diamond) HeroHelper::setUnlocked(hero.id);
        }
        HeroHelper::setSelected("h5");
      }))
    GTEST_SKIP() << error;
  ASSERT_TRUE(shoot("heroes_every_hero"));
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    EXPECT_GT(saturation(pictureBox(hero.id)), 0.2f) << hero.id;
  }
  EXPECT_EQ(page().heroInfoView->textHeroName->text, "Armored Soldier");
}

TEST_F(HeroPageShots, ADragTurnsTheModelsPicture) {
  if (!open()) GTEST_SKIP() << error;
  ASSERT_TRUE(shoot("heroes_before_drag"));
  const engine::Image before = image;
  const std::optional<engine::Rect> r = engine::UiGeometry::screenBounds(modelRect());
  ASSERT_TRUE(r);
  engine::Vec2 at{r->x + r->w * 0.3f, r->y + r->h * 0.5f};
  world->input().injectPointerDown(at);
  frames(1);
  for (int i = 0; i < 20; ++i) {
    at.x += r->w * 0.02f;
    world->input().injectPointerMove(at);
    frames(1);
  }
  world->input().injectPointerUp(at);
  frames(2);
  ASSERT_TRUE(shoot("heroes_model_turned"));
  const float turned = page().dragToRotate->rotateTarget->localEulerAngles().y;
  EXPECT_GT(std::min(turned, 360 - turned), 20.0f) << "the drag turned the model";
  EXPECT_GT(changedShare(boxOf(modelRect(), 0.05f), before), 0.02f) << "and its picture";
}

TEST_F(HeroPageShots, TheModelSlidesWithItsPageAndAPopupCoversIt) {
  if (!open()) GTEST_SKIP() << error;
  const std::optional<engine::Rect> still = engine::UiGeometry::screenBounds(modelRect());
  ASSERT_TRUE(still);
  MainUIPanel::instance->goToPage(MainUIPanel::PAGE_WORLD_INDEX);
  frames(6);
  ASSERT_TRUE(shoot("heroes_sliding"));
  const std::optional<engine::Rect> moving = engine::UiGeometry::screenBounds(modelRect());
  ASSERT_TRUE(moving);
  ASSERT_LT(moving->x, still->x - 20) << "the page is on its way out";
  ASSERT_GT(moving->x + moving->w, 40.0f) << "and still partly on the screen";
  EXPECT_GT(shareUnlikeCorner(boxOf(modelRect(), 0.05f)), 0.05f) << "the model moves with its window";

  MainUIPanel::instance->goToPage(MainUIPanel::PAGE_HERO_INDEX);
  frames(70);
  ASSERT_TRUE(shoot("heroes_back"));
  const engine::Image uncovered = image;
  CanvasGlobal::instance->showDialogOneButton("Heroes", "A popup over the model.", "Ok");
  frames(40);
  ASSERT_TRUE(shoot("heroes_under_popup"));
  EXPECT_GT(changedShare(boxOf(modelRect(), 0.05f), uncovered), 0.5f)
      << "the popup and its backdrop cover the model";
}

}  // namespace
