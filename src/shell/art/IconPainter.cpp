// The dispatch and the currency icons (star, coin, diamond, hint bulb).
#include "shell/art/IconPainter.h"

#include "engine/ui/art/VectorCanvas.h"
#include "shell/art/ArtPalette.h"

// The drawings are written in the vector painter's own terms.
using namespace engine;

namespace {
using P = ArtPalette;
}  // namespace

// The strings stand in the order of Icon's values, since the enumerator's number is the index; a
// new icon needs its name at the same position.
const char* iconName(Icon icon) {
  static const char* const kNames[] = {
      "star",       "star_empty",    "coin",         "diamond",         "hint_bulb",
      "key_golden", "key_legendary", "chest_golden", "chest_legendary", "padlock",
      "arrow_left", "arrow_right",   "arrow_up",     "arrow_down",      "pause",
      "reset",      "sword",         "bow",          "close",           "play",
      "gear",       "plus",          "check",        "shield",          "map_pin",
      "shop_bag",   "speaker",       "music_note"};
  // This compares only the counts, so two names in swapped order would still compile.
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == kIconCount);
  int i = static_cast<int>(icon);
  // A number outside the table gives "unknown" and never reads past the array.
  return i >= 0 && i < kIconCount ? kNames[i] : "unknown";
}

// The pixel size reaches only the canvas. The drawing methods use fixed coordinates of about 0 to
// 100 with y pointing up, so one drawing serves each size.
Image IconPainter::draw(Icon icon, int pixels) {
  VectorCanvas c(pixels);
  switch (icon) {
    case Icon::Star:
      star(c, true);
      break;
    case Icon::StarEmpty:
      star(c, false);
      break;
    case Icon::Coin:
      coin(c);
      break;
    case Icon::Diamond:
      diamond(c);
      break;
    case Icon::HintBulb:
      hintBulb(c);
      break;
    case Icon::KeyGolden:
      key(c, false);
      break;
    case Icon::KeyLegendary:
      key(c, true);
      break;
    case Icon::ChestGolden:
      chest(c, false);
      break;
    case Icon::ChestLegendary:
      chest(c, true);
      break;
    case Icon::Padlock:
      padlock(c);
      break;
    case Icon::ArrowLeft:
      // The arrow is drawn pointing right and turned counterclockwise, so 90 is up, 180 left and
      // 270 down.
      arrow(c, 180);
      break;
    case Icon::ArrowRight:
      arrow(c, 0);
      break;
    case Icon::ArrowUp:
      arrow(c, 90);
      break;
    case Icon::ArrowDown:
      arrow(c, 270);
      break;
    case Icon::Pause:
      pause(c);
      break;
    case Icon::Reset:
      reset(c);
      break;
    case Icon::Sword:
      sword(c);
      break;
    case Icon::Bow:
      bow(c);
      break;
    case Icon::Close:
      close(c);
      break;
    case Icon::Play:
      play(c);
      break;
    case Icon::Gear:
      gear(c);
      break;
    case Icon::Plus:
      plus(c);
      break;
    case Icon::Check:
      check(c);
      break;
    case Icon::Shield:
      shield(c);
      break;
    case Icon::MapPin:
      mapPin(c);
      break;
    case Icon::ShopBag:
      shopBag(c);
      break;
    case Icon::Speaker:
      speaker(c);
      break;
    case Icon::MusicNote:
      musicNote(c);
      break;
    // Count is no picture: nothing is drawn and the canvas is returned as it was made. With no
    // default branch, a compiler can warn when a new icon has no case.
    case Icon::Count:
      break;
  }
  return c.toImage();
}

// Both stars share one geometry; the flag changes only tones, outline and gloss. The face is
// centred at 47.5 and the body at 46, so the darker rim is deeper below than above.
void IconPainter::star(VectorCanvas& c, bool filled) {
  Vec2 centre{50, 46};
  // A plump star: a slim polygon grown back out, which rounds every point.
  Sdf s = Sdf::star(centre, 41, 19).grown(4);
  Tone body = filled ? P::kGold : P::kGrey;
  Tone face = filled ? Tone{Color::hex(0xfff4a8), Color::hex(0xffb81c)}
                     : Tone{Color::hex(0xeef0f3), Color::hex(0xa2a9b2)};
  // The body reaches 41 + 4 = 45 from its centre, up to y 91, so the gradient from 4 to 94 runs a
  // little past it.
  P::outlined(c, s, body.over(4, 94), filled ? Color::hex(0x7a3b00) : Color::hex(0x3d434b));
  // The bevel: a smaller face inside a darker rim.
  c.fill(Sdf::star({50, 47.5f}, 30, 14).grown(3), face.over(16, 82));
  P::shine(c, {38, 66}, {9, 4.5f}, 35, filled ? 0.65f : 0.45f);
}

// Layers are painted from back to front, so the order of the fills decides what stays visible.
void IconPainter::coin(VectorCanvas& c) {
  Vec2 o{50, 50};
  P::outlined(c, Sdf::circle(o, 42), P::kGold.over(8, 92), Color::hex(0x6b3a00));
  // The gradient limits follow the circle: 50 - 31 = 19 and 50 + 31 = 81. Change them together
  // with the radius.
  c.fill(Sdf::circle(o, 31), P::kGoldInset.over(19, 81));
  c.fill(Sdf::circle(o, 31).rim(2.5f), Color::hex(0xd07f00));
  // An embossed star: a dark drop below a light one.
  c.fill(Sdf::star({50, 47}, 17, 8).grown(1.5f), Color::hex(0xc27000));
  // This star sits 3 units above the dark one, which therefore shows only along the lower edges.
  c.fill(Sdf::star({50, 50}, 17, 8).grown(1.5f),
         Tone{Color::hex(0xfff7c2), Color::hex(0xffd54a)}.over(33, 67));
  P::shine(c, {33, 70}, {10, 5}, 40);
  P::sparkle(c, {76, 76}, 7);
}

void IconPainter::diamond(VectorCanvas& c) {
  // The facets share these points, so the six polygons tile the gem without gaps. The widest line
  // lies at y 64, where ml and mr divide it into three.
  const Vec2 l{10, 64}, tl{29, 84}, tr{71, 84}, r{90, 64}, bottom{50, 12}, ml{37, 64}, mr{63, 64};
  Sdf gem = Sdf::polygon({l, tl, tr, r, bottom});
  // The blue body is one unit larger than the facets, so blue lies under their seams and edges.
  P::outlined(c, gem.grown(1), P::kBlue.over(12, 84), Color::hex(0x0f2a5c));
  c.fill(Sdf::polygon({tl, tr, mr, ml}), Color::hex(0xc4f6ff));           // table
  c.fill(Sdf::polygon({l, tl, ml}), Color::hex(0x8fe6ff));                // crown, left
  c.fill(Sdf::polygon({tr, r, mr}), Color::hex(0x49b4f7));                // crown, right
  c.fill(Sdf::polygon({l, ml, bottom}), Color::hex(0x4cbcff));            // pavilion, left
  c.fill(Sdf::polygon({ml, mr, bottom}), Color::hex(0x79d6ff));           // pavilion, middle
  c.fill(Sdf::polygon({mr, r, bottom}), Color::hex(0x2a78e4));            // pavilion, right
  // The capsule's round ends would stick out past l and r; the intersection trims them to the gem.
  c.fill(Sdf::capsule(l, r, 0.9f).intersect(gem), Color(1, 1, 1, 0.6f));  // girdle
  P::shine(c, {40, 76}, {8, 3}, 0, 0.7f);
  P::sparkle(c, {80, 82}, 9);
}

// The bulb is built from back to front: rays, glass, filament, base, tip and gloss. The rays fan
// over the upper half only, which leaves the space around the base free.
void IconPainter::hintBulb(VectorCanvas& c) {
  // Rays first, so the bulb's outline covers their inner ends.
  for (float deg : {90.0f, 40.0f, 140.0f, 0.0f, 180.0f}) {
    float a = deg * kDeg2Rad;
    Vec2 d{std::cos(a), std::sin(a)};
    // The upright ray runs from y 88 to 94, and its radius of 3 extends it to 85 and 97, while the
    // glass ends at 58 + 24 = 82.
    Vec2 from = Vec2{50, 56} + d * 32, to = Vec2{50, 56} + d * 38;
    c.fillOutlined(Sdf::capsule(from, to, 3), Paint::solid(Color::hex(0xfff27a)), P::kOutline, 3);
  }
  // The neck (y 28 to 46) overlaps the round part (34 to 82), and uniting them first gives one
  // outline with no line across the joint.
  Sdf glass = Sdf::circle({50, 58}, 24).unite(Sdf::roundedBox({50, 37}, {12, 9}, 4));
  P::outlined(c, glass, Paint::radial(Color::hex(0xfffde0), Color::hex(0xffc000), {44, 64}, 30),
              Color::hex(0x5a3800));
  // The arc passes through 270 degrees, so it hangs open at the top; the two capsules below are
  // its legs.
  c.fill(Sdf::arc({50, 51}, 8, 3, 200, 340), Color::hex(0xff8c00));  // filament
  c.fill(Sdf::capsule({42, 44}, {45, 50}, 1.5f), Color::hex(0xff8c00));
  c.fill(Sdf::capsule({58, 44}, {55, 50}, 1.5f), Color::hex(0xff8c00));
  Sdf base = Sdf::roundedBox({50, 24}, {13, 9}, 4);
  // Drawn after the glass, so the base (y 15 to 33) hides the lower end of the neck, which starts
  // at 28.
  P::outlined(c, base, P::kSteel.over(15, 33), Color::hex(0x2a3340), 4);
  c.fill(Sdf::capsule({38, 26.5f}, {62, 26.5f}, 1.4f), Color::hex(0x7b8695));
  c.fill(Sdf::capsule({38, 20.5f}, {62, 20.5f}, 1.4f), Color::hex(0x7b8695));
  P::outlined(c, Sdf::roundedBox({50, 12}, {6, 3.5f}, 3), Paint::solid(Color::hex(0x4f5866)),
              Color::hex(0x2a3340), 3);
  P::shine(c, {40, 68}, {7, 4}, 40, 0.8f);
}
