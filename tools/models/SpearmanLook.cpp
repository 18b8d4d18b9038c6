/*
 * Builds one hero figure from primitive shapes and returns its weapon objects. The colours go into
 * a HeroBuild, the rig makes a body from it, and the armour, helmet and weapons are attached to
 * the parts the rig returns. Spear and shield together form the outfit's sword list, while the bow
 * and its quiver form the bow list.
 */
#include "models/SpearmanLook.h"

#include <string>

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit SpearmanLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  using engine::Vec3;
  const Color bronze = Color::hex(0xC98B2B);
  const Color crest = Color::hex(0xD32F2F);
  HeroBuild build;
  build.skin = Color::hex(0xC68E5E);
  build.shirt = Color::hex(0xC0392B);
  // Legs in the skin colour look bare under the tunic. The skin has to be set first, since its
  // value is copied here.
  build.trousers = build.skin;
  build.boots = Color::hex(0x6D4C41);
  build.belt = Color::hex(0x5D4037);
  build.eyes = true;
  const HeroRig::Parts p = HeroRig::build(root, build);

  ModelParts::rounded(*p.torso, "Breastplate", 0.35f, bronze, {0, 0.08f, 0.1f}, {1.05f, 0.85f, 1.08f});
  // Five strips centred on the body, at x from -0.6 to 0.6. The step of 0.3 against a width of
  // 0.24 leaves gaps of 0.06 between them.
  for (int i = 0; i < 5; ++i)
    ModelParts::rounded(*p.body, "Strip" + std::to_string(i + 1), 0.3f, Color::hex(0x8E2A20),
                        {(static_cast<float>(i) - 2) * 0.3f, 0.95f, 0.45f}, {0.24f, 0.5f, 0.1f});
  // The bronze helmet with cheek guards and the tall red crest running front to back.
  ModelParts::part(*p.head, "Helmet", PrimitiveType::Sphere, bronze, {0, 0.82f, -0.02f},
                   {1.35f, 1.15f, 1.38f});
  for (float side : {-1.0f, 1.0f})
    ModelParts::rounded(*p.head, side < 0 ? "CheekL" : "CheekR", 0.3f, bronze, {side * 0.5f, 0.45f, 0.3f},
                        {0.18f, 0.6f, 0.5f});
  ModelParts::rounded(*p.head, "CrestMount", 0.3f, Color::hex(0x3E2723), {0, 1.42f, 0}, {0.18f, 0.2f, 1.0f});
  ModelParts::rounded(*p.head, "Crest", 0.45f, crest, {0, 1.82f, -0.15f}, {0.3f, 0.75f, 1.85f});

  HeroOutfit outfit;
  engine::GameObject& spear =
      HeroGear::spear(*p.rightHand, "Spear", Color::hex(0x8D6E63), Color::hex(0xB0BEC5), crest);
  // Upright in the fist at rest; the thrust levels it.
  spear.transform().setLocalEulerAngles({-78, 0, 0});
  outfit.sword.push_back(&spear);
  // Fastened to the arm, not the hand, because the left hand holds the bow.
  engine::GameObject& shield = ModelParts::pivot(*p.leftArm, "Shield", {-0.15f, -0.6f, 0.3f});
  ModelParts::part(shield, "Board", PrimitiveType::Cylinder, bronze, {0, 0, 0}, {1.7f, 0.1f, 1.7f},
                   {90, 0, 0});
  // The rim is 0.12 wider than the board and set slightly behind it, so only a narrow ring shows
  // from the front.
  ModelParts::part(shield, "Rim", PrimitiveType::Cylinder, ModelParts::shade(bronze, -0.3f), {0, 0, -0.03f},
                   {1.82f, 0.08f, 1.82f}, {90, 0, 0});
  ModelParts::part(shield, "Emblem", PrimitiveType::Cone, crest, {0, 0, 0.09f}, {0.7f, 0.04f, 0.7f},
                   {-90, 0, 0});
  outfit.sword.push_back(&shield);

  const HeroGear::Launcher bow =
      HeroGear::bow(*p.leftHand, "Bow", Color::hex(0xA1887F), Color::hex(0xF5F5F5), bronze);
  outfit.bow.push_back(bow.weapon);
  outfit.bow.push_back(&HeroGear::quiver(*p.body, "Quiver", Color::hex(0x8D6E63), Color::hex(0xFF9800)));
  outfit.arrowHolder = bow.arrowHolder;
  return outfit;
}
