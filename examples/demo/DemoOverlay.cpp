/*
 * Keeps a draw list registered with the overlays while the component is enabled, and refills it
 * only when something visible would change. update() compares the screen scale and the whole
 * second with those of the last build and calls rebuild() when either differs. The registration is
 * by address, so the list has to stay in place as long as it is registered.
 */
#include "examples/demo/DemoOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Overlays.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

namespace {

TextStyle style(float size, Color color, HAlign h = HAlign::Center, VAlign v = VAlign::Middle) {
  TextStyle s;
  s.size = size;
  s.color = color;
  s.hAlign = h;
  s.vAlign = v;
  return s;
}

}  // namespace

// The list is a member and dies with this object, so its address must be withdrawn here. After
// onDisable() this is a second removal of the same list.
DemoOverlay::~DemoOverlay() { Overlays::remove(&list_); }

void DemoOverlay::onEnable() { Overlays::add(world(), &list_, 0); }
void DemoOverlay::onDisable() { Overlays::remove(&list_); }

void DemoOverlay::update() {
  World* w = world();
  // Only the width sets the scale, for both axes: a screen 2160 wide gives 2, whatever its height.
  float scale = w->screenSize().x / 1080.0f;
  auto second = static_cast<long long>(std::floor(w->clock().time));
  // The built values start at -1, so the first update builds. After that a steady screen causes
  // one rebuild per second: times 3.2 and 3.9 both count as second 3.
  if (scale != builtScale_ || second != builtSecond_) {
    builtScale_ = scale;
    // Must be stored before rebuild(), which prints it in the header.
    builtSecond_ = second;
    rebuild(scale);
  }
}

void DemoOverlay::rebuild(float scale) {
  list_.clear();
  // Everything is placed in design units; one scaling maps it to the screen.
  const Affine2 t = Affine2::scaling({scale, scale});
  const Color white = Color::white();

  // Header: a rounded, outlined panel with a bold title and a running clock.
  list_.addRect(kHeader, t, kHeaderColor, 36, 6, Color::hex(0xffd166));
  TextStyle title = style(64, white);
  title.bold = true;
  list_.addText({kHeader.x, kHeader.y + 60, kHeader.w, 110}, t, "Slidebound demo", title);
  list_.addText({kHeader.x, kHeader.y + 10, kHeader.w, 60}, t,
                "every primitive, material, sprite, effect and text style  \xC2\xB7  " +
                    std::to_string(builtSecond_) + " s",
                style(28, Color::hex(0xc8d3f5)));

  // Pictures: the checker with rounded corners, the same in greyscale, a tinted star, a plain pill.
  SpriteRef checker{BuiltinTextures::checker()};
  list_.addImage(kPicture, t, checker, white, 28);
  list_.addImage({kPicture.x + 220, kPicture.y, 200, 200}, t, checker, white, 28, true);
  list_.addImage({kPicture.x + 440, kPicture.y, 200, 200}, t, SpriteRef{BuiltinTextures::star()},
                 Color::hex(0xffd166));
  // The pill is centred on the 200 high picture row by its offset of 50, and a radius of half its
  // height rounds the ends fully.
  list_.addRect({kPicture.x + 660, kPicture.y + 50, 300, 100}, t, Color::hex(0x06d6a0), 50, 5, white);

  // Text styles on a translucent panel.
  const Rect panel{40, 40, 1000, 420};
  list_.addRect(panel, t, Color(0.05f, 0.07f, 0.12f, 0.78f), 24);
  TextStyle left = style(40, white, HAlign::Left);
  list_.addText({70, 380, 940, 60}, t, "Regular 40, left", left);
  TextStyle right = style(40, Color::hex(0xffd166), HAlign::Right);
  right.bold = true;
  // Uses the same box as the line before; the opposite alignments keep the two texts apart.
  list_.addText({70, 380, 940, 60}, t, "Bold, right", right);
  list_.addText({70, 310, 940, 70}, t, "<size=60>Big</size> and <size=26>small</size> in one line",
                style(40, white));
  list_.addText({70, 250, 940, 60}, t,
                "<color=#ff6b6b>red</color> <color=#4ecdc4>teal</color> <color=#ffe66d>gold</color> "
                "<size=oops>broken tag stays text",
                style(36, white));
  TextStyle outlined = style(48, white);
  outlined.bold = true;
  outlined.outlineColor = Color::hex(0xe63946);
  outlined.outlineWidth = 3;
  list_.addText({70, 185, 940, 65}, t, "Outlined", outlined);
  TextStyle wrapped = style(28, Color::hex(0xc8d3f5), HAlign::Left, VAlign::Top);
  wrapped.wrap = true;
  list_.addText(
      {70, 60, 560, 120}, t,
      "Wrapped text breaks at the edge of its box and keeps going on the next line, as long as it needs.",
      wrapped);
  TextStyle shrink = style(60, white);
  // The size of 60 is the starting point and 12 the lower limit.
  shrink.shrinkToFit = true;
  shrink.minSize = 12;
  list_.addRect({660, 120, 350, 60}, t, Color::hex(0x3a506b), 10);
  list_.addText({660, 120, 350, 60}, t, "Shrinks to fit its small box", shrink);

  // A clipped strip: the text runs past the clip and is cut.
  list_.pushClip({660, 60, 350, 50}, t);
  list_.addRect({640, 60, 420, 50}, t, Color::hex(0x5bc0be));
  list_.addText({600, 60, 600, 50}, t, "clipped at both ends of this strip", style(34, Color::hex(0x0b132b)));
  // Each pushClip() needs its popClip(), or whatever is added later would be clipped too.
  list_.popClip();
}

}  // namespace examples
