/*
 * Builds a slim hooded figure: the rig is made from a HeroBuild, the hood, mask and scarf are
 * attached to its head and body, and the weapons are returned in two lists. Both lists use the
 * left hand, for a dagger and for the bow.
 */
#include "models/AssassinLook.h"

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit AssassinLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  using engine::Vec3;
  const Color hood = Color::hex(0x4A2F5E);
  HeroBuild build;
  build.skin = Color::hex(0xD9A066);
  build.shirt = Color::hex(0x3A2F4A);
  build.trousers = Color::hex(0x2A2433);
  build.boots = Color::hex(0x1E1A24);
  build.belt = Color::hex(0xB71C1C);
  build.bulk = 0.85f;
  build.eyes = false;
  const HeroRig::Parts p = HeroRig::build(root, build);

  // The hood: a shell over the head rising to a tall point, its tip falling back.
  ModelParts::part(*p.head, "Hood", PrimitiveType::Sphere, hood, {0, 0.7f, -0.06f}, {1.42f, 1.4f, 1.45f});
  ModelParts::part(*p.head, "HoodPoint", PrimitiveType::Cone, hood, {0, 1.55f, -0.35f}, {0.95f, 1.5f, 0.95f},
                   {-28, 0, 0});
  // The face is layered outwards along z: the dark opening at 0.42, the mask at 0.48 and the eyes
  // at 0.7. Keep this order, or the inner layers hide the outer ones.
  ModelParts::part(*p.head, "Opening", PrimitiveType::Sphere, Color::hex(0x140E19), {0, 0.64f, 0.42f},
                   {0.95f, 0.85f, 0.5f});
  ModelParts::part(*p.head, "Mask", PrimitiveType::Sphere, Color::hex(0x1E1A24), {0, 0.45f, 0.48f},
                   {0.85f, 0.45f, 0.45f});
  // `side` mirrors place and tilt: the left eye sits at x -0.2 turned by 12 degrees, the right at
  // 0.2 turned by -12.
  for (float side : {-1.0f, 1.0f})
    ModelParts::glow(*p.head, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Box, Color::hex(0xFFE14D),
                     {side * 0.2f, 0.74f, 0.7f}, {0.22f, 0.07f, 0.05f}, {0, 0, side * -12});
  // A crimson scarf trailing from the neck.
  ModelParts::rounded(*p.body, "ScarfTail", 0.3f, Color::hex(0xC62828), {0.25f, 2.05f, -0.62f},
                      {0.32f, 1.1f, 0.1f}, {20, 0, 12});

  const HeroGear::BladeColors blades{Color::hex(0xB0BEC5), Color::hex(0x7E57C2), Color::hex(0x311B92)};
  HeroOutfit outfit;
  outfit.sword.push_back(&HeroGear::dagger(*p.rightHand, "DaggerR", blades));
  outfit.sword.push_back(&HeroGear::dagger(*p.leftHand, "DaggerL", blades));
  const HeroGear::Launcher bow =
      HeroGear::bow(*p.leftHand, "Bow", Color::hex(0x212121), Color::hex(0xD1C4E9), Color::hex(0x7E57C2));
  // Sets the scale of the finished bow as a whole, replacing any scale it had.
  bow.weapon->transform().setLocalScale(Vec3::one() * 0.85f);
  outfit.bow.push_back(bow.weapon);
  // Worn on the body, yet listed with the bow so that the two belong to one weapon set.
  outfit.bow.push_back(&HeroGear::quiver(*p.body, "Quiver", Color::hex(0x212121), Color::hex(0x9575CD)));
  outfit.arrowHolder = bow.arrowHolder;
  return outfit;
}
