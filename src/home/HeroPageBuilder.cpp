/*
 * Assembles the hero page from widgets and wires them by handle into two components on the page
 * object, PageViewHero and HeroInfoView. The model's scene is made in the world first, then the
 * info view from top to bottom, then the grid with an inactive item to copy, and last the focus
 * mark. The page is switched off before its first component is added and on again after the last
 * handle is set. The model reaches the page as a picture: a camera looks at the holder, a
 * CameraImage shows what the camera draws, and a DragToRotate beside that image turns the holder.
 */
#include "home/HeroPageBuilder.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/DragToRotate.h"
#include "home/HeroCardPreview.h"
#include "home/HeroInfoView.h"
#include "home/HomeLook.h"
#include "home/ILvPageHero.h"
#include "home/PageViewHero.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/ButtonText.h"
#include "shell/popups/ButtonTextNode.h"
#include "shell/popups/ItemText.h"
#include "shell/sound/ButtonSoundAgent.h"

namespace {

using engine::ButtonColor;
using engine::Color;
using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

// Distances from the top of the page to the middle of each row of the info view.
constexpr float kNameRow = HomeLook::TOP_STRIP + 80;
// Widgets hang from their top edge, so half a widget's height is added to turn a row's middle into
// an offset. This row's middle is 150 + 180 = 330 down; a pill 72 high gets -330 + 36 = -294 and
// spans 294 to 366.
constexpr float kTalentRow = HomeLook::TOP_STRIP + 180;
constexpr float kModelRow = HomeLook::TOP_STRIP + 440;
// Around the row's middle at 590 the window spans 375 to 805, between the talent pills that end at
// 366 and the buttons that start at 840.
constexpr float kModelHeight = 430;
constexpr float kButtonRow = HomeLook::TOP_STRIP + 755;
constexpr float kGridSpacing = 20;

// Returns the button it was given, so a call can wrap the WidgetKit call that makes one. twoForms
// wraps just the usable form; the grey one gets no sound agent.
engine::Button& withSound(engine::Button& button) {
  button.gameObject().addComponent<ButtonSoundAgent>();
  return button;
}

// The label is looked up by the child name "caption". A button without such a child still gets its
// ButtonText, with textContent left unset.
ButtonText& buttonText(engine::Button& button) {
  auto& text = button.gameObject().addComponent<ButtonText>();
  text.button.reset(&button);
  if (engine::Transform* caption = button.transform().find("caption"))
    text.textContent.reset(caption->gameObject().getComponent<engine::Label>());
  return text;
}

// A button in its two forms at one place: the usable one and a grey one that takes no taps.
ButtonTextNode& twoForms(engine::Transform& parent, const std::string& name, const engine::Placement& at,
                         ButtonColor color, const std::string& positive, const std::string& negative,
                         Icon icon, bool round) {
  engine::GameObject& go = engine::UiFactory::createObject(parent, name, at.anchor, at.position, at.size);
  auto& node = go.addComponent<ButtonTextNode>();
  // Both forms are centred in the node at its full size, so changing from one to the other does
  // not shift the button on the page.
  const engine::Placement inside{kMiddle, {0, 0}, at.size};
  engine::Button& on = withSound(engine::WidgetKit::button(go.transform(), "positive", color, positive,
                                                           inside, iconSprite(icon), round));
  engine::Button& off = engine::WidgetKit::button(go.transform(), "negative", ButtonColor::Grey, negative,
                                                  inside, iconSprite(icon), round);
  off.interactable = false;
  node.buttonPositive.reset(&buttonText(on));
  node.buttonNegative.reset(&buttonText(off));
  return node;
}

// A wide button with a small heading over its caption.
ButtonText& headedButton(engine::Transform& parent, const std::string& name, ButtonColor color,
                         const std::string& heading, Icon icon) {
  // The rectangle is the same one build() gives buttonSelect, 520 x 130 starting 840 down. The two
  // headed buttons and the select button therefore overlap fully and are meant to be seen one at a
  // time.
  engine::Button& b = withSound(engine::WidgetKit::button(
      parent, name, color, "0", {kTop, {0, -kButtonRow + 65}, {520, 130}}, iconSprite(icon)));
  engine::TextStyle small = engine::UiSkin::caption(30);
  small.color = Color::hex(0xfff3c4);
  // Over the button, between it and the model's window.
  engine::WidgetKit::label(b.transform(), "heading", heading, small, {kTop, {0, 38}, {400, 36}});
  return buttonText(b);
}

// The x offset is measured from the page's middle, so build() passes minus and plus TALENT_SPREAD
// to get a mirrored pair. Within the 360 wide pill the icon covers 14 to 66 and the text box 68 to
// 348.
ItemText& talentLine(engine::Transform& page, const std::string& name, float x, Icon icon) {
  engine::Panel& pill =
      engine::WidgetKit::panel(page, name, engine::UiSkin::pill(), {kTop, {x, -kTalentRow + 36}, {360, 72}});
  pill.raycastTarget = false;
  engine::WidgetKit::icon(pill.transform(), "icon", iconSprite(icon), {{0, 0.5f}, {14, 0}, {52, 52}});
  engine::TextStyle style = engine::UiSkin::caption(38);
  engine::Label& text =
      engine::WidgetKit::label(pill.transform(), "text", "", style, {kMiddle, {28, 2}, {280, 60}});
  auto& item = pill.gameObject().addComponent<ItemText>();
  item.textContent.reset(&text);
  return item;
}

}  // namespace

// Makes the grid item that ILvPageHero drives, with its parts stacked in creation order: card,
// picture, gold frame, name, price, check mark, selection glow. A part made later is drawn over
// the earlier ones, so moving a block changes what covers what.
engine::GameObject& HeroPageBuilder::itemTemplate(engine::Transform& parent) {
  engine::GameObject& item =
      engine::UiFactory::createObject(parent, "itemHero", kMiddle, {0, 0}, {ITEM_WIDTH, ITEM_HEIGHT});
  auto& view = item.addComponent<ILvPageHero>();
  engine::PanelStyle cardStyle = engine::UiSkin::card();
  engine::Panel& card = engine::WidgetKit::panel(item.transform(), "card", cardStyle,
                                                 {kMiddle, {0, 0}, {ITEM_WIDTH, ITEM_HEIGHT}});
  // The card is the button's surface for taps. The frames and the price pill lie above it, which
  // is why their raycastTarget is off: the gold frame covers the whole item and would otherwise
  // take the tap.
  card.raycastTarget = true;
  auto& button = item.addComponent<engine::Button>();
  button.targetGraphic.reset(&card);
  withSound(button);
  view.button.reset(&button);

  // Scales the preview to 330 - 60 = 270 units high and keeps its proportions. Hung 10 below the
  // top it ends at 280, which leaves the lowest 50 units for the name, placed from 6 to 50 above
  // the bottom edge.
  const float scale = (ITEM_HEIGHT - 60) / HeroCardPreview::CARD_SIZE.y;
  const Vec2 picture{HeroCardPreview::CARD_SIZE.x * scale, HeroCardPreview::CARD_SIZE.y * scale};
  engine::GameObject& holder =
      engine::UiFactory::createObject(item.transform(), "previewHolder", kTop, {0, -10}, picture);
  view.previewHolder.reset(&holder.transform());

  engine::PanelStyle gold;
  gold.fill = Color::clear();
  gold.border = Color::hex(0xffc93c);
  gold.borderWidth = 8;
  gold.radius = 22;
  engine::Panel& unlocked = engine::WidgetKit::panel(item.transform(), "frameUnlocked", gold,
                                                     {kMiddle, {0, 0}, {ITEM_WIDTH, ITEM_HEIGHT}});
  unlocked.raycastTarget = false;
  view.frameUnlocked.reset(&unlocked.gameObject());

  engine::TextStyle name = engine::UiSkin::caption(30);
  name.shrinkToFit = true;
  view.textName.reset(&engine::WidgetKit::label(item.transform(), "textName", "", name,
                                                {kBottom, {0, 6}, {ITEM_WIDTH - 16, 44}}));

  // Spans 58 to 120 above the bottom edge, so it sits just over the name and covers the lower part
  // of the picture.
  engine::Panel& price = engine::WidgetKit::panel(item.transform(), "groupPrice", engine::UiSkin::pill(),
                                                  {kBottom, {0, 58}, {ITEM_WIDTH - 40, 62}});
  price.raycastTarget = false;
  view.groupPrice.reset(&price.gameObject());
  engine::TextStyle amount = engine::UiSkin::caption(36);
  // Both prices are stretched over the same pill, one in diamonds and one in cards, so they need
  // to be shown one at a time. Each has its own object to make that possible.
  for (const bool diamond : {true, false}) {
    engine::GameObject& part =
        engine::UiFactory::createStretched(price.transform(), diamond ? "itemPriceDiamond" : "itemNumCards");
    engine::WidgetKit::icon(part.transform(), "icon", iconSprite(diamond ? Icon::Diamond : Icon::ChestGolden),
                            {{0, 0.5f}, {8, 0}, {48, 48}});
    engine::Label& text = engine::WidgetKit::label(part.transform(), "text", "", amount,
                                                   {kMiddle, {22, 2}, {ITEM_WIDTH - 100, 56}});
    auto& itemText = part.addComponent<ItemText>();
    itemText.textContent.reset(&text);
    (diamond ? view.itemPriceDiamond : view.itemNumCards).reset(&itemText);
  }

  engine::GameObject& inUse = engine::WidgetKit::icon(item.transform(), "markInUse", iconSprite(Icon::Check),
                                                      {{1, 1}, {-6, -6}, {64, 64}})
                                  .gameObject();
  view.markInUse.reset(&inUse);

  engine::PanelStyle glow;
  glow.fill = Color::clear();
  glow.border = Color::hex(0xfffbe0);
  glow.borderWidth = 10;
  glow.radius = 28;
  // Sixteen units larger than the item both ways, so the glow stands out 8 units on each side and
  // stays visible around the gold frame.
  engine::Panel& selected = engine::WidgetKit::panel(item.transform(), "frameSelected", glow,
                                                     {kMiddle, {0, 0}, {ITEM_WIDTH + 16, ITEM_HEIGHT + 16}});
  selected.raycastTarget = false;
  selected.gameObject().setActive(false);
  view.frameSelected.reset(&selected.gameObject());
  // The template itself must not appear. Its own flag is cleared because build() switches the page
  // back on at the end, which would otherwise show it.
  item.setActive(false);
  return item;
}

PageViewHero& HeroPageBuilder::build(engine::World& world, engine::Transform& page) {
  // The model's scene: the holder the model stands on, and the camera that draws it into the page.
  engine::GameObject& stage = world.createObject("heroPreviewStage");
  stage.transform().setPosition({0, STAGE_Y, 0});
  engine::GameObject& holder = world.createObject("heroPreviewHolder", &stage.transform());
  engine::GameObject& cameraObject = world.createObject("heroPreviewCamera", &stage.transform());
  auto& camera = cameraObject.addComponent<engine::Camera>();
  // The camera draws one layer only. Whatever is put on the holder has to be on PREVIEW_LAYER, or
  // the window stays empty.
  camera.cullingMask = 1 << HeroInfoView::PREVIEW_LAYER;
  camera.backgroundColor = Color::clear();
  camera.fieldOfView = 30;
  cameraObject.transform().setLocalPosition({0, 2.2f, 10.5f});
  // lookAt takes a world point, hence the stage's position is added: the target is at -500 + 1.6 =
  // -498.4 in height. Both the stage and the camera must be in place before this call.
  cameraObject.transform().lookAt(stage.transform().position() + engine::Vec3{0, 1.6f, 0});

  // With the page off, the two components are not enabled while their handles are still empty.
  page.gameObject().setActive(false);
  auto& hero = page.gameObject().addComponent<PageViewHero>();
  hero.previewStage.reset(&stage);
  auto& info = page.gameObject().addComponent<HeroInfoView>();
  hero.heroInfoView.reset(&info);
  info.heroPreviewHolder.reset(&holder.transform());

  engine::Panel& ribbon = engine::WidgetKit::panel(page, "nameRibbon", engine::UiSkin::ribbon(),
                                                   {kTop, {0, -kNameRow + 60}, {700, 120}});
  ribbon.raycastTarget = false;
  info.textHeroName.reset(&engine::WidgetKit::label(
      ribbon.transform(), "textHeroName", "", engine::UiSkin::caption(70), {kMiddle, {0, 6}, {660, 110}}));
  info.itemTalentGold.reset(&talentLine(page, "itemTalentGold", -HeroInfoView::TALENT_SPREAD, Icon::Coin));
  info.itemTalentDuration.reset(
      &talentLine(page, "itemTalentDuration", HeroInfoView::TALENT_SPREAD, Icon::Play));

  // The model in its window; the window's image is also the area a drag turns the model on.
  engine::PanelStyle windowStyle = engine::UiSkin::pill();
  windowStyle.radius = 40;
  engine::Panel& window = engine::WidgetKit::panel(
      page, "modelWindow", windowStyle, {kTop, {0, -kModelRow + kModelHeight / 2}, {680, kModelHeight}});
  window.raycastTarget = false;
  // Stretched over the whole window and lying above it, so this image receives the drag and the
  // panel behind needs no raycasts. The camera's clear background lets the panel show around the
  // model.
  engine::GameObject& view = engine::UiFactory::createStretched(window.transform(), "heroPreview");
  auto& image = view.addComponent<engine::CameraImage>();
  image.setCamera(&camera);
  auto& drag = view.addComponent<DragToRotate>();
  drag.rotateTarget.reset(&holder.transform());
  drag.previewImage.reset(&image);
  drag.rotateRate = 90;
  hero.dragToRotate.reset(&drag);

  ButtonTextNode& sword = twoForms(page, "buttonSword", {kTop, {-430, -kModelRow + 100}, {150, 150}},
                                   ButtonColor::Blue, "", "", Icon::Sword, true);
  ButtonTextNode& bow = twoForms(page, "buttonBow", {kTop, {-430, -kModelRow - 80}, {150, 150}},
                                 ButtonColor::Blue, "", "", Icon::Bow, true);
  // Sword is entry 0 and bow entry 1; swapping them changes what an index into this list means.
  info.heroActionButtons = {engine::Handle<ButtonTextNode>(&sword), engine::Handle<ButtonTextNode>(&bow)};

  info.buttonSelectNode.reset(&twoForms(page, "buttonSelect", {kTop, {0, -kButtonRow + 65}, {520, 130}},
                                        ButtonColor::Green, "SELECT", "IN USE", Icon::Check, false));
  info.buttonUnlockDiamond.reset(
      &headedButton(page, "buttonUnlockDiamond", ButtonColor::Purple, "BUY", Icon::Diamond));
  info.buttonCollectCard.reset(
      &headedButton(page, "buttonCollectCard", ButtonColor::Orange, "GET CARDS", Icon::ChestGolden));

  // The grid: four heroes a row, above the page bar.
  const float gridHeight = 2 * ITEM_HEIGHT + kGridSpacing;
  engine::GameObject& grid =
      engine::UiFactory::createObject(page, "gridLayout", kBottom, {0, HomeLook::BAR_HEIGHT + 24},
                                      {4 * ITEM_WIDTH + 3 * kGridSpacing, gridHeight});
  auto& layout = grid.addComponent<engine::GridLayoutGroup>();
  layout.cellSize = {ITEM_WIDTH, ITEM_HEIGHT};
  layout.spacing = {kGridSpacing, kGridSpacing};
  layout.constraint = engine::GridConstraint::FixedColumnCount;
  // The width above is worked out for four columns by hand, so a change of GRID_COLUMNS needs that
  // sum changed too.
  layout.constraintCount = PageViewHero::GRID_COLUMNS;
  hero.gridLayout.reset(&grid.transform());
  engine::GameObject& templates = engine::UiFactory::createObject(page, "templates");
  hero.prefabItemHero.reset(itemTemplate(templates.transform()).getComponent<ILvPageHero>());

  engine::PanelStyle markStyle;
  markStyle.fill = Color::clear();
  markStyle.border = Color::hex(0x7ef0ff);
  markStyle.borderWidth = 8;
  markStyle.radius = 30;
  // Made last so that it is drawn over the buttons and grid items it surrounds. The size of 100 is
  // just a start, and the mark stays hidden until it is needed.
  engine::Panel& mark = engine::WidgetKit::panel(page, "focusMark", markStyle, {kMiddle, {0, 0}, {100, 100}});
  mark.raycastTarget = false;
  mark.gameObject().setActive(false);
  hero.focusMark.reset(&mark.rectTransform());
  page.gameObject().setActive(true);
  return hero;
}
