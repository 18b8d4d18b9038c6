/*
 * Builds one hero figure from primitive shapes and returns its weapon objects. A HeroBuild with
 * colours and bulk is filled in first, HeroRig::build turns it into a body, and the robe, collar,
 * crown, beard and weapons are then attached to the parts it returns. The blade goes into the
 * outfit's sword list; the staff takes the bow's place, in the bow list and as the source of the
 * arrow holder.
 */
#include "models/RoyalWitcherLook.h"

#include <cmath>
#include <string>

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit RoyalWitcherLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  using engine::Vec3;
  const Color purple = Color::hex(0x5E35B1);
  const Color gold = Color::hex(0xFFC83D);
  const Color ermine = Color::hex(0xFAFAFA);
  HeroBuild build;
  build.skin = Color::hex(0xEBC6A4);
  build.shirt = purple;
  build.trousers = purple;
  build.belt = gold;
  build.bulk = 1.08f;
  const HeroRig::Parts p = HeroRig::build(root, build);
  // The last argument repeats the bulk given to the rig, so change the two together.
  HeroGear::robe(*p.body, "Robe", purple, gold, 1.08f);
  HeroGear::cape(*p.body, "Cape", Color::hex(0x4527A0), gold, 1.9f);

  // The ermine collar: white fur with black tails round the shoulders.
  ModelParts::part(*p.body, "Collar", PrimitiveType::Cylinder, ermine, {0, 2.38f, 0}, {1.9f, 0.22f, 1.35f});
  // The tails sit 60 degrees apart on an ellipse, 0.85 wide and 0.62 deep, because the collar
  // itself is wider than it is deep.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 60.0f * engine::kDeg2Rad;
    ModelParts::part(*p.body, "Tail" + std::to_string(i + 1), PrimitiveType::Sphere, Color::hex(0x212121),
                     {0.85f * std::sin(a), 2.5f, 0.62f * std::cos(a)}, Vec3::one() * 0.12f);
  }
  // A tall golden crown with red gems over a purple cap, and a long white beard.
  ModelParts::part(*p.head, "Cap", PrimitiveType::Sphere, purple, {0, 1.02f, 0}, {1.15f, 0.9f, 1.15f});
  ModelParts::part(*p.head, "CrownBand", PrimitiveType::Cylinder, gold, {0, 1.2f, 0}, {1.28f, 0.22f, 1.28f});
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 72.0f * engine::kDeg2Rad;
    // Kept in a variable because the gem reuses it: scaled by 1.1, the radius grows from 0.55 to
    // 0.605, which puts each gem below its own point and further out, at the height of the band.
    const Vec3 at{0.55f * std::sin(a), 1.62f, 0.55f * std::cos(a)};
    ModelParts::part(*p.head, "Point" + std::to_string(i + 1), PrimitiveType::Cone, gold, at,
                     {0.34f, 0.7f, 0.34f});
    ModelParts::glow(*p.head, "Gem" + std::to_string(i + 1), PrimitiveType::Sphere, Color::hex(0xFF1744),
                     {at.x * 1.1f, 1.22f, at.z * 1.1f}, Vec3::one() * 0.18f);
  }
  ModelParts::part(*p.head, "Beard", PrimitiveType::Cone, Color::hex(0xF5F5F5), {0, -0.25f, 0.45f},
                   {1.0f, 1.6f, 0.55f}, {186, 0, 0});
  ModelParts::rounded(*p.head, "Moustache", 0.45f, Color::hex(0xF5F5F5), {0, 0.45f, 0.6f},
                      {0.75f, 0.15f, 0.18f});

  const HeroGear::BladeColors golden{gold, Color::hex(0x8E24AA), Color::hex(0x4A148C)};
  HeroOutfit outfit;
  outfit.sword.push_back(&HeroGear::sword(*p.rightHand, "Sword", 2.0f, golden));
  const HeroGear::Launcher staff =
      HeroGear::staff(*p.leftHand, "Staff", Color::hex(0xB8860B), Color::hex(0xE040FB), gold);
  // Replaces the staff's local rotation, so it must come after the staff is made.
  staff.weapon->transform().setLocalEulerAngles({-78, 0, 0});
  outfit.bow.push_back(staff.weapon);
  outfit.arrowHolder = staff.arrowHolder;
  return outfit;
}
