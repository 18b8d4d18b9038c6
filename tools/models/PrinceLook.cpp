/*
 * Builds one hero figure from primitive shapes and hands back the objects that make up its
 * weapons. The colours and bulk go into a HeroBuild first, because HeroRig::build reads it to make
 * the body and returns the parts that the clothes, hair and gear are then fastened to. The
 * returned outfit groups the gear into a sword list and a bow list and carries the arrow holder of
 * the bow.
 */
#include "models/PrinceLook.h"

#include <cmath>
#include <string>

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit PrinceLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  using engine::Vec3;
  const Color gold = Color::hex(0xFFC83D);
  const Color hair = Color::hex(0xFFD54F);
  HeroBuild build;
  build.skin = Color::hex(0xF5D0B0);
  build.shirt = Color::hex(0xF3F1EC);
  build.trousers = Color::hex(0x1F4E9A);
  build.boots = Color::hex(0x5D4037);
  build.belt = gold;
  build.bulk = 0.95f;
  const HeroRig::Parts p = HeroRig::build(root, build);
  HeroGear::cape(*p.body, "Cape", Color::hex(0xC62828), gold, 1.7f);
  ModelParts::rounded(*p.torso, "Sash", 0.3f, Color::hex(0x1E88E5), {0, 0, 0.5f}, {0.28f, 1.5f, 0.06f},
                      {0, 0, 38});

  // Blond hair with a fringe, and a small circlet of gold points.
  ModelParts::part(*p.head, "Hair", PrimitiveType::Sphere, hair, {0, 0.88f, -0.1f}, {1.36f, 1.05f, 1.35f});
  ModelParts::rounded(*p.head, "Fringe", 0.45f, hair, {0, 1.02f, 0.48f}, {1.0f, 0.3f, 0.3f}, {-20, 0, 0});
  ModelParts::part(*p.head, "Circlet", PrimitiveType::Cylinder, gold, {0, 1.25f, -0.05f},
                   {1.05f, 0.1f, 1.05f});
  // Five cones stand 72 degrees apart on a ring of radius 0.48. The first, at angle 0, faces
  // forward at z 0.48 - 0.05 = 0.43; the -0.05 keeps the ring centred on the circlet.
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 72.0f * engine::kDeg2Rad;
    ModelParts::part(*p.head, "Point" + std::to_string(i + 1), PrimitiveType::Cone, gold,
                     {0.48f * std::sin(a), 1.45f, 0.48f * std::cos(a) - 0.05f}, {0.2f, 0.38f, 0.2f});
  }

  const HeroGear::BladeColors rapier{Color::hex(0xECEFF1), gold, Color::hex(0x1E88E5)};
  HeroOutfit outfit;
  outfit.sword.push_back(&HeroGear::rapier(*p.rightHand, "Rapier", rapier));
  const HeroGear::Launcher bow = HeroGear::bow(*p.leftHand, "Bow", Color::hex(0xF5EBDD), gold, gold);
  outfit.bow.push_back(bow.weapon);
  // The quiver hangs on the body, not the hand, yet belongs to the bow's list.
  outfit.bow.push_back(&HeroGear::quiver(*p.body, "Quiver", Color::hex(0x1F4E9A), gold));
  outfit.arrowHolder = bow.arrowHolder;
  return outfit;
}
