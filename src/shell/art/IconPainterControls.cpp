// Control glyphs (arrows, pause, reset, close, play, plus, check, gear), the page tabs and sound.
#include <cmath>

#include "engine/ui/art/VectorCanvas.h"
#include "shell/art/ArtPalette.h"
#include "shell/art/IconPainter.h"

// The drawings are written in the vector painter's own terms.
using namespace engine;

namespace {
using P = ArtPalette;
// Pivot of the rotations and middle of the drawing area.
constexpr Vec2 kCentre{50, 50};

// White controls with a cool outline read on every button colour.
void glyph(VectorCanvas& c, const Sdf& s) {
  // The gradient spans the shape's own height, so glyph needs no limits from its callers. Pass the
  // finished shape, already united and turned, or the light will not fit it.
  const Rect& b = s.bounds();
  P::outlined(c, s, P::kWhite.over(b.y, b.y + b.h), P::kOutlineCool);
}
}  // namespace

void IconPainter::arrow(VectorCanvas& c, float degrees) {
  // The arrow spans 14 to 86 across and is symmetric about y 50, so it stays centred after a
  // quarter turn.
  Sdf a = Sdf::polygon({{14, 41}, {50, 41}, {50, 24}, {86, 50}, {50, 76}, {50, 59}, {14, 59}}).grown(3);
  // Turning comes before glyph measures the shape, so the light falls from the top in all four
  // directions.
  glyph(c, a.rotated(degrees, kCentre));
}

void IconPainter::pause(VectorCanvas& c) {
  // The bars cover x 25.5 to 44.5 and 55.5 to 74.5, leaving a gap of 11 for the two outlines.
  glyph(c, Sdf::roundedBox({35, 50}, {9.5f, 30}, 5).unite(Sdf::roundedBox({65, 50}, {9.5f, 30}, 5)));
}

void IconPainter::reset(VectorCanvas& c) {
  const Vec2 o{50, 47};
  // The sweep covers 320 - 50 = 270 degrees, which leaves a quarter open on the right for the
  // arrow head.
  const float r = 27, startDeg = 50, endDeg = 320;
  Sdf ring = Sdf::arc(o, r, 12, startDeg, endDeg);
  // The arrow head at the end of the sweep, pointing on along it.
  float a = endDeg * kDeg2Rad;
  // The second vector is the first turned by 90 degrees, so it points the way the angle grows.
  Vec2 radial{std::cos(a), std::sin(a)}, along{-std::sin(a), std::cos(a)};
  Vec2 base = o + radial * r;
  // The head is 30 wide at its base against the ring's 12. At 320 degrees the base lies near
  // (70.7, 29.6) and the tip near (81.6, 42.7), up and to the right.
  Sdf head = Sdf::polygon({base + radial * 15, base + along * 17, base - radial * 15}).grown(1.5f);
  glyph(c, ring.unite(head));
}

void IconPainter::close(VectorCanvas& c) {
  glyph(c, Sdf::capsule({27, 27}, {73, 73}, 9).unite(Sdf::capsule({27, 73}, {73, 27}, 9)));
}

// The triangle reaches further right than left because its mass sits near the flat side: the
// centroid is at (32 + 32 + 78) / 3, about 47, close to the middle.
void IconPainter::play(VectorCanvas& c) { glyph(c, Sdf::polygon({{32, 24}, {32, 76}, {78, 50}}).grown(5)); }

void IconPainter::plus(VectorCanvas& c) {
  glyph(c, Sdf::roundedBox(kCentre, {10, 33}, 5).unite(Sdf::roundedBox(kCentre, {33, 10}, 5)));
}

void IconPainter::check(VectorCanvas& c) {
  // Both strokes share the point (41, 30), so their round ends merge into a smooth elbow. The
  // gradient limits below are 30 - 9 = 21 and 72 + 9 = 81.
  Sdf s = Sdf::capsule({20, 52}, {41, 30}, 9).unite(Sdf::capsule({41, 30}, {81, 72}, 9));
  P::outlined(c, s, P::kGreen.over(21, 81), Color::hex(0x0e3d1a));
  c.fill(Sdf::capsule({44, 38}, {76, 71}, 2), Color(1, 1, 1, 0.45f));
}

void IconPainter::gear(VectorCanvas& c) {
  Sdf g = Sdf::circle(kCentre, 27);
  // Each tooth starts 19 from the centre, well inside the disc of radius 27, so no gap opens at
  // its root. Eight steps of 45 degrees close the circle.
  for (int i = 0; i < 8; ++i) g = g.unite(Sdf::roundedBox({50, 79}, {8, 10}, 3).rotated(i * 45.0f, kCentre));
  g = g.subtract(Sdf::circle(kCentre, 11));
  P::outlined(c, g, P::kSteel.over(12, 88), P::kOutlineCool);
  // Radius 19 lies midway between the hole at 11 and the disc's edge at 27.
  c.fill(Sdf::circle(kCentre, 19).rim(2.5f), Color(1, 1, 1, 0.5f));
}

void IconPainter::shield(VectorCanvas& c) {
  Sdf s = Sdf::polygon({{17, 80}, {50, 92}, {83, 80}, {80, 42}, {50, 9}, {20, 42}}).grown(2);
  P::outlined(c, s, P::kBlue.over(9, 92), P::kOutlineCool);
  // A smaller copy of the outline, of which only the rim is painted, so the blue stays visible
  // inside it.
  c.fill(Sdf::polygon({{26, 75}, {50, 84}, {74, 75}, {72, 45}, {50, 20}, {28, 45}}).rim(2.5f),
         Color(1, 1, 1, 0.45f));
  c.fill(Sdf::star({50, 52}, 18, 8).grown(1.5f), P::kGold.over(34, 70));
  P::shine(c, {33, 72}, {7, 3}, 20, 0.5f);
}

void IconPainter::mapPin(VectorCanvas& c) {
  // At y 48 the circle is about 24 wide to each side and the triangle 22, so its upper corners
  // stay hidden inside. The hole ends at y 51, above the triangle.
  Sdf pin = Sdf::circle({50, 62}, 28)
                .unite(Sdf::polygon({{28, 48}, {72, 48}, {50, 8}}))
                .subtract(Sdf::circle({50, 62}, 11));
  P::outlined(c, pin, P::kRed.over(8, 90), Color::hex(0x4a0d10));
  P::shine(c, {37, 77}, {8, 4}, 35, 0.55f);
}

void IconPainter::shopBag(VectorCanvas& c) {
  // The handle is painted first: its ends at y 64 disappear behind the bag, whose top is at 66.
  Sdf handle = Sdf::arc({50, 64}, 15, 6, 0, 180);
  P::outlined(c, handle, P::kGold.over(58, 82), P::kOutline);
  Sdf bag = Sdf::roundedBox({50, 38}, {32, 28}, 7);
  P::outlined(c, bag, P::kOrange.over(10, 66), P::kOutline);
  c.fill(Sdf::circle({37, 56}, 3.5f), P::kOutline);
  c.fill(Sdf::circle({63, 56}, 3.5f), P::kOutline);
  c.fill(Sdf::star({50, 36}, 13, 6).grown(1), Color(1, 1, 1, 0.85f));
  P::shine(c, {30, 58}, {6, 3}, 10, 0.5f);
}

void IconPainter::speaker(VectorCanvas& c) {
  Sdf cone = Sdf::polygon({{12, 38}, {28, 38}, {50, 18}, {50, 82}, {28, 62}, {12, 62}}).grown(2);
  // The waves are 6 wide at radii 16 and 30, so 8 units stay free between them for the outlines.
  Sdf waves = Sdf::arc({52, 50}, 16, 6, -45, 45).unite(Sdf::arc({52, 50}, 30, 6, -45, 45));
  glyph(c, cone.unite(waves));
}

void IconPainter::musicNote(VectorCanvas& c) {
  // The head tilts about its own centre, so it stays in place at the foot of the stem.
  Sdf head = Sdf::ellipse({36, 26}, {14, 10}).rotated(20, {36, 26});
  Sdf stem = Sdf::roundedBox({47, 52}, {3.5f, 27}, 2);
  Sdf flag = Sdf::polygon({{44, 80}, {50, 80}, {76, 64}, {72, 52}, {50, 66}});
  glyph(c, head.unite(stem).unite(flag));
}
