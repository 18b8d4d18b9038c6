// The demo screen's card: a pager of three pages (a scrolling shop list, a grid of chests and the
// settings) with page dots and a title that follows the page.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WidgetKit.h"
#include "examples/ui/DemoPager.h"
#include "examples/ui/DemoToast.h"
#include "examples/ui/DemoWallet.h"
#include "examples/ui/UiDemoScreens.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

namespace {

// Shared anchor points as fractions of the parent, with y growing upwards, so kTop is the middle
// of the top edge.
constexpr Vec2 kTop{0.5f, 1}, kMiddle{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};
// The viewport, the grid cells and the content width all derive from this size. They have to
// agree, or the pager's evenly spaced stops would no longer line up with the pages.
constexpr Vec2 kPageSize{950, 610};

// Base style for the card's row texts: one line that may shrink to 60% of its size, so 40 goes
// down to 24 at the least. Callers change alignment or wrapping on their own copy.
TextStyle ink(float size, bool bold = false) {
  TextStyle s = UiSkin::body(size);
  s.wrap = false;
  s.bold = bold;
  s.hAlign = HAlign::Left;
  s.shrinkToFit = true;
  s.minSize = size * 0.6f;
  return s;
}

// One line of the shop's table. The icon is a name resolved through the context, and a locked
// offer's currency and price are not read.
struct Offer {
  const char* name;
  const char* detail;
  const char* icon;
  DemoCurrency currency;
  int price;
  bool locked;
};

}  // namespace

// Builds the frame, then the pager with its three pages, and last the dots and the listener that
// follows the pager. The context's wallet and toast must be set before this runs, because the
// pages copy those handles into their button callbacks; a handle copied while empty would leave
// the buttons without effect. The pager's own handle is stored in the context here.
void UiDemoScreens::buildCard(DemoContext& ctx) {
  Transform& root = ctx.hud->transform();
  Panel& card = WidgetKit::panel(root, "card", UiSkin::window(), {{0.5f, 0}, {0, 232}, {1010, 800}});
  Transform& c = card.transform();
  Panel& ribbon = WidgetKit::panel(c, "ribbon", UiSkin::ribbon(), {kTop, {0, 46}, {500, 104}});
  Label& title = WidgetKit::label(ribbon.transform(), "title", "Shop", UiSkin::caption(54),
                                  {kMiddle, {0, 5}, {440, 84}});

  // The pager: a horizontal scroll view whose content is a one-row grid of pages.
  GameObject& viewport = UiFactory::createObject(c, "pager", kTop, {0, -86}, kPageSize);
  viewport.addComponent<UiImage>().color = Color::clear();
  viewport.addComponent<ClipMask>();
  ScrollView& view = viewport.addComponent<ScrollView>();
  view.horizontal = true;
  view.vertical = false;
  GameObject& content = UiFactory::createObject(viewport.transform(), "pages");
  RectTransform& crt = UiFactory::rectOf(content);
  // The content is pinned to the viewport's left edge and stretched over its height. Its size
  // delta is therefore the full width across, 3 * 950 = 2850, and zero extra height. With the
  // pivot on the left, position 0 shows the first page.
  crt.setAnchors({0, 0}, {0, 1});
  crt.setPivot({0, 0.5f});
  crt.setSizeDelta({kPageSize.x * 3, 0});
  crt.setAnchoredPosition({0, 0});
  auto& grid = content.addComponent<GridLayoutGroup>();
  grid.cellSize = kPageSize;
  grid.constraint = GridConstraint::FixedRowCount;
  grid.constraintCount = 1;
  view.content.reset(&crt);
  auto& pager = viewport.addComponent<DemoPager>();
  pager.view.reset(&view);
  // This count has to match the content width, the page objects, the dots and the titles.
  // DemoPager clamps to pages - 1, and that clamp is what keeps the title lookup below within its
  // array.
  pager.pages = 3;
  ctx.pager.reset(&pager);

  Transform* pages[3];
  const char* names[3] = {"shop", "chests", "settings"};
  // The grid lays the pages out in a single row, so the order of creation decides which index each
  // page has.
  for (int i = 0; i < 3; ++i) pages[i] = &UiFactory::createObject(content.transform(), names[i]).transform();
  buildShopPage(ctx, *pages[0]);
  buildChestPage(ctx, *pages[1]);
  buildSettingsPage(ctx, *pages[2]);

  // Page dots: the current one is bigger and gold.
  GameObject& dots = UiFactory::createObject(c, "dots", {0.5f, 0}, {0, 40}, {200, 40});
  auto& row = dots.addComponent<HorizontalLayoutGroup>();
  row.spacing = 26;
  row.childAlignment = ChildAlignment::MiddleCenter;
  std::vector<Handle<Panel>> dotPanels;
  for (int i = 0; i < 3; ++i) {
    PanelStyle s;
    s.radius = 999;
    s.border = Color::hex(0x5b3a1e);
    s.borderWidth = 4;
    Panel& dot = WidgetKit::panel(dots.transform(), "dot", s, {kMiddle, {0, 0}, {30, 30}});
    dotPanels.emplace_back(&dot);
  }
  Handle<Label> titleHandle(&title);
  // The listener outlives this function, so it captures handles by value and skips a dot or title
  // that no longer exists. The same function serves for the first display and for later page
  // changes.
  auto showPage = [dotPanels, titleHandle](int page) {
    static const char* const kTitles[] = {"Shop", "Chests", "Settings"};
    for (int i = 0; i < 3; ++i) {
      Panel* d = dotPanels[static_cast<size_t>(i)].get();
      if (!d) continue;
      d->style.fill = i == page ? Color::hex(0xffc62e) : Color::hex(0xd9b27c);
      float side = i == page ? 38.0f : 28.0f;
      d->rectTransform().setSize({side, side});
    }
    if (titleHandle) titleHandle->text = kTitles[page];
  };
  // The pager already starts on page 0 and reports only changes, so the first state has to be
  // applied by hand.
  showPage(0);
  pager.onPageChanged.addListener(showPage);
}

// Turns a local table of offers into rows of a vertical list. Tapping an unlocked row's button
// asks the wallet to spend, and the toast reports the outcome.
void UiDemoScreens::buildShopPage(DemoContext& ctx, Transform& page) {
  // The list is 940 by 590, centred on the page, which leaves a margin of 5 at the sides and 10
  // above and below.
  ScrollList list = WidgetKit::scrollList(
      page, "offers", {kMiddle, {0, 0}, {kPageSize.x - 10, kPageSize.y - 20}}, false, 18, 14);
  list.view->decelerationRate = 0.2f;
  const Offer offers[] = {
      {"Golden key", "Opens a <color=#c77700>golden chest</color>", "key_golden", DemoCurrency::Gold, 500,
       false},
      {"Legendary key", "Opens a <color=#8a3fe0>legendary chest</color>", "key_legendary",
       DemoCurrency::Diamonds, 120, false},
      {"Hint pack", "<size=40>x5</size> hints for tricky stages", "hint_bulb", DemoCurrency::Diamonds, 50,
       false},
      {"Golden chest", "Two hero cards and gold", "chest_golden", DemoCurrency::Gold, 900, false},
      {"Legendary chest", "Rare cards, lots of gold", "chest_legendary", DemoCurrency::Diamonds, 300, false},
      {"Pile of gold", "<color=#c77700>+5,000</color> gold", "coin", DemoCurrency::Diamonds, 60, false},
      {"Mystery chest", "Unlocks in chapter 4", "chest_golden", DemoCurrency::Gold, 0, true},
      {"Diamond crate", "Too pricey for now", "diamond", DemoCurrency::Gold, 999999, false},
  };
  for (const Offer& o : offers) {
    Panel& row =
        WidgetKit::panel(list.content->transform(), o.name, UiSkin::card(), {kMiddle, {0, 0}, {900, 150}});
    Transform& r = row.transform();
    UiImage& icon = WidgetKit::icon(r, "icon", ctx.icon(o.icon), {kLeft, {22, 4}, {124, 124}});
    WidgetKit::label(r, "name", o.name, ink(44, true), {kLeft, {166, 24}, {430, 56}});
    WidgetKit::label(r, "detail", o.detail, ink(32), {kLeft, {166, -30}, {440, 46}});
    // Leaving the loop body early means a locked row's button gets no listener, besides being not
    // interactable. Its price is not shown either.
    if (o.locked) {
      icon.greyscale = true;
      WidgetKit::icon(r, "lock", ctx.icon("padlock"), {kLeft, {92, -30}, {64, 64}});
      Button& b = WidgetKit::button(r, "buy", ButtonColor::Grey, "Locked", {kRight, {-22, 4}, {250, 104}});
      b.interactable = false;
      continue;
    }
    bool gold = o.currency == DemoCurrency::Gold;
    Button& b = WidgetKit::button(r, "buy", gold ? ButtonColor::Green : ButtonColor::Blue,
                                  DemoWallet::grouped(o.price), {kRight, {-22, 4}, {250, 104}},
                                  ctx.icon(gold ? "coin" : "diamond"));
    // Everything the callback needs is copied, since it runs long after the loop variables and the
    // table are gone.
    Handle<DemoWallet> wallet = ctx.wallet;
    Handle<DemoToast> toast = ctx.toast;
    std::string name = o.name;
    DemoCurrency currency = o.currency;
    int price = o.price;
    b.onClick.addListener([wallet, toast, name, currency, price] {
      if (!wallet || !toast) return;
      // spend() checks and subtracts in one call, so no separate balance test is needed here. From
      // the starting 320 diamonds, a legendary chest at 300 leaves 20, and a second tap is
      // refused. The crate at 999,999 gold is refused from the start.
      if (wallet->spend(currency, price))
        toast->show("Bought: " + name);
      else
        toast->show(currency == DemoCurrency::Gold ? "Not enough gold" : "Not enough diamonds");
    });
  }
}

// Lays four chest tiles out in a two-column grid. The three unlocked ones get a toast on tap and
// an endless rocking motion.
void UiDemoScreens::buildChestPage(DemoContext& ctx, Transform& page) {
  GameObject& tiles = UiFactory::createObject(page, "tiles", kMiddle, {0, 0}, kPageSize);
  auto& grid = tiles.addComponent<GridLayoutGroup>();
  // Two columns take 438 * 2 + 24 = 900 of the page's 950, and two rows take 282 * 2 + 22 = 586 of
  // its 610. A larger cell or gap soon runs over the page.
  grid.cellSize = {438, 282};
  grid.spacing = {24, 22};
  grid.constraint = GridConstraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = ChildAlignment::MiddleCenter;
  struct Tile {
    const char* name;
    const char* icon;
    const char* action;
    const char* actionIcon;
    ButtonColor color;
    bool locked;
  };
  const Tile list[] = {
      {"Golden chest", "chest_golden", "Open", "key_golden", ButtonColor::Green, false},
      {"Legendary chest", "chest_legendary", "Open", "key_legendary", ButtonColor::Purple, false},
      {"Free chest", "chest_golden", "Free", "play", ButtonColor::Orange, false},
      {"Locked chest", "chest_legendary", "3:59:12", "padlock", ButtonColor::Grey, true},
  };
  for (const Tile& t : list) {
    Panel& tile =
        WidgetKit::panel(tiles.transform(), t.name, UiSkin::card(), {kMiddle, {0, 0}, grid.cellSize});
    Transform& tt = tile.transform();
    UiImage& chest = WidgetKit::icon(tt, "chest", ctx.icon(t.icon), {kLeft, {14, 8}, {200, 200}});
    TextStyle name = ink(36, true);
    name.hAlign = HAlign::Center;
    // ink() turns wrapping off, so it is switched back on for this label, whose box is tall enough
    // for a long name to take two lines.
    WidgetKit::label(tt, "name", t.name, name, {{1, 1}, {-16, -30}, {220, 90}}).style.wrap = true;
    Button& b = WidgetKit::button(tt, "open", t.color, t.action, {{1, 0}, {-16, 26}, {210, 92}},
                                  ctx.icon(t.actionIcon));
    // A locked tile skips both the listener and the rocking below. Its time is plain caption text
    // that nothing here counts down.
    if (t.locked) {
      chest.greyscale = true;
      b.interactable = false;
      continue;
    }
    Handle<DemoToast> toast = ctx.toast;
    std::string what = t.name;
    b.onClick.addListener([toast, what] {
      if (toast) toast->show(what + ": two new hero cards!");
    });
    // The chests rock gently, so the page never looks frozen.
    chest.transform().setLocalEulerAngles({0, 0, -4});
    // The swing starts from the -4 degrees set just above and goes to 4, so it is even about
    // upright; there and back takes 2.2 seconds. The loop has no end of its own, so the link ties
    // it to the chest's object.
    tweens()
        .doLocalRotate(chest.transform(), {0, 0, 4}, 1.1f)
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo)
        .setLink(chest.gameObject());
  }
}

// Stacks two slider rows, a pair of buttons and two text panels in one column. The layout group
// places them in the order they are created.
void UiDemoScreens::buildSettingsPage(DemoContext& ctx, Transform& page) {
  GameObject& column = UiFactory::createObject(page, "column", kMiddle, {0, 0}, kPageSize);
  auto& v = column.addComponent<VerticalLayoutGroup>();
  // The column fills the page exactly: heights 106 + 106 + 110 + 150 + 70 make 542, four gaps of
  // 12 add 48 and the padding adds 20, giving 610. A new or taller row needs room taken from
  // another.
  v.padding = {30, 30, 10, 10};
  v.spacing = 12;
  v.childAlignment = ChildAlignment::UpperCenter;
  Transform& col = column.transform();
  // Capturing by reference is fine for this helper because it is called only inside this function.
  // The slider listener it creates lives on, so that one captures a handle by value.
  auto sliderRow = [&](const char* name, const char* icon, float value) {
    Panel& row = WidgetKit::panel(col, name, UiSkin::card(), {kMiddle, {0, 0}, {890, 106}});
    Transform& r = row.transform();
    WidgetKit::icon(r, "icon", ctx.icon(icon), {kLeft, {18, 4}, {92, 92}});
    WidgetKit::label(r, "name", name, ink(40, true), {kLeft, {124, 4}, {170, 60}});
    Slider& s = WidgetKit::slider(r, "slider", {kLeft, {292, 4}, {440, 76}});
    TextStyle pct = ink(38, true);
    pct.hAlign = HAlign::Right;
    Label& valueText = WidgetKit::label(r, "value", "", pct, {kRight, {-26, 4}, {120, 60}});
    Handle<Label> valueLabel(&valueText);
    s.onValueChanged.addListener([valueLabel](float x) {
      char text[16];
      // Adding a half before the cast rounds to the nearest percent: 0.556 becomes 56.1 and shows
      // 56%, where plain truncation would show 55%.
      std::snprintf(text, sizeof text, "%d%%", static_cast<int>(x * 100 + 0.5f));
      if (valueLabel) valueLabel->text = text;
    });
    // The value is set after the listener is attached, so the change also fills in the percentage
    // label, which is created empty.
    s.setValue(value);
  };
  sliderRow("Sound", "speaker", 0.8f);
  sliderRow("Music", "music_note", 0.55f);

  GameObject& buttons = UiFactory::createObject(col, "buttons", kMiddle, {0, 0}, {890, 110});
  auto& h = buttons.addComponent<HorizontalLayoutGroup>();
  h.spacing = 30;
  h.childAlignment = ChildAlignment::MiddleCenter;
  Button& vibration = WidgetKit::button(buttons.transform(), "vibration", ButtonColor::Green, "Vibration on",
                                        {kMiddle, {0, 0}, {430, 104}}, ctx.icon("check"));
  Handle<Button> vib(&vibration);
  // The caption is the only record of the switch's state, so the wording compared here must stay
  // identical to the wording set here and at creation.
  vibration.onClick.addListener([vib] {
    if (!vib) return;
    // Depends on the button holding its label in an object named "caption"; renaming that object
    // breaks the toggle.
    Label* l = vib->transform().find("caption")->gameObject().getComponent<Label>();
    auto* body = vib->gameObject().getComponent<Panel>();
    bool on = l->text == "Vibration on";
    l->text = on ? "Vibration off" : "Vibration on";
    // The flag holds the state before the tap, so true means the switch has just gone off and
    // turns grey.
    body->style = UiSkin::button(on ? ButtonColor::Grey : ButtonColor::Green);
  });
  Button& privacy = WidgetKit::button(buttons.transform(), "privacy", ButtonColor::Blue, "Privacy",
                                      {kMiddle, {0, 0}, {300, 104}}, ctx.icon("shield"));
  Handle<DemoToast> toast = ctx.toast;
  privacy.onClick.addListener([toast] {
    if (toast) toast->show("Opens the privacy policy in your browser");
  });

  Panel& note = WidgetKit::panel(col, "about", UiSkin::card(), {kMiddle, {0, 0}, {890, 150}});
  TextStyle para = UiSkin::body(31);
  para.hAlign = HAlign::Left;
  para.vAlign = VAlign::Middle;
  para.lineSpacing = 1.05f;
  // Shows the label's inline tags at work: two hex colours, a size, and a colour given by name,
  // which the text itself says is left as typed. Putting a hex code there would spoil that
  // example.
  WidgetKit::label(
      note.transform(), "text",
      "Collect <color=#e8890c>stars</color> to grow stronger. Tags set <size=46>size</size> and "
      "<color=#2f9e44>colour</color> inline, and a <color=gold>broken tag</color> shows as typed.",
      para, {kMiddle, {0, 3}, {850, 136}});
  Panel& small = WidgetKit::panel(col, "shrink", UiSkin::pill(), {kMiddle, {0, 0}, {560, 70}});
  // Nothing here turns shrinking on, so the example relies on the caption style to fit this text
  // into 520 units.
  WidgetKit::label(small.transform(), "text", "A caption too long for its box shrinks to fit",
                   UiSkin::caption(44), {kMiddle, {0, 1}, {520, 56}});
}

}  // namespace examples
