/*
 * Builds a figure in three steps: the shared rig makes the body from a HeroBuild, armour parts are
 * hung on the rig's parts, and the weapons are gathered in the returned HeroOutfit. The rig comes
 * first because everything after it needs its parts as parents.
 */
#include "models/ArmoredSoldierLook.h"

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit ArmoredSoldierLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  using engine::Vec3;
  const Color steel = Color::hex(0xA7B6BF);
  const Color dark = Color::hex(0x546E7A);
  const Color tabard = Color::hex(0x1A3C6E);
  HeroBuild build;
  // Skin and shirt take the plate's steel, so bare body parts look armoured too.
  build.skin = steel;
  build.shirt = steel;
  build.trousers = dark;
  build.boots = Color::hex(0x455A64);
  build.belt = Color::hex(0x37474F);
  build.bulk = 1.25f;
  // The closed helm covers the face, so the rig leaves the eyes out.
  build.eyes = false;
  const HeroRig::Parts p = HeroRig::build(root, build);

  ModelParts::rounded(*p.body, "Tabard", 0.25f, tabard, {0, 1.45f, 0.62f}, {1.05f, 1.7f, 0.1f});
  // Centred at z 0.68 against the tabard's 0.62, so that the stripe lies on the cloth.
  ModelParts::rounded(*p.body, "TabardStripe", 0.25f, Color::hex(0xFFC107), {0, 1.45f, 0.68f},
                      {0.22f, 1.5f, 0.06f});
  // The great helm: a rounded steel block with a dark slit and a blue plume.
  ModelParts::rounded(*p.head, "Helm", 0.4f, steel, {0, 0.66f, 0}, {1.25f, 1.4f, 1.3f});
  ModelParts::rounded(*p.head, "Visor", 0.3f, Color::hex(0x1C2429), {0, 0.74f, 0.63f}, {0.9f, 0.12f, 0.08f});
  ModelParts::rounded(*p.head, "Ridge", 0.3f, dark, {0, 1.38f, 0}, {0.16f, 0.1f, 1.2f});
  ModelParts::part(*p.head, "Plume", PrimitiveType::Sphere, Color::hex(0x1E88E5), {0, 1.62f, -0.25f},
                   {0.45f, 0.55f, 1.1f}, {-15, 0, 0});
  // Round pauldrons ride on the shoulders and move with the arms.
  for (engine::GameObject* arm : {p.rightArm, p.leftArm}) {
    ModelParts::part(*arm, "Pauldron", PrimitiveType::Sphere, steel, {0, 0.05f, 0}, {1.0f, 0.75f, 1.0f});
    ModelParts::part(*arm, "PauldronRim", PrimitiveType::Cylinder, dark, {0, -0.15f, 0},
                     {1.02f, 0.05f, 1.02f});
  }

  const HeroGear::BladeColors blade{Color::hex(0xECEFF1), dark, Color::hex(0x263238)};
  HeroOutfit outfit;
  outfit.sword.push_back(&HeroGear::sword(*p.rightHand, "Sword", 2.3f, blade));
  // The shield hangs on the arm but is listed with the sword, as part of the same weapon set.
  outfit.sword.push_back(&HeroGear::shield(*p.leftArm, "Shield", tabard, steel, Color::hex(0xFFC107)));
  // Shares the right hand with the sword, hence the separate list.
  const HeroGear::Launcher crossbow =
      HeroGear::crossbow(*p.rightHand, "Crossbow", Color::hex(0x37474F), steel);
  outfit.bow.push_back(crossbow.weapon);
  outfit.arrowHolder = crossbow.arrowHolder;
  return outfit;
}
