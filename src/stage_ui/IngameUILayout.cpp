// The heads-up display's layout on the 1080 x 1920 canvas: the pause button, the countdown and the
// gold counter along the top, the chapter ribbon and the progress bar under them, the stage's
// message above the big reset, hint and weapon buttons along the bottom, where a thumb reaches.
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "shell/art/IconAtlas.h"
#include "shell/behaviours/ScalerLoop.h"
#include "stage_ui/HudLook.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIGoldDirector.h"

namespace {

using engine::ButtonColor;
using engine::Vec2;

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottom{0.5f, 0},
    kBottomRight{1, 0}, kMiddle{0.5f, 0.5f}, kLeft{0, 0.5f};
constexpr float kRoundSmall = 140;  // the pause button
constexpr float kRoundBig = 184;    // the buttons along the bottom
constexpr float kBottomRowY = 56;   // the bottom row's distance from the bottom of the canvas
// The right edges of the weapon and hint buttons, from the right of the canvas.
constexpr float kWeaponButtonX = -260, kHintButtonX = -48;
constexpr float kBarScale = 1.35f;  // the progress bar is laid out in its own units, then enlarged
constexpr float kBarMargin = 46;    // room left of the first visible node and right of the fifth
// Room between the clipped window and the ends of its pill, so a track that runs on to hidden
// nodes stops well inside the pill.
constexpr float kPillPadding = 48;

engine::Panel& plainNode(engine::Transform& parent, const char* name, float side) {
  engine::Panel& node = engine::WidgetKit::panel(
      parent, name, HudLook::node(HudLook::NodeState::Ahead, false), {kMiddle, {0, 0}, {side, side}});
  node.raycastTarget = false;
  engine::RectTransform& rect = node.rectTransform();
  rect.setAnchors(kLeft, kLeft);
  rect.setPivot(kMiddle);
  rect.setAnchoredPosition({0, 0});
  engine::TextStyle style = engine::UiSkin::caption(side * 0.52f);
  engine::WidgetKit::label(node.transform(), "number", "", style, {kMiddle, {0, 2}, {side, side}});
  return node;
}

ChapterProgressBar& buildProgressBar(engine::Transform& root) {
  const float visible = ChapterProgressBar::NODE_SPACE * (ChapterProgressBar::NUM_VISIBLE_NODE - 1);
  const Vec2 viewSize{visible + 2 * kBarMargin, 100};
  engine::Panel& backing =
      engine::WidgetKit::panel(root, "chapterProgress", engine::UiSkin::pill(),
                               {kTop, {0, -318}, {viewSize.x * kBarScale + 2 * kPillPadding, 150}});
  backing.raycastTarget = false;
  engine::GameObject& view =
      engine::UiFactory::createObject(backing.transform(), "viewport", kMiddle, {0, 0}, viewSize);
  view.transform().setLocalScale({kBarScale, kBarScale, 1});
  view.addComponent<engine::ClipMask>();
  auto& bar = view.addComponent<ChapterProgressBar>();

  // The rail keeps a margin before the first node, so the container itself rests at x = 0.
  engine::GameObject& rail = engine::UiFactory::createObject(view.transform(), "rail", kLeft, {kBarMargin, 0},
                                                             {visible, viewSize.y});
  engine::GameObject& container =
      engine::UiFactory::createObject(rail.transform(), "container", kLeft, {0, 0}, {visible, viewSize.y});
  engine::Transform& c = container.transform();
  auto track = [&](const char* name, const engine::PanelStyle& style) -> engine::RectTransform& {
    engine::Panel& p = engine::WidgetKit::panel(c, name, style, {kLeft, {0, 0}, {0, 20}});
    p.raycastTarget = false;
    return p.rectTransform();
  };
  bar.barBg.reset(&track("barBg", engine::UiSkin::track()));
  bar.barFill.reset(&track("barFill", engine::UiSkin::trackFill()));
  bar.anchorNode.reset(&plainNode(c, "node1", HudLook::NODE_SIDE).rectTransform());
  engine::Panel& boss = plainNode(c, "bossNode", HudLook::BOSS_SIDE);
  engine::WidgetKit::icon(boss.transform(), "icon", iconSprite(Icon::Sword), {kMiddle, {0, 0}, {54, 54}});
  bar.bossNode.reset(&boss.rectTransform());
  engine::Panel& tmpl = plainNode(c, "nodeTemplate", HudLook::NODE_SIDE);
  tmpl.gameObject().setActive(false);
  bar.nodeTemplate.reset(&tmpl.rectTransform());
  bar.container.reset(&engine::UiFactory::rectOf(container));
  return bar;
}

engine::Button& roundButton(engine::Transform& root, const char* name, ButtonColor color, Icon icon,
                            Vec2 anchor, Vec2 position, float side, const char* key, IngameUI& ui) {
  engine::Button& button = engine::WidgetKit::button(root, name, color, "", {anchor, position, {side, side}},
                                                     iconSprite(icon), true);
  engine::GameObject& cap = StageUiKit::keyCap(button.transform(), key);
  cap.setActive(false);
  ui.keyCaps.emplace_back(&cap);
  return button;
}

// A glowing ring round the weapon button and, left of it in the free stretch of the bottom row, a
// bubble with the weapon a hint step asks for and an arrow to the button, bobbing toward it: shown
// while the hint waits for that weapon to be selected. It stays below the message plate.
void buildHintWeaponPointer(engine::Transform& root, IngameUI& ui) {
  const Vec2 buttonCentre{kWeaponButtonX - kRoundBig / 2, kBottomRowY + kRoundBig / 2};
  engine::GameObject& pointer =
      engine::UiFactory::createObject(root, "hintWeaponPointer", kBottomRight, {0, 0}, {0, 0});
  engine::PanelStyle ringStyle;
  ringStyle.fill = engine::Color::clear();
  ringStyle.border = engine::Color::hex(0xffe066);
  ringStyle.borderWidth = 12;
  ringStyle.radius = 999;
  const float ringSide = kRoundBig + 44;
  engine::Panel& ring = engine::WidgetKit::panel(pointer.transform(), "ring", ringStyle,
                                                 {kBottomRight, {0, 0}, {ringSide, ringSide}});
  ring.raycastTarget = false;
  engine::RectTransform& ringRect = ring.rectTransform();
  ringRect.setPivot(kMiddle);
  ringRect.setAnchoredPosition(buttonCentre);
  Corvel::ScalerLoop& pulse = ring.gameObject().addComponent<Corvel::ScalerLoop>();
  pulse.scale = 1.08f;

  engine::PanelStyle bubbleStyle = engine::UiSkin::pill();
  bubbleStyle.fill = engine::Color::hex(0xffd23f);
  bubbleStyle.fillTop = engine::Color::hex(0xffe98a);
  bubbleStyle.border = engine::Color::white();
  bubbleStyle.borderWidth = 8;
  bubbleStyle.radius = 999;
  const float bubbleSide = 128;
  engine::GameObject& bob =
      engine::UiFactory::createObject(pointer.transform(), "bob", kBottomRight, {0, 0}, {0, 0});
  engine::Panel& bubble = engine::WidgetKit::panel(bob.transform(), "bubble", bubbleStyle,
                                                   {kMiddle, {0, 0}, {bubbleSide, bubbleSide}});
  bubble.raycastTarget = false;
  engine::RectTransform& bubbleRect = bubble.rectTransform();
  bubbleRect.setAnchors(kBottomRight, kBottomRight);
  bubbleRect.setPivot(kMiddle);
  const float arrowSide = 64;
  const float arrowGap = 10;
  // Far enough left that the arrow's tip stops short of the pulsing ring at the end of each bob.
  const Vec2 bubbleCentre{buttonCentre.x - ringSide * pulse.scale / 2 - IngameUI::POINTER_BOB - arrowGap * 2 -
                              arrowSide - bubbleSide / 2,
                          buttonCentre.y};
  bubbleRect.setAnchoredPosition(bubbleCentre);
  const float iconSide = bubbleSide * 0.66f;
  ui.hintWantsSword.reset(&engine::WidgetKit::icon(bubble.transform(), "wantsSword", iconSprite(Icon::Sword),
                                                   {kMiddle, {0, 0}, {iconSide, iconSide}})
                               .gameObject());
  ui.hintWantsBow.reset(&engine::WidgetKit::icon(bubble.transform(), "wantsBow", iconSprite(Icon::Bow),
                                                 {kMiddle, {0, 0}, {iconSide, iconSide}})
                             .gameObject());
  engine::UiImage& arrow = engine::WidgetKit::icon(
      bubble.transform(), "arrow", iconSprite(Icon::ArrowRight),
      {kMiddle, {bubbleSide / 2 + arrowGap + arrowSide / 2, 0}, {arrowSide, arrowSide}});
  arrow.raycastTarget = false;
  pointer.setActive(false);
  ui.hintWeaponPointer.reset(&pointer);
}

}  // namespace

IngameUI& IngameUI::create(engine::World& world) {
  engine::Canvas& canvas = engine::UiFactory::createCanvas(world, "IngameUI", SORTING_ORDER);
  engine::GameObject& rootObject = canvas.gameObject();
  rootObject.setActive(false);
  engine::Transform& root = rootObject.transform();
  auto& ui = rootObject.addComponent<IngameUI>();

  // The top row.
  ui.buttonPause.reset(&roundButton(root, "buttonPause", ButtonColor::Blue, Icon::Pause, kTopLeft, {36, -36},
                                    kRoundSmall, "P", ui));
  engine::Panel& ribbon = engine::WidgetKit::panel(root, "chapterRibbon", engine::UiSkin::ribbon(),
                                                   {kTop, {0, -184}, {520, 116}});
  ribbon.raycastTarget = false;
  ui.textChapter.reset(&engine::WidgetKit::label(ribbon.transform(), "textChapter", "Chapter 1-1",
                                                 engine::UiSkin::caption(62), {kMiddle, {0, 6}, {460, 100}}));
  StageUiKit::goldCounter(root, kTopRight, {-36, -46});

  // The countdown between the pause button and the gold, the progress bar under the ribbon.
  ui.chapterProgressBar.reset(&buildProgressBar(root));
  engine::Panel& timer =
      engine::WidgetKit::panel(root, "timer", engine::UiSkin::pill(), {kTop, {0, -50}, {250, 104}});
  timer.raycastTarget = false;
  engine::TextStyle seconds = engine::UiSkin::caption(66);
  seconds.hAlign = engine::HAlign::Right;
  ui.textTimeLeft.reset(&engine::WidgetKit::label(timer.transform(), "textTimeLeft", "60", seconds,
                                                  {kMiddle, {-25, 4}, {130, 90}}));
  engine::TextStyle unit = engine::UiSkin::caption(40);
  unit.hAlign = engine::HAlign::Left;
  engine::WidgetKit::label(timer.transform(), "unit", "sec", unit, {kMiddle, {95, 0}, {90, 60}});

  // The message above the bottom row.
  engine::PanelStyle plateStyle = engine::UiSkin::pill();
  plateStyle.radius = 40;
  // Nearly opaque, so the water's ripples under it do not cut through the words.
  plateStyle.fill.a = 0.9f;
  engine::Panel& plate =
      engine::WidgetKit::panel(root, "messagePlate", plateStyle, {kBottom, {0, 276}, {960, 130}});
  plate.raycastTarget = false;
  ui.messagePlate.reset(&plate.gameObject());
  engine::TextStyle message = engine::UiSkin::caption(46);
  message.wrap = true;
  // A message of two lines is set a little smaller, so that both stay well inside the plate.
  message.shrinkToFit = true;
  message.minSize = 34;
  ui.textMessage.reset(
      &engine::WidgetKit::label(plate.transform(), "textMessage", "", message, {kMiddle, {0, 2}, {900, 98}}));
  plate.gameObject().setActive(false);

  // Built before the buttons, so that the weapon button and its badge are drawn over the ring.
  buildHintWeaponPointer(root, ui);

  // The bottom row: reset on the left, weapon and hint on the right; the hint's weapon pointer uses
  // the room between reset and weapon.
  ui.buttonReset.reset(&roundButton(root, "buttonReset", ButtonColor::Orange, Icon::Reset, kBottomLeft,
                                    {48, 56}, kRoundBig, "R", ui));
  engine::Button& hint = roundButton(root, "buttonHint", ButtonColor::Yellow, Icon::HintBulb, kBottomRight,
                                     {kHintButtonX, kBottomRowY}, kRoundBig, "H", ui);
  ui.buttonHint.reset(&hint);
  ui.textNotiHint.reset(&engine::WidgetKit::badge(hint.transform(), "0", 72));
  engine::Button& weapon = roundButton(root, "buttonWeapon", ButtonColor::Purple, Icon::Count, kBottomRight,
                                       {kWeaponButtonX, kBottomRowY}, kRoundBig, "Q", ui);
  ui.buttonWeapon.reset(&weapon);
  const float iconSide = kRoundBig * 0.62f;
  const Vec2 iconAt{0, 6};
  ui.iconWeaponSword.reset(&engine::WidgetKit::icon(weapon.transform(), "iconWeaponSword",
                                                    iconSprite(Icon::Sword),
                                                    {kMiddle, iconAt, {iconSide, iconSide}})
                                .gameObject());
  ui.iconWeaponBow.reset(&engine::WidgetKit::icon(weapon.transform(), "iconWeaponBow", iconSprite(Icon::Bow),
                                                  {kMiddle, iconAt, {iconSide, iconSide}})
                              .gameObject());
  ui.iconWeaponBow->setActive(false);
  ui.textNotiWeapon.reset(&engine::WidgetKit::badge(weapon.transform(), "1", 72));

  // The interface camera sees exactly the screen; it draws nothing.
  engine::GameObject& cameraObject = world.createObject("IngameUICamera");
  cameraObject.setActive(false);
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.orthographic = true;
  camera.clearColor = false;
  camera.cullingMask = 0;
  camera.setEnabled(false);
  cameraObject.setActive(true);
  ui.cameraUI.reset(&camera);

  rootObject.setActive(true);
  return ui;
}
