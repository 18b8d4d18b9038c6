// Keys, chests, the padlock and the two weapons.
#include <cmath>

#include "engine/ui/art/VectorCanvas.h"
#include "shell/art/ArtPalette.h"
#include "shell/art/IconPainter.h"

// The drawings are written in the vector painter's own terms.
using namespace engine;

namespace {
using P = ArtPalette;
// Parts of one icon must turn about this same point, or they would drift apart.
constexpr Vec2 kCentre{50, 50};
}  // namespace

// Both keys share one shape; the legendary one changes the colours and adds a gem and a sparkle.
void IconPainter::key(VectorCanvas& c, bool legendary) {
  // Drawn lying down, then turned so the bow is up-left and the bit down-right.
  Sdf bow = Sdf::circle({27, 50}, 19).subtract(Sdf::circle({27, 50}, 8));
  Sdf shaft = Sdf::roundedBox({60, 50}, {28, 6}, 3);
  // The teeth end at y 48, inside the shaft that starts at 44, so they join it without a seam.
  Sdf teeth = Sdf::roundedBox({79, 40}, {4.5f, 8}, 2).unite(Sdf::roundedBox({67, 41.5f}, {3.5f, 6.5f}, 2));
  // A negative angle turns clockwise, which lifts the left end and lowers the right one.
  const float turn = -40;
  Sdf shape = bow.unite(shaft).unite(teeth).rotated(turn, kCentre);
  Tone tone = legendary ? P::kPurple : P::kGold;
  P::outlined(c, shape, tone.over(14, 86), legendary ? Color::hex(0x2a0d4d) : Color::hex(0x6b3a00));
  // A light ridge along the shaft.
  c.fill(Sdf::capsule({42, 52.5f}, {84, 52.5f}, 1.4f).rotated(turn, kCentre), Color(1, 1, 1, 0.45f));
  if (legendary) {
    // The gem's radius of 6 leaves a gap of 2 in the hole of radius 8. It gets the key's turn to
    // stay centred there.
    Sdf gem = Sdf::circle({27, 50}, 6).rotated(turn, kCentre);
    c.fill(gem, P::lit(P::kPink, gem));
    P::sparkle(c, {22, 80}, 8);
  }
  // Given in final coordinates, as the sparkle is: (25, 72) lies up and left of the turned ring's
  // centre, near (32, 65). A change of the turn means moving both by hand.
  P::shine(c, Vec2{50, 50} + Vec2{-25, 22}, {7, 3.5f}, 45, 0.6f);
}

void IconPainter::chest(VectorCanvas& c, bool legendary) {
  Tone wood = legendary ? P::kPurple : P::kWood;
  Tone lid = legendary ? P::kPurpleLid : P::kWoodLid;
  Color outline = legendary ? Color::hex(0x240a40) : P::kOutline;
  Sdf body = Sdf::roundedBox({50, 33}, {41, 22}, 5);
  Sdf top = Sdf::roundedBox({50, 63}, {41, 16}, 11);
  // One dark silhouette goes under body and lid together, so no outline is drawn across the place
  // where they overlap (y 47 to 55).
  c.fill(body.unite(top).grown(P::kOutlineWidth), outline);
  c.fill(body, wood.over(11, 55));
  // The lid is painted over the body, so its lower edge at 47 is the visible joint until the rim
  // covers it.
  c.fill(top, lid.over(48, 79));
  // Planks.
  Color seam = legendary ? Color::hex(0x44137a) : Color::hex(0x5c3114);
  c.fill(Sdf::capsule({12, 32}, {88, 32}, 0.9f), seam);
  c.fill(Sdf::capsule({12, 66}, {88, 66}, 0.9f), seam);
  // Gold bands, the rim between lid and body, and the lock plate.
  for (float x : {22.0f, 78.0f})
    P::outlined(c, Sdf::roundedBox({x, 45}, {5, 34}, 2), P::kGold.over(11, 79), outline, 2.5f);
  // The rim spans y 46.5 to 53.5 and hides the lid's edge. It comes after the upright bands and
  // before the lock plate, which lies on top.
  P::outlined(c, Sdf::roundedBox({50, 50}, {42, 3.5f}, 2), P::kGold.over(46, 54), outline, 2.5f);
  P::outlined(c, Sdf::roundedBox({50, 45}, {9, 11}, 3), P::kGold.over(34, 56), outline, 2.5f);
  // The slot widens downwards from 4 to 6 units and starts inside the circle, so both form one
  // hole.
  Sdf keyhole = Sdf::circle({50, 48}, 3).unite(Sdf::polygon({{48, 47}, {52, 47}, {53, 39}, {47, 39}}));
  c.fill(keyhole, outline);
  if (legendary) {
    // The gem's lower point at y 56 just meets the top of the lock plate.
    P::outlined(c, Sdf::polygon({{50, 72}, {57, 64}, {50, 56}, {43, 64}}), P::kPink.over(56, 72), outline,
                2.5f);
    P::sparkle(c, {84, 84}, 9);
    P::sparkle(c, {14, 76}, 6);
  }
  P::shine(c, {30, 72}, {10, 3.5f}, 8, 0.5f);
}

void IconPainter::padlock(VectorCanvas& c) {
  // The arc is 9 wide and the legs have a radius of 4.5, so the widths match. The legs stand at 50
  // - 18 = 32 and 50 + 18 = 68, where the arc ends.
  Sdf shackle = Sdf::arc({50, 56}, 18, 9, 0, 180)
                    .unite(Sdf::capsule({32, 56}, {32, 46}, 4.5f))
                    .unite(Sdf::capsule({68, 56}, {68, 46}, 4.5f));
  P::outlined(c, shackle, P::kSteel.over(40, 83), Color::hex(0x2a3340));
  // The body is painted after the shackle, and its top at y 55 covers the ends of the legs.
  Sdf body = Sdf::roundedBox({50, 33}, {29, 22}, 7);
  P::outlined(c, body, P::kGold.over(11, 55), Color::hex(0x6b3a00));
  // This light line runs 6 units inside the body's edge on all sides.
  c.fill(Sdf::roundedBox({50, 33}, {23, 16}, 5).rim(2), Color(1, 1, 1, 0.35f));
  Sdf keyhole = Sdf::circle({50, 37}, 5).unite(Sdf::polygon({{47, 36}, {53, 36}, {55, 22}, {45, 22}}));
  c.fill(keyhole, Color::hex(0x5a3200));
  P::shine(c, {34, 47}, {7, 3}, 10, 0.6f);
}

// The parts are laid out upright and each is turned by the same angle about the same point, which
// keeps them joined.
void IconPainter::sword(VectorCanvas& c) {
  const float turn = -45;  // the point up and to the right
  Sdf blade =
      Sdf::polygon({{43.5f, 33}, {56.5f, 33}, {56.5f, 82}, {50, 95}, {43.5f, 82}}).rotated(turn, kCentre);
  Sdf guard = Sdf::roundedBox({50, 31}, {19, 4.5f}, 3).rotated(turn, kCentre);
  Sdf grip = Sdf::roundedBox({50, 18}, {4.5f, 9}, 2).rotated(turn, kCentre);
  Sdf pommel = Sdf::circle({50, 7}, 6).rotated(turn, kCentre);
  // The silhouette of all parts is filled first, so the outline surrounds the whole sword and does
  // not separate its pieces.
  c.fill(blade.unite(guard).unite(grip).unite(pommel).grown(4.5f), P::kOutlineCool);
  // The blade is lit from its upper edge: the gradient runs across it.
  Sdf across = Sdf::capsule({43.5f, 60}, {56.5f, 60}, 0).rotated(turn, kCentre);
  const Rect& a = across.bounds();
  // The two ends of the measured line turn to about (52.5, 61.7) and (61.7, 52.5), so they fall on
  // the box's upper left and lower right corners. White starts at the first. Another turn may need
  // other corners.
  c.fill(blade,
         Paint::linear(Color::hex(0xffffff), Color::hex(0x8796ab), {a.x, a.y + a.h}, {a.x + a.w, a.y}));
  c.fill(Sdf::capsule({50, 36}, {50, 86}, 1.3f).rotated(turn, kCentre), Color(1, 1, 1, 0.8f));
  c.fill(grip, P::lit(P::kWood, grip));
  // The guard is painted after blade and grip, covering the foot of one and the top of the other.
  c.fill(guard, P::lit(P::kGold, guard));
  c.fill(pommel, P::lit(P::kGold, pommel));
}

void IconPainter::bow(VectorCanvas& c) {
  const float turn = 45;
  Vec2 o{66, 50};
  float r = 42;
  // The arc takes degrees and the cosine radians, so 128 and 232 appear in both forms and must
  // change together, or the string leaves the ends of the limb.
  float a0 = 128 * kDeg2Rad, a1 = 232 * kDeg2Rad;
  // The angles lie evenly about 180, so both tips share x near 40, with y near 83 and 17, and the
  // string is straight up before the turn.
  Vec2 tipTop = o + Vec2{std::cos(a0), std::sin(a0)} * r,
       tipBottom = o + Vec2{std::cos(a1), std::sin(a1)} * r;
  Sdf limb = Sdf::arc(o, r, 10, 128, 232);
  Sdf string = Sdf::capsule(tipTop, tipBottom, 1.4f);
  Sdf shaft = Sdf::capsule({30, 50}, {80, 50}, 2.2f);
  Sdf head = Sdf::polygon({{78, 57}, {92, 50}, {78, 43}});
  Sdf fletch = Sdf::polygon({{28, 57}, {40, 52}, {40, 48}, {28, 43}, {33, 50}});
  Sdf all = limb.unite(string).unite(shaft).unite(head).unite(fletch).rotated(turn, kCentre);
  c.fill(all.grown(4), P::kOutline);
  // The silhouette was turned as a whole; each part gets the same turn here so that it lands
  // inside the dark border.
  auto turned = [&](const Sdf& s) { return s.rotated(turn, kCentre); };
  c.fill(turned(string), Color::hex(0xf3eee2));
  c.fill(turned(shaft), P::lit(P::kWood, turned(shaft)));
  c.fill(turned(fletch), P::lit(P::kRed, turned(fletch)));
  c.fill(turned(head), P::lit(P::kSteel, turned(head)));
  // The limb comes after string and arrow, so it lies over them where they cross.
  c.fill(turned(limb), P::lit(P::kWoodLid, turned(limb)));
  // Radius 44 lies on the outer half of the limb, which is 10 wide around 42. The shorter sweep
  // stops 12 degrees before each tip.
  c.fill(turned(Sdf::arc(o, r + 2, 1.8f, 140, 220)), Color(1, 1, 1, 0.5f));
  // The knobs come last and cover the points where the string meets the limb.
  for (Vec2 tip : {tipTop, tipBottom}) {
    Sdf knob = turned(Sdf::circle(tip, 4.5f));
    c.fill(knob, P::lit(P::kGold, knob));
  }
}
