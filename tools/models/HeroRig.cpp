/*
 * Builds the body that gear and animation attach to, as a tree of pivots with primitives below
 * them. Joints are unscaled pivots placed where they should turn, and their names form the paths
 * animations use, such as Body/LeftArm/Hand, so renaming or re-nesting one breaks those paths. The
 * returned parts point into the tree under `root`.
 */
#include "models/HeroRig.h"

#include "cast/ModelParts.h"

HeroRig::Parts HeroRig::build(engine::GameObject& root, const HeroBuild& b) {
  using engine::PrimitiveType;
  using engine::Vec3;
  Parts p;
  engine::GameObject& body = ModelParts::pivot(root, "Body", {0, 0, 0});
  p.body = &body;

  // Bulk moves the legs apart but does not thicken them; at bulk 1 they stand at x -0.36 and 0.36.
  const float hip = 0.36f * b.bulk;
  for (float side : {-1.0f, 1.0f}) {
    const char* leg = side < 0 ? "LegL" : "LegR";
    const char* boot = side < 0 ? "BootL" : "BootR";
    ModelParts::rounded(body, leg, 0.2f, b.trousers, {side * hip, 0.65f, 0}, {0.55f, 1.0f, 0.6f});
    ModelParts::rounded(body, boot, 0.25f, b.boots, {side * hip, 0.17f, 0.07f}, {0.62f, 0.34f, 0.78f});
  }
  p.torso = &ModelParts::rounded(body, "Torso", 0.3f, b.shirt, {0, 1.72f, 0},
                                 {1.45f * b.bulk, 1.3f, 0.95f * b.bulk});
  ModelParts::rounded(body, "Belt", 0.2f, b.belt, {0, 1.18f, 0}, {1.5f * b.bulk, 0.22f, 1.0f * b.bulk});

  engine::GameObject& head = ModelParts::pivot(body, "Head", {0, NECK_HEIGHT, 0});
  p.head = &head;
  // The face's height and the eyes' positions scale with the head too, keeping the eyes on its
  // surface; the eyes' own size stays fixed.
  const float face = 1.25f * b.headSize;
  ModelParts::part(head, "Face", PrimitiveType::Sphere, b.skin, {0, 0.62f * b.headSize, 0.02f},
                   Vec3::one() * face);
  if (b.eyes) {
    const engine::Color eye = engine::Color::hex(0x1F1B24);
    for (float side : {-1.0f, 1.0f})
      ModelParts::part(head, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, eye,
                       {side * 0.22f * b.headSize, 0.7f * b.headSize, 0.56f * b.headSize},
                       {0.14f, 0.2f, 0.1f});
  }

  const float shoulder = 0.9f * b.bulk;
  for (float side : {-1.0f, 1.0f}) {
    engine::GameObject& arm =
        ModelParts::pivot(body, side < 0 ? "LeftArm" : "RightArm", {side * shoulder, SHOULDER_HEIGHT, 0});
    ModelParts::part(arm, "Sleeve", PrimitiveType::Capsule, b.shirt, {0, -0.42f, 0}, {0.42f, 0.5f, 0.42f});
    ModelParts::part(arm, "Fist", PrimitiveType::Sphere, b.skin, {0, -ARM_LENGTH, 0}, Vec3::one() * 0.4f);
    // Gear hangs from this pivot at the fist's centre, not from the fist itself, which is scaled
    // to 0.4.
    engine::GameObject& hand = ModelParts::pivot(arm, "Hand", {0, -ARM_LENGTH, 0});
    (side < 0 ? p.leftArm : p.rightArm) = &arm;
    (side < 0 ? p.leftHand : p.rightHand) = &hand;
  }
  return p;
}
