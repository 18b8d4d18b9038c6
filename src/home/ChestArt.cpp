/*
 * Builds an openable chest as a tree of rounded panels, with no picture files. The palette is
 * chosen first, then the glow, the body and the lid are added in that order, and last the root
 * gets an animator whose handles point at these three. The lid hangs under the body, so the body's
 * shake carries it along, while the glow hangs under the root and stays out of the shake. Panels
 * are placed from their parent's middle by an offset and a size.
 */
#include "home/ChestArt.h"

#include <string>

#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WidgetKit.h"
#include "home/ChestOpenAnimator.h"

namespace {

using engine::Color;
using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};

struct ChestColours {
  Color wood, woodTop, lip, band, bandEdge, glow;
};

// Only Legendary is tested, so any other kind takes the gold palette. A new kind needs a branch
// here and another where buildChest picks the root's name.
ChestColours coloursOf(ChestKind kind) {
  if (kind == ChestKind::Legendary)
    return {Color::hex(0x5b2d8e), Color::hex(0x8c55c9), Color::hex(0x3a1760),
            Color::hex(0xdfe6f2), Color::hex(0x8a96ad), Color{0.85f, 0.6f, 1.0f, 0.75f}};
  return {Color::hex(0x8b4a1c), Color::hex(0xb86a2e), Color::hex(0x5e2f0f),
          Color::hex(0xffc93c), Color::hex(0xb7791a), Color{1.0f, 0.86f, 0.4f, 0.75f}};
}

// Pointer hits are switched off so that decoration does not catch clicks meant for the interface.
// A radius of half the size rounds a panel fully: the 460 wide glow with radius 230 is a disc.
engine::Panel& part(engine::Transform& parent, const std::string& name, Vec2 at, Vec2 size, Color fill,
                    float radius, Color border = Color::clear(), float borderWidth = 0) {
  engine::PanelStyle style;
  style.fill = fill;
  style.radius = radius;
  style.border = border;
  style.borderWidth = borderWidth;
  engine::Panel& p = engine::WidgetKit::panel(parent, name, style, {kMiddle, at, size});
  p.raycastTarget = false;
  return p;
}

}  // namespace

std::unique_ptr<engine::GameObject> ChestArt::buildChest(ChestKind kind) {
  const ChestColours c = coloursOf(kind);
  auto root = engine::GameObject::createDetachedWith<engine::RectTransform>(
      kind == ChestKind::Golden ? "OpenGoldenChest" : "OpenLegendaryChest");
  root->setLayer(engine::Layer::UI);
  engine::UiFactory::rectOf(*root).place(kMiddle, {0, 0}, SIZE);
  engine::Transform& r = root->transform();

  // The light, behind the chest; it grows out of nothing when the lid opens.
  engine::Panel& glow = part(r, "glow", {0, 40}, {460, 460}, c.glow, 230);
  // The rays are children of the glow, so the animator's scaling and turning of that one transform
  // moves them too. They keep its hue at a lower alpha, 0.45 against 0.75.
  part(glow.transform(), "ray", {0, 0}, {600, 70}, Color{c.glow.r, c.glow.g, c.glow.b, 0.45f}, 35);
  part(glow.transform(), "rayCross", {0, 0}, {70, 600}, Color{c.glow.r, c.glow.g, c.glow.b, 0.45f}, 35);

  engine::GameObject& body = engine::UiFactory::createObject(r, "body", kMiddle, {0, 0}, SIZE);
  engine::Transform& b = body.transform();
  part(b, "shadow", {0, -172}, {380, 44}, Color{0, 0, 0, 0.25f}, 22);
  engine::PanelStyle box;
  box.fill = c.wood;
  box.fillTop = c.woodTop;
  box.topShare = 0.35f;
  box.radius = 26;
  box.border = c.bandEdge;
  box.borderWidth = 8;
  box.lip = c.lip;
  box.lipHeight = 26;
  engine::Panel& base = engine::WidgetKit::panel(b, "box", box, {kMiddle, {0, -60}, {370, 210}});
  base.raycastTarget = false;
  // Each band covers 91 to 133 units from the middle, inside the box's half width of 185. The
  // lid's bands use the same x values, so the metal runs on in one line while the chest is closed.
  for (float x : {-112.0f, 112.0f})
    part(base.transform(), "band", {x, 0}, {42, 210}, c.band, 6, c.bandEdge, 4);
  engine::Panel& lock = part(base.transform(), "lock", {0, 40}, {86, 96}, c.band, 16, c.bandEdge, 5);
  part(lock.transform(), "keyhole", {0, -4}, {18, 38}, c.lip, 9);

  // The lid: a rounded top with the same bands; it flies up and tilts back when the chest opens.
  engine::PanelStyle top = box;
  top.fill = c.woodTop;
  top.fillTop = c.woodTop;
  top.radius = 50;
  top.lip = c.lip;
  top.lipHeight = 18;
  top.gloss = Color{1, 1, 1, 0.18f};
  // The lid spans y 22 to 150 and the box -165 to 45, so the closed lid overlaps the box by 23
  // units and leaves no gap.
  engine::Panel& lid = engine::WidgetKit::panel(b, "lid", top, {kMiddle, {0, 86}, {392, 128}});
  lid.raycastTarget = false;
  for (float x : {-112.0f, 112.0f})
    part(lid.transform(), "band", {x, 0}, {42, 128}, c.band, 6, c.bandEdge, 4);
  part(lid.transform(), "clasp", {0, -52}, {60, 36}, c.band, 10, c.bandEdge, 4);

  auto& animator = root->addComponent<ChestOpenAnimator>();
  animator.body.reset(&b);
  animator.lid.reset(&lid.transform());
  animator.glow.reset(&glow.transform());
  return root;
}
