/*
 * Builds the small widgets shared by the stage interface. The three wallet counters come from one
 * helper that lays out the pill, icon and amount; each public builder then adds its own director
 * and hands it the label and icon. The wallet bar and key cap are plain styled panels that differ
 * in touch handling: the bar takes taps, the cap lets them through.
 */
#include "stage_ui/StageUiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "shell/art/IconAtlas.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"
#include "stage_ui/UIHintDirector.h"

namespace {

// The pointers refer to widgets created under the caller's parent; this struct does not own them.
struct CounterParts {
  engine::Label* amount = nullptr;
  engine::Transform* icon = nullptr;
};

CounterParts counter(engine::Transform& parent, const char* name, Icon icon, engine::Vec2 anchor,
                     engine::Vec2 position) {
  const engine::Vec2 size = StageUiKit::COUNTER_SIZE;
  engine::Panel& pill =
      engine::WidgetKit::panel(parent, name, engine::UiSkin::pill(), {anchor, position, size});
  pill.raycastTarget = false;
  // With a counter size of 300 x 100 the icon is 120 x 120 and shifted 25 units left, so it stands
  // out beyond the pill's edge.
  engine::UiImage& picture =
      engine::WidgetKit::icon(pill.transform(), "icon", iconSprite(icon),
                              {{0, 0.5f}, {-size.y * 0.25f, 0}, {size.y * 1.2f, size.y * 1.2f}});
  engine::TextStyle style = engine::UiSkin::caption(52);
  // The amount gets a 210 x 80 box moved 30 units right of the centre, which makes room for the
  // icon.
  engine::Label& amount =
      engine::WidgetKit::label(pill.transform(), "amount", "0", style,
                               {{0.5f, 0.5f}, {size.y * 0.3f, 2}, {size.x - size.y * 0.9f, size.y * 0.8f}});
  return {&amount, &picture.transform()};
}

}  // namespace

UIGoldDirector& StageUiKit::goldCounter(engine::Transform& parent, engine::Vec2 anchor,
                                        engine::Vec2 position) {
  CounterParts parts = counter(parent, "goldCounter", Icon::Coin, anchor, position);
  // The director sits on the amount label's own object, so it shares that object's lifetime and
  // active state.
  auto& director = parts.amount->gameObject().addComponent<UIGoldDirector>();
  director.textValueUI.reset(parts.amount);
  director.iconGold.reset(parts.icon);
  director.fxRadius = FX_RADIUS;
  return director;
}

UIDiamondDirector& StageUiKit::diamondCounter(engine::Transform& parent, engine::Vec2 anchor,
                                              engine::Vec2 position) {
  CounterParts parts = counter(parent, "diamondCounter", Icon::Diamond, anchor, position);
  auto& director = parts.amount->gameObject().addComponent<UIDiamondDirector>();
  director.textValueUI.reset(parts.amount);
  director.iconDiamond.reset(parts.icon);
  director.fxRadius = FX_RADIUS;
  return director;
}

engine::Transform& StageUiKit::walletBar(engine::Transform& popupRoot) {
  engine::PanelStyle style;
  style.fill = engine::Color::hex(0x1d2447);
  style.fillTop = engine::Color::hex(0x262f5c);
  style.topShare = 0.5f;
  style.shadow = engine::Color(0, 0, 0, 0.35f);
  style.shadowOffset = {0, -10};
  // The 100 x 100 rect is temporary; the anchors and size set below replace it.
  engine::Panel& bar =
      engine::WidgetKit::panel(popupRoot, "walletBar", style, {{0.5f, 1}, {0, 0}, {100, 100}});
  engine::RectTransform& rect = bar.rectTransform();
  // Across the whole width of any screen, from the top edge down.
  rect.setAnchors({0, 1}, {1, 1});
  rect.setPivot({0.5f, 1});
  // The anchors span the parent's width, so a width delta of 0 means exactly that width. Both
  // anchors lie on the top edge, so the height delta is the full height, and the top pivot makes
  // the bar extend downwards.
  rect.setSizeDelta({0, WALLET_BAR_HEIGHT});
  rect.setAnchoredPosition({0, 0});
  // It takes taps, so none reaches the display under it.
  return bar.transform();
}

UIHintDirector& StageUiKit::hintCounter(engine::Transform& parent, engine::Vec2 anchor,
                                        engine::Vec2 position) {
  CounterParts parts = counter(parent, "hintCounter", Icon::HintBulb, anchor, position);
  auto& director = parts.amount->gameObject().addComponent<UIHintDirector>();
  director.textValueUI.reset(parts.amount);
  director.iconHint.reset(parts.icon);
  director.fxRadius = FX_RADIUS;
  return director;
}

engine::GameObject& StageUiKit::keyCap(engine::Transform& owner, const std::string& key) {
  engine::PanelStyle cap;
  cap.fill = engine::Color::hex(0xf4f1ea);
  cap.fillTop = engine::Color::hex(0xffffff);
  cap.border = engine::UiSkin::kOutline;
  cap.borderWidth = 4;
  cap.radius = 14;
  cap.lip = engine::Color::hex(0xb9b2a5);
  cap.lipHeight = 8;
  // A single letter such as "P" gets a 60 x 60 cap; a longer name such as "Space" gets 96 x 60 and
  // smaller type.
  const float side = key.size() > 1 ? 96.0f : 60.0f;
  engine::Panel& panel = engine::WidgetKit::panel(owner, "keyCap", cap, {{0, 0}, {-8, -8}, {side, 60}});
  // The cap lies over its owner's corner, so it must not catch taps meant for the button.
  panel.raycastTarget = false;
  engine::TextStyle style = engine::UiSkin::body(key.size() > 1 ? 28 : 36);
  style.bold = true;
  style.wrap = false;
  // Raising the text by 4, half the lip's height of 8, centres it on the face above the lip.
  engine::WidgetKit::label(panel.transform(), "key", key, style, {{0.5f, 0.5f}, {0, 4}, {side - 8, 52}});
  return panel.gameObject();
}
