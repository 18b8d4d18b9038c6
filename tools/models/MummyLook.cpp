/*
 * Assembles the mummy from primitive parts and makes the keyframed clips that move it. build()
 * creates pivots whose names form the paths the clips turn, so a renamed pivot needs the same
 * change in its path constant. The lean and arm constants pose those pivots and also serve as the
 * base values of the clips, which keeps the built figure and its motion in agreement. One
 * controller is made on first use and shared by plain and boss figures; a boss differs only in the
 * extra parts hung on its head and body.
 */
#include "models/MummyLook.h"

#include <string>
#include <vector>

#include "cast/ModelParts.h"
#include "cast/enemies/MummyModel.h"
#include "engine/anim/Animator.h"
#include "models/ClipMaker.h"
#include "models/EnemyLookKit.h"
#include "shell/sound/SoundNames.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;
using Kit = EnemyLookKit;

// Paths are relative to the model root. BODY doubles as the name of the pivot that build()
// creates, and the other pivots are its children.
constexpr const char* BODY = "Body";
constexpr const char* HEAD = "Body/Head";
constexpr const char* ARM_R = "Body/ArmR";
constexpr const char* ARM_L = "Body/ArmL";
constexpr Vec3 kLean{8, 0, 0};
// At 0 an arm hangs down and at -90 it points straight ahead of the body. With the body leaning 8
// degrees forward, -78 leaves the arms about 20 degrees below level. The small roll is mirrored
// for the left arm.
constexpr Vec3 kArmOutR{-78, 0, 4};
constexpr Vec3 kArmOutL{-78, 0, -4};

/// Five pounding blows at `hits`, the arms taking turns, stepping in on the first.
ClipMaker pounding(const char* name, const std::vector<float>& hits, float end) {
  ClipMaker c(name, end, false);
  std::vector<float> right, left;
  // Even positions go to the right arm and odd ones to the left, so of five blows the right
  // strikes the first, third and fifth.
  for (size_t i = 0; i < hits.size(); ++i) (i % 2 == 0 ? right : left).push_back(hits[i]);
  c.turn(ARM_R, Kit::strikes(right, kArmOutR, {-172, 0, 8}, {-38, -12, 0}, 0.3f, end));
  c.turn(ARM_L, Kit::strikes(left, kArmOutL, {-172, 0, -8}, {-38, 12, 0}, 0.3f, end));
  Keys lean{{0, kLean, Ease::OutQuad}};
  Keys step{{0, {0, 0, 0}, Ease::OutQuad}};
  for (size_t i = 0; i < hits.size(); ++i) {
    const float h = hits[i];
    // The body draws back 0.2 seconds before each blow. A hit at 0.05 would put that key at -0.15,
    // before the clip starts, so it is left out and the body drops straight into the blow. Hits
    // must lie more than 0.2 apart, or the keys would fall out of time order.
    if (h > 0.2f) lean.push_back({h - 0.2f, kLean + Vec3{-6, 0, 0}, Ease::InQuad});
    // The blow adds 18 degrees to the lean of 8, pitching the body 26 degrees forward, and the
    // twist changes sign with the striking arm.
    lean.push_back({h, kLean + Vec3{18, i % 2 == 0 ? -8.0f : 8.0f, 0}, Ease::OutQuad});
    // Each blow repeats the same offset, so the body moves ahead on the first one and holds that
    // place until the closing key brings it home.
    step.push_back({h, {0, -0.1f, 1.2f}, Ease::InOutSine});
  }
  lean.push_back({end, kLean});
  step.push_back({end, {0, 0, 0}});
  c.turn(BODY, lean);
  c.move(BODY, step);
  return c;
}

std::shared_ptr<const engine::AnimatorController> buildController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // The length of one sway. The first and last keys of every track are equal, so the loop closes
  // without a jump, and the arms bob half a period apart: one is at -78 while the other is at -68.
  const float p = 2.4f;
  controller->addState(ClipMaker::state(
      Kit::IDLE,
      ClipMaker(Kit::IDLE, p, true)
          .turn(BODY, {{0, kLean + Vec3{0, 0, 5}, Ease::InOutSine},
                       {p * 0.5f, kLean + Vec3{0, 0, -5}, Ease::InOutSine},
                       {p, kLean + Vec3{0, 0, 5}}})
          .turn(HEAD,
                {{0, {0, 0, -7}, Ease::InOutSine}, {p * 0.5f, {6, 0, 7}, Ease::InOutSine}, {p, {0, 0, -7}}})
          .turn(ARM_R, {{0, kArmOutR, Ease::InOutSine},
                        {p * 0.5f, kArmOutR + Vec3{10, 0, 0}, Ease::InOutSine},
                        {p, kArmOutR}})
          .turn(ARM_L, {{0, kArmOutL + Vec3{10, 0, 0}, Ease::InOutSine},
                        {p * 0.5f, kArmOutL, Ease::InOutSine},
                        {p, kArmOutL + Vec3{10, 0, 0}}})
          .clip()));

  // The clip is exactly as long as the wait before the charge. At 0.9 seconds the two hops peak at
  // 0.225 and 0.675, and the body is back on the ground at 0.45 and at the end.
  const float panic = MummyLook::PANIC_CALLBACK;
  controller->addState(ClipMaker::state(Kit::PANIC,
                                        ClipMaker(Kit::PANIC, panic, false)
                                            .turn(BODY, Kit::shake(kLean, {0, 28, 6}, 7, panic))
                                            .move(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                                                         {panic * 0.25f, {0, 0.45f, 0}, Ease::InQuad},
                                                         {panic * 0.5f, {0, 0, 0}, Ease::OutQuad},
                                                         {panic * 0.75f, {0, 0.35f, 0}, Ease::InQuad},
                                                         {panic, {0, 0, 0}}})
                                            .turn(ARM_R, Kit::shake({-120, 0, 30}, {55, 0, 0}, 6, panic))
                                            .turn(ARM_L, Kit::shake({-120, 0, -30}, {-55, 0, 0}, 6, panic))
                                            .turn(HEAD, Kit::shake({-15, 0, 0}, {0, 0, 15}, 5, panic))
                                            .clip(),
                                        Kit::IDLE));

  // The start time 0.6 equals HIT_BACK_CALLBACK, and the 0.05 of the attack below equals
  // ATTACK_CALLBACK. Change each pair together, or the visible blow and the hero's defeat drift
  // apart.
  controller->addState(ClipMaker::state(
      Kit::HIT_BACK, pounding(Kit::HIT_BACK, Kit::times(0.6f, {0.5f, 0.48f, 0.45f, 0.4f}), 2.8f).clip(),
      Kit::IDLE));
  controller->addState(ClipMaker::state(
      Kit::ATTACK, pounding(Kit::ATTACK, Kit::times(0.05f, {0.5f, 0.48f, 0.45f, 0.4f}), 2.25f).clip(),
      Kit::IDLE));

  // Staggers back, then pitches forward onto its face.
  const float d = 1.25f;
  // The fall hits the ground at 0.95, rebounds from 86 to 80 degrees and settles by 1.25, leaving
  // 0.15 seconds of stillness before DIE_CALLBACK. The body turns about its feet, so it is also
  // raised by 0.6, half the torso's depth of 1.2, to keep the chest from sinking into the ground.
  controller->addState(ClipMaker::state(
      Kit::DIE,
      ClipMaker(Kit::DIE, d, false)
          .turn(BODY, {{0, kLean, Ease::OutQuad},
                       {0.3f, {-14, 0, 6}, Ease::InQuad},
                       {0.95f, {86, 0, 4}, Ease::OutQuad},
                       {1.08f, {80, 0, 4}, Ease::InQuad},
                       {d, {86, 0, 4}}})
          .move(BODY, {{0, {0, 0, 0}},
                       {0.3f, {0, 0, -0.3f}, Ease::InQuad},
                       {0.95f, {0, 0.6f, 0.3f}},
                       {d, {0, 0.6f, 0.3f}}})
          .turn(ARM_R, {{0, kArmOutR}, {0.3f, {-150, 0, 20}}, {0.95f, {-170, 0, 10}}, {d, {-170, 0, 10}}})
          .turn(ARM_L, {{0, kArmOutL}, {0.3f, {-150, 0, -20}}, {0.95f, {-170, 0, -10}}, {d, {-170, 0, -10}}})
          .turn(HEAD, {{0, {0, 0, 0}}, {0.3f, {-25, 0, 0}}, {0.95f, {20, 0, 15}}, {d, {20, 0, 15}}})
          .clip()));
  controller->setDefaultState(Kit::IDLE);
  return controller;
}

/// A band of darker wrapping round a part, tilted a little so the wrapping looks wound by hand.
void band(GameObject& parent, const std::string& name, Color color, Vec3 at, Vec3 size, float tilt) {
  ModelParts::rounded(parent, name, 0.3f, color, at, size, {0, 0, tilt});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MummyLook::controller() {
  // Built on the first call only; later calls hand out the same const controller, so a change here
  // reaches every mummy.
  static const std::shared_ptr<const engine::AnimatorController> shared = buildController();
  return shared;
}

EnemyModel& MummyLook::build(GameObject& root, bool boss) {
  const Color wrap = Color::hex(0xDCCDA6);
  const Color seam = Color::hex(0xB3A078);
  const Color shadow = Color::hex(0x2A2118);
  GameObject& body = ModelParts::pivot(root, BODY, {0, 0, 0}, kLean);
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::rounded(body, side < 0 ? "LegL" : "LegR", 0.3f, wrap, {side * 0.45f, 0.7f, 0},
                        {0.72f, 1.4f, 0.78f});
    // Bands are slightly larger than the part they wrap, here 0.76 against 0.72 wide, so that they
    // show above its surface.
    band(body, side < 0 ? "LegBandL" : "LegBandR", seam, {side * 0.45f, 0.9f, 0}, {0.76f, 0.12f, 0.82f},
         side * 8);
  }
  ModelParts::rounded(body, "Torso", 0.35f, wrap, {0, 2.05f, 0}, {1.8f, 1.75f, 1.2f});
  const float bands[] = {1.45f, 1.85f, 2.3f, 2.7f};
  for (int i = 0; i < 4; ++i)
    band(body, "Band" + std::to_string(i + 1), seam, {0, bands[i], 0}, {1.86f, 0.13f, 1.26f},
         i % 2 == 0 ? 6.0f : -5.0f);
  ModelParts::rounded(body, "LooseStrip", 0.3f, wrap, {0.5f, 1.2f, 0.64f}, {0.22f, 0.9f, 0.06f}, {8, 0, 10});

  // The neck sits just above the torso's top edge at 2.925. Everything parented to this pivot
  // follows the head's turns.
  GameObject& head = ModelParts::pivot(body, "Head", {0, 2.95f, 0.1f});
  ModelParts::rounded(head, "Skull", 0.4f, wrap, {0, 0.55f, 0}, {1.25f, 1.3f, 1.25f});
  band(head, "HeadBand1", seam, {0, 0.25f, 0}, {1.3f, 0.12f, 1.3f}, 7);
  band(head, "HeadBand2", seam, {0, 0.95f, 0}, {1.3f, 0.12f, 1.3f}, -9);
  // The skull's front lies at z 0.625 and the slit's at 0.65, so the slit shows in front of the
  // wrapping. The eyes are centred on the slit's front face.
  ModelParts::rounded(head, "Slit", 0.4f, shadow, {0, 0.6f, 0.6f}, {0.95f, 0.3f, 0.1f});
  for (float side : {-1.0f, 1.0f})
    ModelParts::glow(head, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, Color::hex(0xC6FF00),
                     {side * 0.24f, 0.6f, 0.65f}, Vec3::one() * 0.2f);
  ModelParts::rounded(head, "Trail", 0.3f, wrap, {-0.3f, 0.2f, -0.62f}, {0.2f, 1.1f, 0.05f}, {-10, 0, -8});

  for (float side : {-1.0f, 1.0f}) {
    // The pivot is the shoulder and the parts hang below it along -y, so turning the pivot swings
    // the whole arm. It starts in the held-out pose.
    GameObject& arm = ModelParts::pivot(body, side < 0 ? "ArmL" : "ArmR", {side * 1.1f, 2.6f, 0},
                                        side < 0 ? kArmOutL : kArmOutR);
    ModelParts::part(arm, "Arm", PrimitiveType::Capsule, wrap, {0, -0.7f, 0}, {0.52f, 0.7f, 0.52f});
    band(arm, "ArmBand", seam, {0, -0.6f, 0}, {0.56f, 0.12f, 0.56f}, 10);
    ModelParts::part(arm, "Hand", PrimitiveType::Sphere, seam, {0, -1.45f, 0}, Vec3::one() * 0.55f);
    ModelParts::rounded(arm, "Tatter", 0.3f, wrap, {0.1f, -1.0f, -0.3f}, {0.16f, 0.7f, 0.05f}, {20, 0, 0});
  }
  if (boss) {
    // The striped headdress of a dead king, with a golden collar.
    const Color gold = Color::hex(0xF9C440);
    const Color lapis = Color::hex(0x1E4FA3);
    ModelParts::rounded(head, "Nemes", 0.4f, gold, {0, 0.78f, -0.05f}, {1.45f, 1.0f, 1.4f});
    // The stripes sit at heights 0.5, 0.75 and 1.0 and are 0.05 wider and deeper than the
    // headdress, so they stand out on all sides.
    for (int i = 0; i < 3; ++i)
      ModelParts::rounded(head, "Stripe" + std::to_string(i + 1), 0.4f, lapis,
                          {0, 0.5f + 0.25f * static_cast<float>(i), -0.05f}, {1.5f, 0.09f, 1.45f});
    for (float side : {-1.0f, 1.0f})
      ModelParts::rounded(head, side < 0 ? "FlapL" : "FlapR", 0.3f, gold, {side * 0.72f, 0.05f, 0.2f},
                          {0.22f, 1.2f, 0.6f});
    ModelParts::part(head, "Cobra", PrimitiveType::Cone, gold, {0, 1.35f, 0.62f}, {0.25f, 0.45f, 0.25f});
    ModelParts::part(body, "Collar", PrimitiveType::Cylinder, gold, {0, 2.8f, 0}, {2.0f, 0.16f, 1.5f});
    ModelParts::part(body, "CollarInlay", PrimitiveType::Cylinder, lapis, {0, 2.86f, 0}, {1.7f, 0.1f, 1.3f});
  }

  namespace s = sounds;
  // The four callback times are plain numbers matched by position, so a swapped pair would still
  // compile.
  return Kit::finish<MummyModel>(root,
                                 {controller(), DIE_CALLBACK, HIT_BACK_CALLBACK, PANIC_CALLBACK,
                                  ATTACK_CALLBACK, s::kMummyPanic, s::kMummyDeath, 1.6f},
                                 {{"VoiceAttack", s::kMummyAttack, &MummyModel::attackSoundOvr}});
}
