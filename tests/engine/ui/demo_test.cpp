/*
 * Loads the demo scene into a headless world and drives it with injected pointer input, then
 * checks what the widgets did. A test builds a Demo, finds objects by name, turns their rectangles
 * into screen points, and taps or swipes there. The helpers step frames themselves, so a reaction
 * can be read once they return. Effects that take time, such as page turns and the popup closing,
 * get extra seconds before their end state is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/art/SpriteAtlas.h"
#include "examples/ui/DemoPager.h"
#include "examples/ui/DemoPopup.h"
#include "examples/ui/DemoWallet.h"
#include "examples/ui/UiDemoScene.h"

using namespace engine;
using namespace examples;

namespace {

// The interface demo, played headless through the same pointer input a window gives.
struct Demo {
  World world;
  // The scene has to be registered before it can be loaded by name, and two frames pass before a
  // test looks at it.
  explicit Demo(const SpriteAtlas* icons = nullptr) {
    registerUiDemoScene(world.scenes(), icons);
    world.scenes().loadScene("ui-demo");
    world.stepFrames(2);
  }
  void tap(Vec2 p) {
    world.input().injectPointerDown(p);
    world.stepFrames(1);
    world.input().injectPointerUp(p);
    world.stepFrames(1);
  }
  // Takes steps + 2 frames: one for the press, one for each move and one for the release.
  void swipe(Vec2 from, Vec2 to, int steps = 6) {
    world.input().injectPointerDown(from);
    world.stepFrames(1);
    for (int i = 1; i <= steps; ++i) {
      // The cast matters: i / steps in integers would be 0 until the last step, turning the swipe
      // into a single jump.
      world.input().injectPointerMove(from + (to - from) * (static_cast<float>(i) / steps));
      world.stepFrames(1);
    }
    world.input().injectPointerUp(to);
    world.stepFrames(1);
  }
  template <class T>
  T* named(const char* name) {
    GameObject* go = world.find(name);
    return go ? go->getComponent<T>() : nullptr;
  }
  /// The centre of an object's rectangle on the screen.
  Vec2 centreOf(const char* name) {
    GameObject* go = world.find(name);
    EXPECT_NE(go, nullptr) << name;
    // The check above does not stop the test, because ASSERT macros cannot be used in a function
    // that returns a value. A missing name is reported and yields the origin.
    if (!go) return {};
    auto corners = dynamic_cast<RectTransform&>(go->transform()).worldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the centre.
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
};

TEST(UiDemo, ScreenHoldsEveryKindOfWidget) {
  Demo d;
  auto& ui = UiSystem::of(d.world);
  // Fatal on a mismatch, since front() and back() below need a list that is not empty.
  ASSERT_EQ(ui.canvases().size(), 4u) << "two world labels, the scene canvas and the global canvas";
  EXPECT_EQ(ui.canvases().front()->mode, CanvasMode::World);
  EXPECT_EQ(ui.canvases().back()->gameObject().name(), "Global Canvas");
  GameObject& hud = *d.world.find("Canvas");
  EXPECT_GE(hud.getComponentsInChildren<Button>().size(), 20u);
  EXPECT_EQ(hud.getComponentsInChildren<Slider>().size(), 2u);
  EXPECT_EQ(hud.getComponentsInChildren<ScrollView>().size(), 2u);  // the pager and the shop list
  for (Canvas* c : ui.canvases()) {
    if (c->gameObject().name() == "Global Canvas") continue;  // nothing shows there until a toast or popup
    EXPECT_FALSE(c->drawList().commands().empty());
  }
}

TEST(UiDemo, IconsComeByNameFromTheAtlasTheProgramGives) {
  // Three plain squares stand in for the program's icons.
  SpriteAtlas icons({"sword", "bow", "coin"}, {8, 1, 4}, [](int i, int pixels) {
    Image im;
    im.width = im.height = pixels;
    // Four bytes a pixel, filled with 60, 120 or 180 by index, so the three icons differ in
    // content.
    im.pixels.assign(static_cast<size_t>(pixels) * pixels * 4, static_cast<std::uint8_t>(60 * (i + 1)));
    return im;
  });
  icons.registerTexture();
  Demo d(&icons);
  Transform* place = d.world.find("weapon")->transform().find("icon");
  ASSERT_NE(place, nullptr);
  // The pointer is kept across the tap below, so the button has to change the sprite on this same
  // component instead of building a new icon.
  const UiImage* icon = place->gameObject().getComponent<UiImage>();
  EXPECT_EQ(icon->sprite, icons.find("sword").ref);
  d.tap(d.centreOf("weapon"));
  EXPECT_EQ(icon->sprite, icons.find("bow").ref);
  EXPECT_NE(icons.find("bow").ref, icons.find("sword").ref);
  // An icon the atlas lacks leaves its button bare.
  EXPECT_EQ(d.world.find("plus")->transform().find("icon"), nullptr);

  // Without icons the buttons carry none, and the weapon button still answers.
  Demo bare;
  EXPECT_EQ(bare.world.find("weapon")->transform().find("icon"), nullptr);
  bare.tap(bare.centreOf("weapon"));
  EXPECT_TRUE(bare.world.find("weapon")->activeInHierarchy());
}

TEST(UiDemo, PausePopupOpensAndItsBackdropClosesIt) {
  Demo d;
  // The true argument lets the search reach the popup while its object is still inactive, as the
  // check below expects it to be.
  DemoPopup* popup = d.world.find("Global Canvas")->getComponentInChildren<DemoPopup>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  d.tap(d.centreOf("pause"));
  EXPECT_TRUE(popup->isOpen());
  d.world.stepSeconds(0.5f);
  d.tap({540, 1850});  // the backdrop, above the window
  // isOpen() has to change within the tap itself, while the object is checked for being inactive
  // only after another half second.
  EXPECT_FALSE(popup->isOpen());
  d.world.stepSeconds(0.5f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST(UiDemo, SwipesAndTabsTurnThePagesAndBuyingSpendsGold) {
  Demo d;
  DemoPager* pager = d.named<DemoPager>("pager");
  ASSERT_NE(pager, nullptr);
  DemoWallet* wallet = d.world.find("Canvas")->getComponent<DemoWallet>();
  // Read before buying, so the test does not depend on the starting balance.
  int gold = wallet->gold;
  d.tap(d.centreOf("buy"));  // the first offer: a golden key for 500 gold
  EXPECT_EQ(wallet->gold, gold - 500);
  EXPECT_EQ(wallet->goldLabel->text, DemoWallet::grouped(gold - 500));
  d.swipe({900, 640}, {400, 650});
  EXPECT_EQ(pager->page(), 1);
  d.world.stepSeconds(1);
  // Page 1 rests halfway along the scroll range, as the middle of three equal pages does.
  EXPECT_NEAR(pager->view->horizontalNormalizedPosition(), 0.5f, 1e-3f);
  d.tap(d.centreOf("Settings"));
  EXPECT_EQ(pager->page(), 2);
  d.world.stepSeconds(1);
  Slider* sound = nullptr;
  for (Slider* s : d.world.find("Canvas")->getComponentsInChildren<Slider>())
    if (s->transform().parent()->gameObject().name() == "Sound") sound = s;
  ASSERT_NE(sound, nullptr);
  auto corners = dynamic_cast<RectTransform&>(sound->transform()).worldCorners();
  // Corners 0 and 1 bound the left edge: the point is halfway up it and 40 px inside.
  Vec2 left{corners[0].x + 40, (corners[0].y + corners[1].y) * 0.5f};
  d.tap(left);
  EXPECT_LT(sound->value(), 0.1f);
}

}  // namespace
