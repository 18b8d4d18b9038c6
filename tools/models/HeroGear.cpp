/*
 * Assembles weapons and clothing out of scaled primitives. Each builder hangs a pivot under the
 * hand, arm or body it is given, adds the shapes in that pivot's frame and returns the pivot, so
 * showing, hiding or moving it carries the whole item. Launchers also return a second pivot,
 * turned so that its +z runs along the hand's -y, where the projectile rests. The offsets take a
 * cylinder as two units high and a cone as one, so a cylinder's y scale is half its length.
 */
#include "models/HeroGear.h"

#include <string>
#include <utility>

#include "cast/ModelParts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

}  // namespace

// The fist holds the middle of the grip, and the blade and tip are placed from `length`. With
// length 2 the blade is centred at z 1.35 and runs from 0.35, inside the guard, to 2.35, where the
// 0.3 long tip centred at 2.5 begins.
GameObject& HeroGear::sword(GameObject& hand, std::string name, float length, const BladeColors& c) {
  GameObject& s = ModelParts::pivot(hand, std::move(name), {0, 0, 0});
  ModelParts::part(s, "Grip", PrimitiveType::Cylinder, c.grip, {0, 0, 0}, {0.16f, 0.24f, 0.16f}, {90, 0, 0});
  ModelParts::part(s, "Pommel", PrimitiveType::Sphere, c.guard, {0, 0, -0.3f}, Vec3::one() * 0.22f);
  ModelParts::rounded(s, "Guard", 0.3f, c.guard, {0, 0, 0.3f}, {0.85f, 0.14f, 0.16f});
  ModelParts::part(s, "Blade", PrimitiveType::Box, c.blade, {0, 0, 0.35f + length * 0.5f},
                   {0.26f, 0.07f, length});
  // A cone points along its own y, so the quarter turn about x aims it along +z. The scale applies
  // before that turn: here y is the length and z the thickness, while on the unturned blade they
  // are the other way round.
  ModelParts::part(s, "Tip", PrimitiveType::Cone, c.blade, {0, 0, 0.35f + length + 0.15f},
                   {0.26f, 0.3f, 0.07f}, {90, 0, 0});
  return s;
}

// The grip is left unturned, so the weapon runs straight down the hand's y. The blade ends at
// -0.75 - 0.475 = -1.225; the tip, flipped by a half turn, has its base at -1.205 and so overlaps
// the blade without a gap.
GameObject& HeroGear::dagger(GameObject& hand, std::string name, const BladeColors& c) {
  GameObject& d = ModelParts::pivot(hand, std::move(name), {0, 0, 0});
  ModelParts::part(d, "Grip", PrimitiveType::Cylinder, c.grip, {0, 0, 0}, {0.14f, 0.18f, 0.14f});
  ModelParts::rounded(d, "Guard", 0.3f, c.guard, {0, -0.22f, 0}, {0.5f, 0.1f, 0.14f});
  ModelParts::part(d, "Blade", PrimitiveType::Box, c.blade, {0, -0.75f, 0}, {0.2f, 0.95f, 0.06f});
  ModelParts::part(d, "Tip", PrimitiveType::Cone, c.blade, {0, -1.33f, 0}, {0.2f, 0.25f, 0.06f}, {180, 0, 0});
  return d;
}

GameObject& HeroGear::rapier(GameObject& hand, std::string name, const BladeColors& c) {
  GameObject& r = ModelParts::pivot(hand, std::move(name), {0, 0, 0});
  ModelParts::part(r, "Grip", PrimitiveType::Cylinder, c.grip, {0, 0.05f, 0}, {0.13f, 0.2f, 0.13f});
  // A flattened sphere from y -0.1 to -0.4: it swallows the grip's end at -0.15 and the blade's
  // start at -0.35, hiding both joints.
  ModelParts::part(r, "Cup", PrimitiveType::Sphere, c.guard, {0, -0.25f, 0}, {0.62f, 0.3f, 0.62f});
  ModelParts::part(r, "Blade", PrimitiveType::Box, c.blade, {0, -1.55f, 0}, {0.09f, 2.4f, 0.09f});
  ModelParts::part(r, "Tip", PrimitiveType::Cone, c.blade, {0, -2.85f, 0}, {0.09f, 0.2f, 0.09f}, {180, 0, 0});
  return r;
}

GameObject& HeroGear::cleaver(GameObject& hand, std::string name, const BladeColors& c) {
  GameObject& k = ModelParts::pivot(hand, std::move(name), {0, 0, 0});
  ModelParts::part(k, "Grip", PrimitiveType::Cylinder, c.grip, {0, 0, 0.1f}, {0.2f, 0.4f, 0.2f}, {90, 0, 0});
  // Centred 0.35 below the handle's axis, the blade spans y 0.2 down to -0.9; the spine then caps
  // its upper edge at 0.2.
  ModelParts::rounded(k, "Blade", 0.08f, c.blade, {0, -0.35f, 1.25f}, {0.12f, 1.1f, 1.5f});
  ModelParts::rounded(k, "Spine", 0.2f, c.guard, {0, 0.2f, 1.25f}, {0.16f, 0.14f, 1.55f});
  // A dark disc stands in for a real opening. Turned to lie along x it is 0.16 thick against the
  // blade's 0.12, so it shows on both faces; any thinner than the blade and it would vanish
  // inside.
  ModelParts::part(k, "Hole", PrimitiveType::Cylinder, Color::hex(0x263238), {0, 0.0f, 1.75f},
                   {0.28f, 0.08f, 0.28f}, {0, 0, 90});
  return k;
}

// The shaft reaches 2.5 either way from z 1.1, so from -1.4 to 3.6. Butt, collar and point are
// fixed numbers matched to those ends and must be moved along with any change to the shaft.
GameObject& HeroGear::spear(GameObject& hand, std::string name, Color shaft, Color point, Color tassel) {
  GameObject& s = ModelParts::pivot(hand, std::move(name), {0, 0, 0});
  ModelParts::part(s, "Shaft", PrimitiveType::Cylinder, shaft, {0, 0, 1.1f}, {0.16f, 2.5f, 0.16f},
                   {90, 0, 0});
  ModelParts::part(s, "Point", PrimitiveType::Cone, point, {0, 0, 3.95f}, {0.42f, 0.8f, 0.16f}, {90, 0, 0});
  ModelParts::part(s, "Collar", PrimitiveType::Cylinder, point, {0, 0, 3.5f}, {0.24f, 0.1f, 0.24f},
                   {90, 0, 0});
  ModelParts::part(s, "Tassel", PrimitiveType::Cone, tassel, {0, -0.2f, 3.3f}, {0.35f, 0.55f, 0.35f},
                   {180, 0, 0});
  ModelParts::part(s, "Butt", PrimitiveType::Sphere, point, {0, 0, -1.4f}, Vec3::one() * 0.24f);
  return s;
}

// The quarter turn about y maps the bow's z to the hand's x and leaves y alone. Limbs laid out
// along z therefore spread sideways, and a larger y is nearer the body.
HeroGear::Launcher HeroGear::bow(GameObject& hand, std::string name, Color wood, Color string, Color trim) {
  // Canted flat, limbs to the sides: seen from above, as the board camera sees it, the bow shows its
  // whole curve and the draw of its string.
  GameObject& b = ModelParts::pivot(hand, std::move(name), {0, 0, 0}, {0, 90, 0});
  ModelParts::rounded(b, "Grip", 0.3f, trim, {0, 0, 0}, {0.24f, 0.24f, 0.4f});
  // The limbs sweep back toward the string and curl forward again at the tips.
  ModelParts::rounded(b, "UpperLimb", 0.3f, wood, {0, 0.14f, 0.68f}, {0.15f, 0.17f, 1.2f}, {-18, 0, 0});
  // Mirror of the upper limb: z and the tilt both change sign, which brings each outer end to
  // about y 0.33, level with the string.
  ModelParts::rounded(b, "LowerLimb", 0.3f, wood, {0, 0.14f, -0.68f}, {0.15f, 0.17f, 1.2f}, {18, 0, 0});
  ModelParts::part(b, "UpperTip", PrimitiveType::Sphere, trim, {0, 0.3f, 1.28f}, Vec3::one() * 0.2f);
  ModelParts::part(b, "LowerTip", PrimitiveType::Sphere, trim, {0, 0.3f, -1.28f}, Vec3::one() * 0.2f);
  // The string is its own pivot so that a draw can move it without the limbs. HeroAnimations finds
  // it by path, so it must stay directly below the weapon, and the weapon's name must match that
  // path too.
  GameObject& s = ModelParts::pivot(b, STRING, {0, 0.33f, 0});
  ModelParts::glow(s, "Cord", PrimitiveType::Box, string, {0, 0, 0}, {0.05f, 0.05f, 2.55f});
  // The arrow lies across the grip pointing ahead (the hand's -y), its nock by the string.
  GameObject& holder = ModelParts::pivot(b, "ArrowHolder", {-0.15f, -0.9f, 0}, {90, 0, 0});
  return {&b, &holder};
}

// The string rests at y -0.75, behind the prod at -1.3, so the crossbow looks cocked. The holder
// sits at z 0.34, just above the stock's top at 0.27, to keep the bolt out of the wood.
HeroGear::Launcher HeroGear::crossbow(GameObject& hand, std::string name, Color wood, Color metal) {
  GameObject& x = ModelParts::pivot(hand, std::move(name), {0, 0, 0});
  ModelParts::rounded(x, "Stock", 0.25f, wood, {0, -0.55f, 0.1f}, {0.3f, 1.9f, 0.34f});
  ModelParts::rounded(x, "Prod", 0.3f, metal, {0, -1.3f, 0.22f}, {2.2f, 0.2f, 0.2f});
  ModelParts::part(x, "ProdTipL", PrimitiveType::Sphere, metal, {-1.1f, -1.2f, 0.22f}, Vec3::one() * 0.24f);
  ModelParts::part(x, "ProdTipR", PrimitiveType::Sphere, metal, {1.1f, -1.2f, 0.22f}, Vec3::one() * 0.24f);
  GameObject& s = ModelParts::pivot(x, STRING, {0, -0.75f, 0.24f});
  ModelParts::glow(s, "Cord", PrimitiveType::Box, Color::hex(0xECEFF1), {0, 0, 0}, {2.1f, 0.05f, 0.05f});
  GameObject& holder = ModelParts::pivot(x, "ArrowHolder", {0, -1.2f, 0.34f}, {90, 0, 0});
  return {&x, &holder};
}

HeroGear::Launcher HeroGear::staff(GameObject& hand, std::string name, Color wood, Color crystal,
                                   Color claw) {
  GameObject& s = ModelParts::pivot(hand, std::move(name), {0, 0, 0});
  ModelParts::part(s, "Shaft", PrimitiveType::Cylinder, wood, {0, 0, 0.55f}, {0.18f, 1.75f, 0.18f},
                   {90, 0, 0});
  ModelParts::part(s, "Foot", PrimitiveType::Sphere, claw, {0, 0, -1.2f}, Vec3::one() * 0.22f);
  for (int i = 0; i < 3; ++i) {
    // Prongs stand at 0, 120 and 240 degrees round the shaft. Turning the pivot lets all three
    // share one offset and one outward lean of 35 degrees.
    const float a = static_cast<float>(i) * 120.0f;
    GameObject& prong = ModelParts::pivot(s, "Claw" + std::to_string(i + 1), {0, 0, 2.3f}, {0, 0, a});
    ModelParts::part(prong, "Prong", PrimitiveType::Cone, claw, {0, 0.3f, 0.35f}, {0.14f, 0.75f, 0.14f},
                     {35, 0, 0});
  }
  ModelParts::glow(s, "Crystal", PrimitiveType::Sphere, crystal, {0, 0, 2.75f}, Vec3::one() * 0.62f);
  // The holder shares the crystal's centre, but its turn sends the projectile's +z along the
  // hand's -y, at right angles to the shaft.
  GameObject& holder = ModelParts::pivot(s, "ArrowHolder", {0, 0, 2.75f}, {90, 0, 0});
  return {&s, &holder};
}

// The layers are stepped in z so that none hides the next: the rim's front is at 0.09, the face's
// at 0.13 and the emblem's at 0.17.
GameObject& HeroGear::shield(GameObject& arm, std::string name, Color face, Color rim, Color emblem) {
  GameObject& g = ModelParts::pivot(arm, std::move(name), {-0.1f, -0.55f, 0.32f});
  ModelParts::rounded(g, "Rim", 0.25f, rim, {0, 0, 0}, {1.45f, 1.85f, 0.18f});
  ModelParts::rounded(g, "Face", 0.25f, face, {0, 0, 0.06f}, {1.25f, 1.65f, 0.14f});
  ModelParts::rounded(g, "Bar", 0.2f, emblem, {0, 0.1f, 0.14f}, {0.26f, 1.3f, 0.06f});
  ModelParts::rounded(g, "Cross", 0.2f, emblem, {0, 0.35f, 0.14f}, {0.9f, 0.26f, 0.06f});
  return g;
}

GameObject& HeroGear::quiver(GameObject& body, std::string name, Color leather, Color fletching) {
  GameObject& q = ModelParts::pivot(body, std::move(name), {0.35f, 1.9f, -0.6f}, {-12, 0, -22});
  ModelParts::part(q, "Case", PrimitiveType::Cylinder, leather, {0, 0, 0}, {0.5f, 0.7f, 0.5f});
  for (int i = 0; i < 3; ++i) {
    // Spreads the arrows to x -0.14, 0 and 0.14. The shafts start at y 0.6, below the case's top
    // at 0.7, so they seem to come out of it.
    const float x = (static_cast<float>(i) - 1) * 0.14f;
    ModelParts::part(q, "Shaft" + std::to_string(i + 1), PrimitiveType::Box, Color::hex(0xA1887F),
                     {x, 0.85f, 0}, {0.06f, 0.5f, 0.06f});
    ModelParts::part(q, "Fletching" + std::to_string(i + 1), PrimitiveType::Box, fletching, {x, 1.12f, 0},
                     {0.08f, 0.32f, 0.24f});
  }
  return q;
}

// Pivoting at the shoulders, the 8 degree tilt swings the hem back, away from the legs. The lining
// lies on the body side and is smaller than the cloth, leaving a border of the outside colour.
GameObject& HeroGear::cape(GameObject& body, std::string name, Color outside, Color lining, float width) {
  GameObject& c = ModelParts::pivot(body, std::move(name), {0, 2.4f, -0.45f}, {8, 0, 0});
  ModelParts::rounded(c, "Cloth", 0.2f, outside, {0, -1.05f, -0.06f}, {width, 2.1f, 0.12f});
  ModelParts::rounded(c, "Lining", 0.2f, lining, {0, -1.05f, 0.02f}, {width * 0.92f, 2.0f, 0.06f});
  return c;
}

// The skirt is a cone from the ground to y 1.5, its apex buried in the torso, which starts at
// 1.07. The hem is slightly wider than the skirt's base so that the band stays visible: for width
// 1.4, 2.17 against 2.1.
GameObject& HeroGear::robe(GameObject& body, std::string name, Color cloth, Color trim, float width) {
  GameObject& r = ModelParts::pivot(body, std::move(name), {0, 0, 0});
  ModelParts::part(r, "Skirt", PrimitiveType::Cone, cloth, {0, 0.75f, 0},
                   {width * 1.5f, 1.5f, width * 1.25f});
  ModelParts::part(r, "Hem", PrimitiveType::Cylinder, trim, {0, 0.08f, 0},
                   {width * 1.55f, 0.08f, width * 1.3f});
  return r;
}
