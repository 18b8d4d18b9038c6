#include "models/SwordmanLook.h"

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit SwordmanLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  HeroBuild build;
  build.shirt = Color::hex(0x2F6DB5);
  build.trousers = Color::hex(0x3E4A59);
  const HeroRig::Parts p = HeroRig::build(root, build);
  // Bronze, so that from above the hero reads as a warm disc, never as the pale ghosts it fights.
  const Color bronze = Color::hex(0xC8823A);

  // The kettle helmet: a dome and a broad brim, a bronze disc seen from above.
  ModelParts::part(*p.head, "Dome", PrimitiveType::Sphere, bronze, {0, 0.95f, 0}, {1.32f, 0.9f, 1.32f});
  ModelParts::part(*p.head, "Brim", PrimitiveType::Cylinder, ModelParts::shade(bronze, -0.15f), {0, 0.98f, 0},
                   {2.1f, 0.06f, 2.1f});
  ModelParts::part(*p.head, "Knob", PrimitiveType::Sphere, Color::hex(0xB71C1C), {0, 1.42f, 0},
                   engine::Vec3::one() * 0.24f);
  ModelParts::rounded(*p.torso, "Emblem", 0.3f, Color::hex(0xF5F5F5), {0, 0.05f, 0.5f}, {0.35f, 0.5f, 0.06f});

  HeroOutfit outfit;
  outfit.sword.push_back(&HeroGear::sword(*p.rightHand, "Sword", 2.2f, {}));
  const HeroGear::Launcher bow =
      HeroGear::bow(*p.leftHand, "Bow", Color::hex(0xC68B59), Color::hex(0xF5F5F5), Color::hex(0x6D4C41));
  outfit.bow.push_back(bow.weapon);
  outfit.arrowHolder = bow.arrowHolder;
  return outfit;
}
