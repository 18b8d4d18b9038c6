/*
 * Builds the hero's body on the shared rig, then hangs a robe, hat, beard, sword and staff on the
 * parts the rig returns. The rig must come first, since every later piece attaches to its body,
 * head or hands. The weapons go back to the caller in a HeroOutfit.
 */
#include "models/WitcherLook.h"

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit WitcherLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  using engine::Vec3;
  const Color robe = Color::hex(0x2E7D5B);
  const Color hat = Color::hex(0x1F5E44);
  const Color gold = Color::hex(0xE0B547);
  HeroBuild build;
  build.skin = Color::hex(0xE8C39E);
  // Shirt and trousers share the robe's colour, so limbs showing past it blend in.
  build.shirt = robe;
  build.trousers = robe;
  build.belt = Color::hex(0x5D4037);
  const HeroRig::Parts p = HeroRig::build(root, build);
  HeroGear::robe(*p.body, "Robe", robe, gold, 1.0f);

  // A wide brim and a tall crooked point: the witch-hat outline that reads from above.
  ModelParts::part(*p.head, "Brim", PrimitiveType::Cylinder, hat, {0, 1.05f, -0.05f}, {2.5f, 0.06f, 2.5f});
  // Slightly wider than the crown (1.22 against 1.2), so the gold shows around it.
  ModelParts::part(*p.head, "Band", PrimitiveType::Cylinder, gold, {0, 1.14f, -0.05f}, {1.22f, 0.08f, 1.22f});
  ModelParts::part(*p.head, "Crown", PrimitiveType::Cone, hat, {0, 1.85f, -0.2f}, {1.2f, 1.6f, 1.2f},
                   {-14, 0, 0});
  // Leans 34 degrees further than the crown (-48 against -14), which makes the crook.
  ModelParts::part(*p.head, "Tip", PrimitiveType::Cone, hat, {0, 2.75f, -0.62f}, {0.45f, 0.6f, 0.45f},
                   {-48, 0, 0});
  // The half turn about X points the cone downwards.
  ModelParts::part(*p.head, "Beard", PrimitiveType::Cone, Color::hex(0xCFD8DC), {0, 0.05f, 0.45f},
                   {0.9f, 1.0f, 0.5f}, {180, 0, 0});

  const HeroGear::BladeColors silver{Color::hex(0xE3F2FD), Color::hex(0x37474F), Color::hex(0x263238)};
  HeroOutfit outfit;
  outfit.sword.push_back(&HeroGear::sword(*p.rightHand, "Sword", 1.9f, silver));
  const HeroGear::Launcher staff =
      HeroGear::staff(*p.leftHand, "Staff", Color::hex(0x6D4C41), Color::hex(0x40C4FF), gold);
  // The staff stands upright in the fist at rest; the cast animation tips it at the foe.
  staff.weapon->transform().setLocalEulerAngles({-78, 0, 0});
  // The staff fills the bow slot, and its own holder serves as the arrow holder.
  outfit.bow.push_back(staff.weapon);
  outfit.arrowHolder = staff.arrowHolder;
  return outfit;
}
