/*
 * Builds the whole shop page in code: a vertical list with the chest section, then the diamond,
 * gold and hint rows. One cursor runs down the content; each heading, row and section is placed at
 * it and then moves it on, so the order of the calls is the order on the page, and its last value
 * gives the content's height. The parts are handed to the page's components through handles as
 * they are made. The page stays inactive meanwhile, because those components bind their buttons on
 * waking, and it is switched on at the end.
 */
#include "home/ShopLayout.h"

#include <string>

#include "engine/ui/ClipMask.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/HomeLook.h"
#include "home/ILvShopDiamondFree.h"
#include "home/ILvShopGoldFree.h"
#include "home/PageViewShop.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/PopupKit.h"
#include "shell/sound/ButtonSoundAgent.h"
#include "shell/util/NumberFormat.h"

namespace {

using engine::ButtonColor;
using engine::Color;
using engine::Vec2;
// kTop hangs things from the middle of the parent's top edge, so positions down the list are
// negative: the cursor at 10 gives a y of -10.
constexpr Vec2 kMiddle{0.5f, 0.5f}, kTop{0.5f, 1};
constexpr float kWidth = 1080;
constexpr float kRowWidth = 980;
constexpr float kRowGap = 20;
constexpr float kChestCardHeight = 800;
constexpr Vec2 kRowButton{330, 128};
constexpr Vec2 kChestButton{430, 128};

// Carries what each part needs while the list is built. `y` only grows, and whoever places
// something at it must add its height plus a gap, or the next part lands on top.
struct Builder {
  PageViewShop& shop;
  engine::Transform& content;
  float y = 0;  // the cursor: distance below the content's top edge

  engine::Button& button(engine::Transform& parent, const std::string& name, ButtonColor color,
                         const std::string& caption, Vec2 at, Vec2 size, Icon icon) {
    engine::Button& b =
        engine::WidgetKit::button(parent, name, color, caption, {kMiddle, at, size}, iconSprite(icon));
    b.gameObject().addComponent<ButtonSoundAgent>();
    // Focus order follows creation order, so moving a button's creation also moves its place in
    // this list. Both forms of a two-form button are entered, the positive one first.
    shop.focusOrder.emplace_back(&b);
    return b;
  }

  ButtonText& buttonText(engine::Transform& parent, const std::string& name, ButtonColor color,
                         const std::string& caption, Vec2 at, Vec2 size, Icon icon) {
    engine::Button& b = button(parent, name, color, caption, at, size, icon);
    auto& text = b.gameObject().addComponent<ButtonText>();
    text.button.reset(&b);
    text.textContent.reset(PopupKit::captionOf(b));
    return text;
  }

  // A two-form button: the positive form and its greyed twin in the same place.
  ButtonTextNode& twoForm(engine::Transform& parent, const std::string& name, ButtonColor color,
                          const std::string& caption, Vec2 at, Vec2 size, Icon icon) {
    // The holder carries the place and size; both forms sit at its centre with the same size, so
    // swapping them moves nothing.
    engine::GameObject& holder = engine::UiFactory::createObject(parent, name, kMiddle, at, size);
    auto& node = holder.addComponent<ButtonTextNode>();
    node.buttonPositive.reset(
        &buttonText(holder.transform(), "positive", color, caption, {0, 0}, size, icon));
    node.buttonNegative.reset(
        &buttonText(holder.transform(), "negative", ButtonColor::Grey, caption, {0, 0}, size, icon));
    return node;
  }

  engine::GameObject& heading(const std::string& name, const std::string& text) {
    engine::GameObject& marker =
        engine::UiFactory::createObject(content, name, kTop, {0, -y}, {kWidth, ShopLayout::HEADING_HEIGHT});
    // With the pivot on the top edge, -y is where the heading's top lies, so HEADING_HEIGHT plus
    // the gap of 10 added below leads to the next part.
    engine::UiFactory::rectOf(marker).setPivot({0.5f, 1});
    engine::UiFactory::rectOf(marker).setAnchoredPosition({0, -y});
    engine::Panel& ribbon = engine::WidgetKit::panel(marker.transform(), "ribbon", engine::UiSkin::ribbon(),
                                                     {kMiddle, {0, -4}, {560, 96}});
    ribbon.raycastTarget = false;
    engine::WidgetKit::label(ribbon.transform(), "textHeading", text, engine::UiSkin::caption(56),
                             {kMiddle, {0, 4}, {540, 84}});
    y += ShopLayout::HEADING_HEIGHT + 10;
    return marker;
  }

  // A row's card, with the pack's icon and amount; `note` is a second line under the amount.
  engine::Transform& row(const std::string& name, Icon icon, engine::Label*& amount,
                         const std::string& note) {
    engine::Panel& card = engine::WidgetKit::panel(content, name, engine::UiSkin::card(),
                                                   {kTop, {0, -y}, {kRowWidth, ShopLayout::ROW_HEIGHT}});
    card.raycastTarget = false;
    engine::Transform& t = card.transform();
    engine::WidgetKit::icon(t, "icon", iconSprite(icon), {kMiddle, {-400, 0}, {124, 124}});
    engine::TextStyle big = engine::UiSkin::caption(60);
    big.hAlign = engine::HAlign::Left;
    big.shrinkToFit = true;
    big.minSize = 36;
    // The text starts empty and goes out through `amount` for the caller to fill or hand on. The
    // box is 440 wide around -105, from -325 to 115: clear of the icon, which ends at -338, and of
    // the row button, which starts at 125. With a note the amount moves up 20 to make room.
    amount = &engine::WidgetKit::label(t, "textAmount", "", big,
                                       {kMiddle, {-105, note.empty() ? 0.0f : 20.0f}, {440, 80}});
    if (!note.empty()) {
      engine::TextStyle small = engine::UiSkin::body(30);
      small.hAlign = engine::HAlign::Left;
      engine::WidgetKit::label(t, "textNote", note, small, {kMiddle, {-105, -40}, {440, 44}});
    }
    y += ShopLayout::ROW_HEIGHT + kRowGap;
    return t;
  }
};

engine::TextStyle chestTitle() {
  engine::TextStyle s = engine::UiSkin::caption(54);
  return s;
}

// Starts empty; ShopChestView writes the time. Long text shrinks from its normal size down to 22
// to stay inside the 460 wide box.
ItemText& countdown(engine::Transform& card, float y, Color colour) {
  engine::TextStyle style = engine::UiSkin::body(32);
  style.color = colour;
  style.bold = true;
  style.shrinkToFit = true;
  style.minSize = 22;
  engine::Label& label = engine::WidgetKit::label(card, "countdown", "", style, {kMiddle, {0, y}, {460, 52}});
  auto& item = label.gameObject().addComponent<ItemText>();
  item.textContent.reset(&label);
  return item;
}

void chestSection(Builder& b) {
  b.heading("chestSectionPoint", "CHESTS");
  engine::GameObject& section = engine::UiFactory::createObject(b.content, "shopChestView", kTop, {0, -b.y},
                                                                {kRowWidth, kChestCardHeight});
  // Added before its buttons exist, which works only because the page is inactive: the view wakes
  // after the handles below are filled.
  auto& view = section.addComponent<ShopChestView>();
  b.shop.shopChestView.reset(&view);
  engine::Transform& s = section.transform();
  // Two cards of 480 at -250 and 250 span -490 to -10 and 10 to 490, which fills the 980 row width
  // with a gap of 20.
  const float cardW = 480;
  const float half = kChestCardHeight * 0.5f;

  engine::PanelStyle golden = engine::UiSkin::card();
  engine::Panel& g =
      engine::WidgetKit::panel(s, "goldenChest", golden, {kMiddle, {-250, 0}, {cardW, kChestCardHeight}});
  g.raycastTarget = false;
  engine::Transform& gt = g.transform();
  engine::WidgetKit::label(gt, "textTitle", "Golden Chest", chestTitle(),
                           {kMiddle, {0, half - 60}, {440, 80}});
  engine::WidgetKit::icon(gt, "icon", iconSprite(Icon::ChestGolden), {kMiddle, {0, half - 230}, {250, 250}});
  engine::TextStyle note = engine::UiSkin::body(32);
  engine::WidgetKit::label(gt, "textNote", "Cards of 2 to 4 heroes", note, {kMiddle, {0, 20}, {440, 50}});
  view.buttonGChestAd.reset(
      &b.twoForm(gt, "buttonGChestAd", ButtonColor::Orange, "FREE", {0, -90}, kChestButton, Icon::Play));
  // The key and gold buttons lie in the same place, as ShopChestView shows one at a time. Their
  // captions here only hold until it writes its own.
  view.buttonGChestKey.reset(&b.buttonText(gt, "buttonGChestKey", ButtonColor::Yellow, "1/1", {0, -240},
                                           kChestButton, Icon::KeyGolden));
  view.buttonGChestGold.reset(&b.buttonText(gt, "buttonGChestGold", ButtonColor::Green, "1,500", {0, -240},
                                            kChestButton, Icon::Coin));
  // The button above spans 128 around -240 and ends at -304; the countdown, 52 high around -345,
  // begins at -319.
  view.itemGKeyCountdown.reset(&countdown(gt, -345, engine::UiSkin::kInk));

  engine::PanelStyle legendary = engine::UiSkin::card();
  legendary.fill = Color::hex(0x5b2d8e);
  legendary.fillTop = Color::hex(0x8c55c9);
  engine::Panel& l = engine::WidgetKit::panel(s, "legendaryChest", legendary,
                                              {kMiddle, {250, 0}, {cardW, kChestCardHeight}});
  l.raycastTarget = false;
  engine::Transform& lt = l.transform();
  engine::WidgetKit::label(lt, "textTitle", "Legendary Chest", chestTitle(),
                           {kMiddle, {0, half - 60}, {440, 80}});
  engine::WidgetKit::icon(lt, "icon", iconSprite(Icon::ChestLegendary),
                          {kMiddle, {0, half - 230}, {250, 250}});
  engine::TextStyle lightNote = note;
  lightNote.color = Color::white();
  engine::WidgetKit::label(lt, "textNote", "Cards of 4 to 6 heroes", lightNote,
                           {kMiddle, {0, 20}, {440, 50}});
  engine::TextStyle rare = lightNote;
  rare.size = 28;
  rare.wrap = true;
  engine::WidgetKit::label(lt, "textRare", "Rare heroes come more often", rare,
                           {kMiddle, {0, -90}, {420, 90}});
  view.buttonLChestKey.reset(&b.buttonText(lt, "buttonLChestKey", ButtonColor::Yellow, "1/1", {0, -240},
                                           kChestButton, Icon::KeyLegendary));
  view.buttonLChestDiamond.reset(&b.buttonText(lt, "buttonLChestDiamond", ButtonColor::Purple, "500",
                                               {0, -240}, kChestButton, Icon::Diamond));
  view.itemLKeyCountdown.reset(&countdown(lt, -345, Color::white()));
  b.y += kChestCardHeight + 40;
}

// `Free` must be a component with a `buttonWatchAd` handle. The amount is written here, once, from
// the value the caller passes.
template <class Free>
Free& freeRow(Builder& b, const std::string& name, Icon icon, std::int32_t amount) {
  engine::Label* text = nullptr;
  engine::Transform& t = b.row(name, icon, text, "Free with a video");
  text->text = Corvel::NumberFormat::format(amount, Corvel::NumberFormat::GAIN);
  auto& row = t.gameObject().addComponent<Free>();
  row.buttonWatchAd.reset(
      &b.twoForm(t, "buttonWatchAd", ButtonColor::Orange, "FREE", {290, 0}, kRowButton, Icon::Play));
  return row;
}

}  // namespace

PageViewShop& ShopLayout::build(engine::Transform& page) {
  // Set up while inactive: the rows bind their buttons when they wake, with every part in place.
  page.gameObject().setActive(false);
  auto& shop = page.gameObject().addComponent<PageViewShop>();

  engine::GameObject& viewObject = engine::UiFactory::createStretched(page, "scrollView");
  engine::RectTransform& viewRect = engine::UiFactory::rectOf(viewObject);
  viewRect.setOffsetMin({0, HomeLook::BAR_HEIGHT});
  viewRect.setOffsetMax({0, -HomeLook::TOP_STRIP - 10});
  // A clear image makes the whole list take drags and the wheel, gaps included.
  viewObject.addComponent<engine::UiImage>().color = Color::clear();
  viewObject.addComponent<engine::ClipMask>();
  // The height of 100 is provisional; the real one is known only when the last row is placed, and
  // is set then.
  engine::GameObject& contentObject = engine::UiFactory::createObject(
      viewObject.transform(), "shopVerticalLayout", kTop, {0, 0}, {kWidth, 100});
  engine::RectTransform& content = engine::UiFactory::rectOf(contentObject);
  // Pinned at its top edge, the content grows downwards when its height is set later, and the
  // parts already placed keep their distance from the top.
  content.setPivot({0.5f, 1});
  content.setAnchoredPosition({0, 0});
  auto& scroll = viewObject.addComponent<ScrollRectBase>();
  scroll.horizontal = false;
  scroll.vertical = true;
  scroll.movementType = engine::ScrollMovement::Elastic;
  scroll.content.reset(&content);
  shop.scrollView.reset(&scroll);
  shop.shopVerticalLayout.reset(&content);

  Builder b{shop, contentObject.transform(), 10};
  chestSection(b);

  shop.diamondSectionPoint.reset(&b.heading("diamondSectionPoint", "DIAMONDS").transform());
  // front() needs at least one pack in the table; the same holds for gold below.
  const auto& diamonds = DiamondHelper::diamondPacks();
  shop.listItemDiamond.emplace_back(
      &freeRow<ILvShopDiamondFree>(b, "diamondRow0", Icon::Diamond, diamonds.front().amount));

  shop.goldSectionPoint.reset(&b.heading("goldSectionPoint", "GOLD").transform());
  const auto& gold = GoldHelper::goldPacks();
  shop.listItemGold.emplace_back(&freeRow<ILvShopGoldFree>(b, "goldRow0", Icon::Coin, gold.front().amount));
  // Pack 0 is the free row above, so the paid rows start at 1, and an index into listItemGold is
  // also the index into goldPacks().
  for (std::size_t i = 1; i < gold.size(); ++i) {
    engine::Label* amount = nullptr;
    engine::Transform& t = b.row("goldRow" + std::to_string(i), Icon::Coin, amount, "");
    auto& row = t.gameObject().addComponent<ILvShopGold>();
    row.textGoldAmount.reset(amount);
    ButtonText& buy =
        b.buttonText(t, "buttonPurchase", ButtonColor::Purple, "0", {290, 0}, kRowButton, Icon::Diamond);
    row.textPrice = buy.textContent;
    row.buttonPurchase = buy.button;
    shop.listItemGold.emplace_back(&row);
  }

  shop.hintSectionPoint.reset(&b.heading("hintSectionPoint", "HINTS").transform());
  const auto& hints = HintHelper::hintPacks();
  // Hints have no free row, so this starts at pack 0.
  for (std::size_t i = 0; i < hints.size(); ++i) {
    engine::Label* amount = nullptr;
    engine::Transform& t = b.row("hintRow" + std::to_string(i), Icon::HintBulb, amount, "");
    auto& row = t.gameObject().addComponent<ILvShopHint>();
    row.textHintAmount.reset(amount);
    ButtonText& buy =
        b.buttonText(t, "buttonPurchase", ButtonColor::Green, "0", {290, 0}, kRowButton, Icon::Coin);
    row.textPrice = buy.textContent;
    row.buttonPurchase = buy.button;
    shop.listItemHint.emplace_back(&row);
  }
  // The cursor already includes the gap under the last row; 30 more leave space at the end of the
  // scroll.
  content.setSizeDelta({kWidth, b.y + 30});

  engine::PanelStyle markStyle;
  markStyle.border = Color::hex(0xffc93c);
  markStyle.borderWidth = 8;
  markStyle.radius = 30;
  engine::Panel& mark = engine::WidgetKit::panel(contentObject.transform(), "focusMark", markStyle,
                                                 {kMiddle, {0, 0}, {100, 100}});
  // The mark must not catch presses meant for a button it lies over.
  mark.raycastTarget = false;
  shop.focusMark.reset(&mark.rectTransform());
  // Components can wake from here on, so the handles they bind have to be set above this line.
  page.gameObject().setActive(true);
  return shop;
}
