// The demo screen's top bar, banner, HUD buttons and tab bar.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetKit.h"
#include "examples/ui/DemoCountdown.h"
#include "examples/ui/DemoPager.h"
#include "examples/ui/DemoPopup.h"
#include "examples/ui/DemoToast.h"
#include "examples/ui/DemoWallet.h"
#include "examples/ui/UiDemoScreens.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

namespace {

// Builds the fixed parts of the demo's HUD canvas and wires up their clicks. The four builders
// share one DemoContext and read the wallet, toast, popup and pager from it, so those have to be
// set before the builders run. The listeners stay on after a builder returns, and the context is a
// local of buildUiDemoScene, so they copy handles by value and test them on each click. Clicks go
// out to the pager, toast, popup or wallet; page changes come back through the pager's events,
// which lay out the tab bar.
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kMiddle{0.5f, 0.5f};

// Returns the number's label, which buildTopBar stores in the wallet. The plus button is not
// returned: buildTopBar finds it again by its object name, so the name "plus" must match in both
// places.
Label& counter(const DemoContext& ctx, Transform& parent, float x, const char* icon, bool withPlus) {
  Panel& pill = WidgetKit::panel(parent, "counter", UiSkin::pill(), {kTopLeft, {x, -36}, {268, 88}});
  Transform& t = pill.transform();
  WidgetKit::icon(t, "icon", ctx.icon(icon), {{0, 0.5f}, {-26, 2}, {112, 112}});
  TextStyle s = UiSkin::caption(44);
  s.hAlign = HAlign::Center;
  // Without a plus button the number moves 20 units right (2 to 22) and widens from 124 to 150,
  // using the room the button would take.
  Label& l = WidgetKit::label(t, "amount", "0", s,
                              {kMiddle, {withPlus ? 2.0f : 22.0f, 2}, {withPlus ? 124.0f : 150.0f, 70}});
  if (withPlus)
    WidgetKit::button(t, "plus", ButtonColor::Green, "", {{1, 0.5f}, {4, 4}, {68, 68}}, ctx.icon("plus"),
                      true);
  return l;
}

}  // namespace

void UiDemoScreens::buildTopBar(DemoContext& ctx) {
  Transform& root = ctx.hud->transform();
  // The counters start 298 units apart (58, 356, 654): 268 for the pill and 30 for the gap.
  ctx.wallet->goldLabel.reset(&counter(ctx, root, 58, "coin", true));
  ctx.wallet->diamondLabel.reset(&counter(ctx, root, 356, "diamond", true));
  ctx.wallet->hintLabel.reset(&counter(ctx, root, 654, "hint_bulb", false));
  Button& gear = WidgetKit::button(root, "settings", ButtonColor::Blue, "",
                                   {kTopRight, {-26, -28}, {104, 104}}, ctx.icon("gear"), true);
  Handle<DemoPager> pager = ctx.pager;
  gear.onClick.addListener([pager] {
    // Page 2 is the settings page, the same index as the "Settings" entry in buildTabBar.
    if (pager) pager->goTo(2);
  });
  // The search covers the whole HUD canvas, not just the top bar, so a button elsewhere on it that
  // is already built and also named "plus" would get this listener too. It has to come after the
  // counters are made.
  for (Button* b : ctx.hud->gameObject().getComponentsInChildren<Button>()) {
    if (b->gameObject().name() != "plus") continue;
    Handle<DemoToast> toast = ctx.toast;
    b->onClick.addListener([toast] {
      if (toast) toast->show("The shop is on the first page");
    });
  }
}

void UiDemoScreens::buildBanner(DemoContext& ctx) {
  Transform& root = ctx.hud->transform();
  Panel& ribbon = WidgetKit::panel(root, "chapter", UiSkin::ribbon(), {kTop, {-40, -152}, {560, 112}});
  WidgetKit::label(ribbon.transform(), "title", "Chapter <color=#fff3a0>2-3</color>", UiSkin::caption(56),
                   {kMiddle, {0, 5}, {500, 90}});
  Panel& timer = WidgetKit::panel(root, "timer", UiSkin::pill(), {kTopRight, {-30, -164}, {196, 88}});
  Label& time = WidgetKit::label(timer.transform(), "seconds", "1:30", UiSkin::caption(46),
                                 {kMiddle, {0, 2}, {170, 70}});
  auto& countdown = timer.gameObject().addComponent<DemoCountdown>();
  // The countdown sits on the pill, while the text it works on is a child, so the label is handed
  // over explicitly.
  countdown.label.reset(&time);

  // The stage progress: a groove, its fill (a partly filled image) and the stage nodes on top.
  GameObject& bar = UiFactory::createObject(root, "progress", kTop, {0, -300}, {760, 80});
  Panel& groove = WidgetKit::panel(bar.transform(), "groove", UiSkin::track(), {kMiddle, {0, 0}, {700, 30}});
  UiImage& fill = UiFactory::createStretched(groove.transform(), "fill").addComponent<UiImage>();
  // On a stretched rect a negative size delta is an inset: 4 units per side, so the 700 x 30
  // groove holds a 692 x 22 fill. The corner radius of 11 is half that height, which gives round
  // ends.
  UiFactory::rectOf(fill.gameObject()).setSizeDelta({-8, -8});
  fill.color = Color::hex(0xffc62e);
  fill.cornerRadius = 11;
  fill.fill = ImageFill::Horizontal;
  // Half full puts the end of the fill at the current stage: node 3 of 0 to 6 is the middle one, 3
  // / 6 = 0.5. The value is not computed from the constants below, so change them together.
  fill.fillAmount = 0.5f;
  GameObject& nodes = UiFactory::createStretched(bar.transform(), "nodes");
  auto& row = nodes.addComponent<HorizontalLayoutGroup>();
  row.childAlignment = ChildAlignment::MiddleCenter;
  // Six nodes of 64, the chest of 92 and six gaps of 46 make 752 units, just inside the bar's 760.
  // More stages or a wider gap need a wider bar.
  row.spacing = 46;
  const int stages = 7, current = 3;
  for (int i = 0; i < stages; ++i) {
    // With current at 3, nodes 0 to 2 are full stars, 3 to 5 are empty ones and 6 is the chest.
    const char* icon = i == stages - 1 ? "chest_golden" : (i < current ? "star" : "star_empty");
    float side = i == stages - 1 ? 92.0f : 64.0f;
    UiImage& node =
        WidgetKit::icon(nodes.transform(), "node", ctx.icon(icon), {kMiddle, {0, 0}, {side, side}});
    if (i == current) {
      // The starting scale is also the low point of the pulse, which swings between 1.1 and 1.35,
      // 0.6 seconds each way. The loop has no end of its own, so it is linked to the node's
      // object.
      node.transform().setLocalScale({1.1f, 1.1f, 1});
      tweens()
          .doScale(node.transform(), 1.35f, 0.6f)
          .setEase(Ease::InOutSine)
          .setLoops(-1, LoopType::Yoyo)
          .setLink(node.gameObject());
    }
  }
}

void UiDemoScreens::buildHudButtons(DemoContext& ctx) {
  Transform& root = ctx.hud->transform();
  const float side = 124;
  Button& pause = WidgetKit::button(root, "pause", ButtonColor::Blue, "",
                                    {kTopLeft, {34, -392}, {side, side}}, ctx.icon("pause"), true);
  Handle<DemoPopup> popup = ctx.popup;
  pause.onClick.addListener([popup] {
    if (popup) popup->open();
  });
  Button& reset = WidgetKit::button(root, "reset", ButtonColor::Orange, "",
                                    {kTopLeft, {34, -540}, {side, side}}, ctx.icon("reset"), true);
  Handle<DemoToast> toast = ctx.toast;
  // Nothing is reset here; the click just shows the message.
  reset.onClick.addListener([toast] {
    if (toast) toast->show("The stage starts over");
  });

  Button& hint = WidgetKit::button(root, "hint", ButtonColor::Yellow, "",
                                   {kTopRight, {-34, -392}, {side, side}}, ctx.icon("hint_bulb"), true);
  // The badge starts from this literal and takes the wallet's count after the first hint is used,
  // so the 5 has to agree with the number of hints the wallet starts with.
  Label& hintCount = WidgetKit::badge(hint.transform(), "5", 60);
  Handle<DemoWallet> wallet = ctx.wallet;
  Handle<Label> hintBadge(&hintCount);
  Handle<Button> hintButton(&hint);
  hint.onClick.addListener([wallet, toast, hintBadge, hintButton] {
    // Nothing is spent unless the toast is there to show the hint. The count is tested here as
    // well as through the button's state, so it can't go below zero.
    if (!wallet || !toast || wallet->hints <= 0) return;
    // The count drops first, so the refresh, the badge and the message all work from the new
    // number. Going from 1 to 0 shows "0", announces the last hint and disables the button.
    --wallet->hints;
    wallet->refresh();
    if (hintBadge) hintBadge->text = std::to_string(wallet->hints);
    toast->show(wallet->hints > 0 ? "Hint: swipe <color=#ffd23f>right</color>, then up"
                                  : "That was the last hint");
    if (wallet->hints == 0 && hintButton) hintButton->interactable = false;
  });

  Button& weapon = WidgetKit::button(root, "weapon", ButtonColor::Purple, "",
                                     {kTopRight, {-34, -540}, {side, side}}, ctx.icon("sword"), true);
  WidgetKit::badge(weapon.transform(), "2", 60);
  // Without the program's icons the button has no icon to swap; it still says what it would do.
  const Transform* iconPlace = weapon.transform().find("icon");
  Handle<UiImage> weaponIcon(iconPlace ? iconPlace->gameObject().getComponent<UiImage>() : nullptr);
  const Sprite swordSprite = ctx.icon("sword"), bowSprite = ctx.icon("bow");
  weapon.onClick.addListener([weaponIcon, toast, swordSprite, bowSprite] {
    if (!toast) return;
    // The picture on the button is the only record of which weapon is chosen. The first click
    // finds the sword, swaps in the bow and says "Bow ready"; the next one goes back. With no icon
    // image this is true on every click, so the message stays "Bow ready".
    bool sword = !weaponIcon || weaponIcon->sprite == swordSprite.ref;
    if (weaponIcon) {
      const Sprite& next = sword ? bowSprite : swordSprite;
      weaponIcon->setSprite(next.ref, next.size);
    }
    toast->show(sword ? "Bow ready" : "Sword ready");
  });
}

void UiDemoScreens::buildTabBar(DemoContext& ctx) {
  Transform& root = ctx.hud->transform();
  GameObject& bar = UiFactory::createObject(root, "tabs");
  RectTransform& rt = UiFactory::rectOf(bar);
  // Anchored to both bottom corners, the bar takes the canvas's width; the size delta adds nothing
  // to that and sets the height to 196.
  rt.setAnchors({0, 0}, {1, 0});
  rt.setPivot({0.5f, 0});
  rt.setSizeDelta({0, 196});
  rt.setAnchoredPosition({0, 0});
  bar.addComponent<Panel>().style = UiSkin::tabBar();
  // The highlight under the selected tab, then the tabs over it.
  PanelStyle glow = UiSkin::button(ButtonColor::Purple);
  glow.shadow = Color::clear();
  glow.radius = 36;
  Panel& highlight = WidgetKit::panel(bar.transform(), "highlight", glow, {{0, 0.5f}, {0, 4}, {524, 168}});
  // The highlight is decoration and must not take presses meant for the tabs.
  highlight.raycastTarget = false;
  struct Tab {
    const char* caption;
    const char* icon;
  };
  const Tab tabs[] = {{"Shop", "shop_bag"}, {"Chests", "chest_golden"}, {"Settings", "gear"}};
  const float narrow = 270, wide = 540;
  std::vector<Handle<RectTransform>> tabRects, icons;
  std::vector<Handle<Label>> labels;
  for (int i = 0; i < 3; ++i) {
    GameObject& tab =
        UiFactory::createObject(bar.transform(), tabs[i].caption, {0, 0.5f}, {0, 0}, {narrow, 196});
    // The clear image shows nothing, but gives the button a surface to be pressed over the tab's
    // whole area.
    tab.addComponent<UiImage>().color = Color::clear();
    Button& b = tab.addComponent<Button>();
    b.pressScale = 0.92f;
    UiImage& icon =
        WidgetKit::icon(tab.transform(), "icon", ctx.icon(tabs[i].icon), {kMiddle, {0, 0}, {120, 120}});
    TextStyle s = UiSkin::caption(40);
    Label& label =
        WidgetKit::label(tab.transform(), "caption", tabs[i].caption, s, {kBottom, {0, 14}, {300, 50}});
    label.gameObject().setActive(false);
    tabRects.emplace_back(&UiFactory::rectOf(tab));
    icons.emplace_back(&icon.rectTransform());
    labels.emplace_back(&label);
    Handle<DemoPager> pager = ctx.pager;
    // The click just asks the pager to move. The tabs change when the pager reports the new page,
    // so a page reached in another way, such as by the gear button, updates them too.
    b.onClick.addListener([pager, i] {
      if (pager) pager->goTo(i);
    });
  }
  // Lays the tabs out for a selected page: the selected one twice as wide, with its caption shown.
  auto select = [tabRects, icons, labels, narrow, wide](int page, bool animated) {
    // x adds up the widths so far. For page 1 the tabs start at 0, 270 and 810 with widths 270,
    // 540 and 270, 1080 in total.
    float x = 0;
    float d = animated ? 0.3f : 0.0f;
    for (int i = 0; i < 3; ++i) {
      RectTransform* t = tabRects[static_cast<size_t>(i)].get();
      if (!t) continue;
      float w = i == page ? wide : narrow;
      if (animated) {
        // Position and width share one duration and ease, so neighbouring tabs keep touching while
        // they move.
        doAnchorPosX(*t, x, d).setEase(Ease::OutQuad);
        doWidth(*t, w, d).setEase(Ease::OutQuad);
      } else {
        t->setAnchoredPosition({x, 0});
        t->setWidth(w);
      }
      if (RectTransform* ic = icons[static_cast<size_t>(i)].get()) {
        float lift = i == page ? 26.0f : 0.0f, scale = i == page ? 1.15f : 1.0f;
        if (animated) {
          doAnchorPosY(*ic, lift, d).setEase(Ease::OutBack);
          tweens().doScale(*ic, scale, d);
        } else {
          ic->setAnchoredPosition({0, lift});
          ic->setLocalScale({scale, scale, 1});
        }
      }
      // The caption switches at once, even when the rest is animated.
      if (Label* l = labels[static_cast<size_t>(i)].get()) l->gameObject().setActive(i == page);
      x += w;
    }
  };
  // The first layout is set without tweens, so the screen opens with page 0 already in place.
  select(0, false);
  ctx.pager->onPageChanged.addListener([select](int page) { select(page, true); });
  // The highlight follows the pager as it moves, between the places of the selected tab.
  Handle<RectTransform> glowRect(&highlight.rectTransform());
  ctx.pager->view->onValueChanged.addListener([glowRect](Vec2 p) {
    // The 524-wide highlight sits 8 units inside the 540-wide selected tab. Each page shifts it by
    // one narrow tab: p.x of 0, 0.5 and 1 gives 8, 278 and 548, which is 8 past the selected tab's
    // start at 0, 270 and 540.
    if (glowRect) glowRect->setAnchoredPosition({8 + p.x * 2 * 270, 4});
  });
  // Sets the place for page 0 by hand, since the listener acts only once the view reports a
  // change.
  glowRect->setAnchoredPosition({8, 4});
}

}  // namespace examples
