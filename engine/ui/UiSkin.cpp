/*
 * Builds the looks of the interface as plain style values, which callers copy into panels and
 * labels and may then adjust. No state is kept, so a change here reaches widgets styled
 * afterwards, not existing ones. Fields a function does not set keep the defaults of PanelStyle or
 * TextStyle.
 */
#include "engine/ui/UiSkin.h"

namespace engine {

namespace {

// The three tones of one button: the lighter upper fill, the main fill and the darker lip.
struct Shades {
  Color top, body, lip;
};

Shades shadesOf(ButtonColor c) {
  switch (c) {
    case ButtonColor::Green:
      return {Color::hex(0x9ff07a), Color::hex(0x4fc94a), Color::hex(0x23893a)};
    case ButtonColor::Blue:
      return {Color::hex(0x8fd2ff), Color::hex(0x3d9bf5), Color::hex(0x1f5fc0)};
    case ButtonColor::Orange:
      return {Color::hex(0xffc86b), Color::hex(0xff9a2e), Color::hex(0xc85a12)};
    case ButtonColor::Red:
      return {Color::hex(0xff9486), Color::hex(0xf24b4b), Color::hex(0xa81f2a)};
    case ButtonColor::Purple:
      return {Color::hex(0xd1a2ff), Color::hex(0x9b59f0), Color::hex(0x5e2aa8)};
    case ButtonColor::Yellow:
      return {Color::hex(0xfff08a), Color::hex(0xffcc2e), Color::hex(0xcf8a0c)};
    case ButtonColor::Grey:
      // Grey leaves the switch for the return below, which also covers a value outside the enum.
      break;
  }
  return {Color::hex(0xdfe3e8), Color::hex(0xb3b9c2), Color::hex(0x7a818c)};
}

}  // namespace

PanelStyle UiSkin::window() {
  PanelStyle s;
  s.fill = Color::hex(0xfbe7c4);
  s.fillTop = Color::hex(0xfff4de);
  s.topShare = 0.88f;
  s.border = Color::hex(0x5b3a1e);
  s.borderWidth = 7;
  s.radius = 44;
  s.lip = Color::hex(0xd9b27c);
  s.lipHeight = 14;
  s.shadow = Color(0, 0, 0, 0.35f);
  // The y axis points up, so a negative offset drops the shadow below the window.
  s.shadowOffset = {0, -16};
  return s;
}

PanelStyle UiSkin::ribbon() {
  PanelStyle s;
  s.fill = Color::hex(0xf07a22);
  s.fillTop = Color::hex(0xffa640);
  s.topShare = 0.55f;
  s.border = Color::hex(0x5b2a0e);
  s.borderWidth = 6;
  s.radius = 30;
  s.lip = Color::hex(0xb5480f);
  s.lipHeight = 10;
  s.gloss = Color(1, 1, 1, 0.22f);
  s.glossInset = 10;
  return s;
}

PanelStyle UiSkin::card() {
  PanelStyle s;
  s.fill = Color::hex(0xf2d9ae);
  s.fillTop = Color::hex(0xf7e6c6);
  s.topShare = 0.5f;
  s.border = Color::hex(0xc9a06a);
  s.borderWidth = 4;
  s.radius = 28;
  s.lip = Color::hex(0xdcb98a);
  s.lipHeight = 8;
  return s;
}

PanelStyle UiSkin::pill() {
  PanelStyle s;
  s.fill = Color(0.08f, 0.05f, 0.2f, 0.62f);
  s.border = Color(1, 1, 1, 0.16f);
  s.borderWidth = 3;
  // Far more than half the height of an ordinary counter, so the ends come out fully round at
  // different sizes, provided drawing limits the radius to what fits.
  s.radius = 999;
  return s;
}

// The colour picks the three shades and `round` changes just the radius; the rest is common.
// WidgetKit::button reads lipHeight back to centre its contents, so a new value here moves icons
// and captions too.
PanelStyle UiSkin::button(ButtonColor color, bool round) {
  Shades c = shadesOf(color);
  PanelStyle s;
  s.fill = c.body;
  s.fillTop = c.top;
  s.topShare = 0.5f;
  s.border = kOutline;
  s.borderWidth = 5;
  s.radius = round ? 999 : 30;
  s.lip = c.lip;
  s.lipHeight = 12;
  s.gloss = Color(1, 1, 1, 0.28f);
  s.glossInset = 9;
  s.shadow = Color(0, 0, 0, 0.3f);
  s.shadowOffset = {0, -8};
  return s;
}

PanelStyle UiSkin::badge() {
  PanelStyle s;
  s.fill = Color::hex(0xf0283c);
  s.fillTop = Color::hex(0xff5a5a);
  s.border = Color::white();
  s.borderWidth = 5;
  s.radius = 999;
  s.shadow = Color(0, 0, 0, 0.3f);
  s.shadowOffset = {0, -4};
  return s;
}

PanelStyle UiSkin::track() {
  PanelStyle s;
  s.fill = Color::hex(0x3a2656);
  s.border = kOutline;
  s.borderWidth = 4;
  s.radius = 999;
  // Darker than the fill, the reverse of the raised styles, which makes the groove look sunk.
  s.fillTop = Color::hex(0x2a1a42);
  s.topShare = 0.45f;
  return s;
}

PanelStyle UiSkin::trackFill() {
  PanelStyle s;
  s.fill = Color::hex(0xffb21c);
  s.fillTop = Color::hex(0xffe066);
  s.radius = 999;
  s.gloss = Color(1, 1, 1, 0.3f);
  s.glossInset = 5;
  return s;
}

PanelStyle UiSkin::knob() {
  // Starts from the round yellow button, so changes to button() reach the knob as well; the lip is
  // then lowered from 12 to 8.
  PanelStyle s = button(ButtonColor::Yellow, true);
  s.lipHeight = 8;
  return s;
}

PanelStyle UiSkin::tabBar() {
  PanelStyle s;
  s.fill = Color::hex(0x2b1f55);
  s.fillTop = Color::hex(0x3b2c72);
  s.topShare = 0.9f;
  s.border = Color::hex(0x150d30);
  s.borderWidth = 5;
  s.radius = 0;
  return s;
}

TextStyle UiSkin::caption(float size) {
  TextStyle t;
  t.size = size;
  t.bold = true;
  t.color = Color::white();
  t.outlineColor = Color::hex(0x2b1a3d);
  // Outline and minimum follow the size: a 50 unit caption gets a 4.5 unit outline and may shrink
  // to 25.
  t.outlineWidth = size * 0.09f;
  t.shrinkToFit = true;
  t.minSize = size * 0.5f;
  return t;
}

TextStyle UiSkin::body(float size) {
  TextStyle t;
  t.size = size;
  t.color = kInk;
  t.wrap = true;
  return t;
}

}  // namespace engine
