/*
 * Builds a broad figure on the shared rig, then layers belly, apron and stains on the body and the
 * features on the head. The cleaver and the crossbow both hang from the right hand and are
 * returned in separate lists, with the crossbow's arrow holder.
 */
#include "models/ButcherLook.h"

#include <string>

#include "cast/ModelParts.h"
#include "models/HeroGear.h"
#include "models/HeroRig.h"

HeroOutfit ButcherLook::dress(engine::GameObject& root) {
  using engine::Color;
  using engine::PrimitiveType;
  using engine::Vec3;
  HeroBuild build;
  build.skin = Color::hex(0xF0A48A);
  build.shirt = Color::hex(0x8E5A3C);
  build.trousers = Color::hex(0x4E3B31);
  build.boots = Color::hex(0x2D2420);
  build.belt = Color::hex(0x2D2420);
  build.bulk = 1.38f;
  build.headSize = 0.95f;
  const HeroRig::Parts p = HeroRig::build(root, build);
  const Color apron = Color::hex(0xF4F1EA);
  const Color blood = Color::hex(0xB3261E);

  // Takes the shirt's colour from the build, so a new shirt colour reaches the belly too.
  ModelParts::part(*p.body, "Belly", PrimitiveType::Sphere, build.shirt, {0, 1.55f, 0.2f},
                   {1.95f, 1.6f, 1.55f});
  ModelParts::rounded(*p.body, "Apron", 0.25f, apron, {0, 1.3f, 0.82f}, {1.5f, 1.9f, 0.14f}, {-8, 0, 0});
  ModelParts::rounded(*p.body, "ApronStrap", 0.25f, apron, {0, 2.3f, 0.55f}, {0.9f, 0.2f, 0.12f},
                      {-25, 0, 0});
  // These depths, 0.9 to 0.98, lie in front of the apron's centre at 0.82, so the stains show on
  // the cloth.
  const Vec3 spots[] = {
      {-0.4f, 1.6f, 0.92f}, {0.3f, 1.0f, 0.95f}, {0.45f, 1.75f, 0.9f}, {-0.15f, 0.75f, 0.98f}};
  // The bound must match the number of spots. Stains 1 and 3 keep the full size; 2 and 4 shrink to
  // 0.7, which makes the width 0.32 * 0.7 = 0.224.
  for (int i = 0; i < 4; ++i)
    ModelParts::part(*p.body, "Stain" + std::to_string(i + 1), PrimitiveType::Sphere, blood, spots[i],
                     Vec3{0.32f, 0.26f, 0.08f} * (i % 2 == 0 ? 1.0f : 0.7f));

  // Bald and shiny, with big ears, heavy brows and a black moustache.
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::part(*p.head, side < 0 ? "EarL" : "EarR", PrimitiveType::Sphere, build.skin,
                     {side * 0.6f, 0.6f, 0}, {0.25f, 0.4f, 0.3f});
    // Multiplying by `side` mirrors the brows: x -0.22 with a turn of -14 degrees, and x 0.22 with
    // 14.
    ModelParts::rounded(*p.head, side < 0 ? "BrowL" : "BrowR", 0.3f, Color::hex(0x1A1A1A),
                        {side * 0.22f, 0.86f, 0.52f}, {0.34f, 0.1f, 0.1f}, {0, 0, side * 14});
  }
  ModelParts::rounded(*p.head, "Moustache", 0.45f, Color::hex(0x1A1A1A), {0, 0.42f, 0.58f},
                      {0.8f, 0.17f, 0.2f});
  ModelParts::part(*p.head, "Shine", PrimitiveType::Sphere, ModelParts::shade(build.skin, 0.45f),
                   {0.12f, 1.12f, 0.18f}, {0.35f, 0.15f, 0.3f});

  const HeroGear::BladeColors cleaver{Color::hex(0xB0BEC5), Color::hex(0x78909C), Color::hex(0x5D4037)};
  HeroOutfit outfit;
  outfit.sword.push_back(&HeroGear::cleaver(*p.rightHand, "Cleaver", cleaver));
  const HeroGear::Launcher crossbow =
      HeroGear::crossbow(*p.rightHand, "Crossbow", Color::hex(0x5D4037), Color::hex(0x455A64));
  outfit.bow.push_back(crossbow.weapon);
  outfit.arrowHolder = crossbow.arrowHolder;
  return outfit;
}
