/*
 * Assembles ready-made widgets from objects, graphics and behaviours, with UiSkin supplying the
 * looks. The compound widgets reuse panel(), icon() and label() for their parts and work out sizes
 * from the placement passed in, at the time of the call; resizing a widget later does not repeat
 * that arithmetic. Parts belong to the object tree, and the returned references and pointers do
 * not own them.
 */
#include "engine/ui/WidgetKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
GameObject& placed(Transform& parent, std::string name, const Placement& at) {
  return UiFactory::createObject(parent, std::move(name), at.anchor, at.position, at.size);
}
}  // namespace

Panel& WidgetKit::panel(Transform& parent, std::string name, const PanelStyle& style, const Placement& at) {
  Panel& p = placed(parent, std::move(name), at).addComponent<Panel>();
  p.style = style;
  return p;
}

UiImage& WidgetKit::icon(Transform& parent, std::string name, const Sprite& sprite, const Placement& at) {
  UiImage& im = placed(parent, std::move(name), at).addComponent<UiImage>();
  im.setSprite(sprite.ref, sprite.size);
  // Without a texture an image draws a plain box; a missing picture shows nothing instead.
  if (sprite.ref.texture == 0) im.color = Color::clear();
  im.preserveAspect = true;
  // Keeps an icon from taking presses meant for the widget under it.
  im.raycastTarget = false;
  return im;
}

Label& WidgetKit::label(Transform& parent, std::string name, std::string text, const TextStyle& style,
                        const Placement& at) {
  Label& l = placed(parent, std::move(name), at).addComponent<Label>();
  l.text = std::move(text);
  l.style = style;
  // The style's colour is copied to the graphic's own colour, the one that doColor and doFade
  // animate.
  l.color = style.color;
  return l;
}

Button& WidgetKit::button(Transform& parent, std::string name, ButtonColor color, std::string caption,
                          const Placement& at, const Sprite& iconSprite, bool round) {
  GameObject& go = placed(parent, std::move(name), at);
  Panel& body = go.addComponent<Panel>();
  body.style = UiSkin::button(color, round);
  Button& b = go.addComponent<Button>();
  // The button is given the body panel as its graphic, not the icon or caption.
  b.targetGraphic.reset(&body);
  Transform& t = go.transform();
  float h = at.size.y;
  // The face sits above the lip, so its contents are centred a little high.
  float lift = body.style.lipHeight * 0.5f;
  bool hasIcon = iconSprite.ref.texture != 0;
  bool hasText = !caption.empty();
  if (hasIcon) {
    float side = h * (hasText ? 0.7f : 0.66f);
    // Leaves 0.22 of the height free before the icon. A 300 by 100 button with a caption has side
    // 70 and x = -150 + 35 + 22 = -93, so the icon runs from -128 to -58. Without a caption it
    // sits in the middle.
    float x = hasText ? -at.size.x * 0.5f + side * 0.5f + h * 0.22f : 0;
    icon(t, "icon", iconSprite, {{0.5f, 0.5f}, {x, lift}, {side, side}});
  }
  if (hasText) {
    // With an icon the caption takes the room right of it; either way a margin stays at both ends.
    float margin = h * 0.2f;
    // Icon, the gap before it and a small gap after it. At 300 by 100 that is 70 + 22 + 10 = 102,
    // against a margin of 20.
    float left = hasIcon ? h * 0.7f + h * 0.22f + h * 0.1f : margin;
    // The centre moves by half the difference between the two ends. With left = 102 the text is
    // 178 wide around x = 41, from -48 to 130, which leaves 20 at the right. Without an icon both
    // ends are equal and the centre is 0.
    Placement text{{0.5f, 0.5f}, {(left - margin) * 0.5f, lift}, {at.size.x - left - margin, h * 0.8f}};
    label(t, "caption", std::move(caption), UiSkin::caption(h * 0.42f), text);
  }
  return b;
}

Label& WidgetKit::badge(Transform& owner, std::string text, float diameter) {
  // Anchored to the owner's top right corner and, with the pivot set below, measured from the
  // badge's own top right corner: a diameter of 40 overhangs by 12 both ways.
  Placement at{{1, 1}, {diameter * 0.3f, diameter * 0.3f}, {diameter, diameter}};
  Panel& p = panel(owner, "badge", UiSkin::badge(), at);
  p.raycastTarget = false;
  RectTransform& rt = p.rectTransform();
  rt.setPivot({1, 1});
  return label(p.transform(), "count", std::move(text), UiSkin::caption(diameter * 0.5f),
               {{0.5f, 0.5f}, {0, 1}, {diameter * 0.9f, diameter * 0.9f}});
}

Slider& WidgetKit::slider(Transform& parent, std::string name, const Placement& at) {
  GameObject& go = placed(parent, std::move(name), at);
  // The whole box takes presses (a finger need not hit the thin groove); the groove is drawn inside.
  UiImage& hit = go.addComponent<UiImage>();
  // Being clear does not stop hits: UiRaycaster looks at the alpha of groups, not at a graphic's
  // colour.
  hit.color = Color::clear();
  Slider& s = go.addComponent<Slider>();
  float h = at.size.y;
  // For a 300 by 50 slider the groove is 21 high and 250 long. The 25 units left at either end are
  // half a knob, so the knob stays inside the box at both extremes.
  float groove = h * 0.42f;
  Panel& track =
      panel(go.transform(), "track", UiSkin::track(), {{0.5f, 0.5f}, {0, 0}, {at.size.x - h, groove}});
  track.raycastTarget = false;
  GameObject& fillArea = UiFactory::createStretched(track.transform(), "fill area");
  Panel& fill = panel(fillArea.transform(), "fill", UiSkin::trackFill(), {});
  fill.raycastTarget = false;
  GameObject& handleArea = UiFactory::createStretched(track.transform(), "handle area");
  Panel& knob = panel(handleArea.transform(), "knob", UiSkin::knob(), {{0, 0.5f}, {0, 0}, {h, h}});
  knob.raycastTarget = false;
  // The slider stretches the knob over the groove's height; the size offset makes it taller.
  knob.rectTransform().setPivot({0.5f, 0.5f});
  // Height here adds to the stretched groove height: 21 + 29 = 50 in the example above, which
  // makes the knob as tall as it is wide.
  knob.rectTransform().setSizeDelta({h, h - groove});
  s.fillRect.reset(&fill.rectTransform());
  s.handleRect.reset(&knob.rectTransform());
  // The knob stands for the slider's state, since the image that takes the presses is invisible.
  s.targetGraphic.reset(&knob);
  return s;
}

ScrollList WidgetKit::scrollList(Transform& parent, std::string name, const Placement& at, bool horizontal,
                                 float spacing, float padding) {
  GameObject& go = placed(parent, std::move(name), at);
  // A clear image makes the whole view draggable, gaps between items included.
  go.addComponent<UiImage>().color = Color::clear();
  // Clips the content below it, both when painting and when looking for hits, so items scrolled
  // out of view cannot be pressed.
  go.addComponent<ClipMask>();
  ScrollView& view = go.addComponent<ScrollView>();
  view.horizontal = horizontal;
  view.vertical = !horizontal;
  GameObject& content = UiFactory::createObject(go.transform(), "content");
  RectTransform& rt = UiFactory::rectOf(content);
  auto& fit = content.addComponent<ContentSizeFitter>();
  if (horizontal) {
    // Pinned to the left edge and stretched over the view's height, so the zero in the size offset
    // means full height. The width starts at the view's and is then left to the fitter.
    rt.setAnchors({0, 0}, {0, 1});
    rt.setPivot({0, 0.5f});
    rt.setSizeDelta({at.size.x, 0});
    auto& g = content.addComponent<HorizontalLayoutGroup>();
    g.spacing = spacing;
    g.padding = {padding, padding, padding, padding};
    g.childAlignment = ChildAlignment::MiddleLeft;
    fit.horizontalFit = FitMode::PreferredSize;
  } else {
    // The same turned round: pinned to the top edge and stretched over the width, with the fitter
    // in charge of the height.
    rt.setAnchors({0, 1}, {1, 1});
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({0, at.size.y});
    auto& g = content.addComponent<VerticalLayoutGroup>();
    g.spacing = spacing;
    g.padding = {padding, padding, padding, padding};
    g.childAlignment = ChildAlignment::UpperCenter;
    fit.verticalFit = FitMode::PreferredSize;
  }
  // With the pivot on the pinned edge, zero lines the start of the content up with the start of
  // the view.
  rt.setAnchoredPosition({0, 0});
  view.content.reset(&rt);
  // Items go under the content object, which carries the layout group and the fitter; placed
  // directly under the view they would neither be laid out nor count towards the content's size.
  return {&view, &content};
}

}  // namespace engine
