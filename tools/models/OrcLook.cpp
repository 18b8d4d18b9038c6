/*
 * Assembles the orc and its club from primitive parts and makes the keyframed clips that move
 * them. The pivots created in build() are addressed by path in the clips, so names and paths have
 * to change together. The rest poses are used both to place the arm pivots and as the idle clip's
 * first keys, which lets the animation take over from the built figure without a jump. smash()
 * makes both the hit back and the attack, which differ in how early the blow lands. All orcs share
 * one controller, and a boss only gains extra parts.
 */
#include "models/OrcLook.h"

#include <string>

#include "cast/ModelParts.h"
#include "cast/enemies/OrcModel.h"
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

// Paths from the model root to the pivots made in build(). The club has a pivot of its own below
// ARM_R, which only the death clip turns.
constexpr const char* BODY = "Body";
constexpr const char* HEAD = "Body/Head";
constexpr const char* ARM_R = "Body/ArmR";
constexpr const char* ARM_L = "Body/ArmL";
// Resting angles of the two shoulders; 0 would hang an arm straight down, and a negative x swings
// it forward.
constexpr Vec3 kClubRest{-22, 0, 6};
constexpr Vec3 kOffRest{-10, 0, -12};
// Eight degrees short of straight overhead. From here to kClubDown the arm sweeps 154 degrees.
constexpr Vec3 kClubRaised{-172, 6, 0};
// The club sticks out along the arm's +z, so this angle alone would leave it tipped 18 degrees
// upward. The body's 26 degree pitch at the blow outweighs that and brings the club about 8
// degrees below level.
constexpr Vec3 kClubDown{-18, 0, 0};

/// One crushing blow of the club at `hit`, the whole body behind it.
ClipMaker smash(const char* name, float hit, float end) {
  ClipMaker c(name, end, false);
  c.turn(ARM_R, Kit::strikes({hit}, kClubRest, kClubRaised, kClubDown, 0.45f, end));
  c.turn(ARM_L, Kit::strikes({hit}, kOffRest, {-150, 0, -30}, {-40, 0, -10}, 0.45f, end));
  // The wind-up peaks 0.45 seconds before the blow, the same span given to both arms, so body and
  // arms move together. A hit at 0.6 peaks at 0.15; a hit at 0.05 leaves no room and is clamped to
  // 0.
  const float windUp = hit > 0.45f ? hit - 0.45f : 0.0f;
  Keys lean;
  Keys drop;
  // With the wind-up at 0, a neutral key would share its time with the wind-up key. It is left
  // out, so the body starts the clip already drawn back.
  if (windUp > 0) {
    lean.push_back({0, {0, 0, 0}, Ease::InOutSine});
    drop.push_back({0, {0, 0, 0}, Ease::InOutSine});
  }
  lean.push_back({windUp, {-16, -10, 0}, Ease::InQuad});
  drop.push_back({windUp, {0, 0.25f, -0.2f}, Ease::InQuad});
  // The body swings from 16 degrees back to 26 degrees forward while it drops by 0.4 and lunges
  // 0.9 ahead, putting its weight into the blow.
  lean.push_back({hit, {26, 8, 0}, Ease::OutQuad});
  drop.push_back({hit, {0, -0.4f, 0.9f}, Ease::OutQuad});
  // Holds the crouch for 0.4 seconds, with a slight give from 26 to 24 degrees, before rising.
  // `end` must lie later than hit + 0.4 to keep the keys in order; the two uses give 1.0 against
  // 1.7 and 0.45 against 1.3.
  lean.push_back({hit + 0.4f, {24, 8, 0}, Ease::InOutSine});
  drop.push_back({hit + 0.4f, {0, -0.38f, 0.9f}, Ease::InOutSine});
  // Ends in the neutral body pose with which the idle clip begins.
  lean.push_back({end, {0, 0, 0}});
  drop.push_back({end, {0, 0, 0}});
  c.turn(BODY, lean);
  c.move(BODY, drop);
  c.turn(HEAD, {{0, {0, 0, 0}}, {windUp, {-20, 0, 0}, Ease::InQuad}, {hit, {15, 0, 0}}, {end, {0, 0, 0}}});
  return c;
}

std::shared_ptr<const engine::AnimatorController> buildController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // The length of one breath. Each track ends on the value it starts with, so the loop has no
  // visible seam; the chest is highest halfway, at 0.9 seconds.
  const float p = 1.8f;
  controller->addState(ClipMaker::state(
      Kit::IDLE,
      ClipMaker(Kit::IDLE, p, true)
          .move(BODY,
                {{0, {0, 0, 0}, Ease::InOutSine}, {p * 0.5f, {0, 0.1f, 0}, Ease::InOutSine}, {p, {0, 0, 0}}})
          .turn(BODY,
                {{0, {0, 0, 0}, Ease::InOutSine}, {p * 0.5f, {-3, 0, 0}, Ease::InOutSine}, {p, {0, 0, 0}}})
          .turn(ARM_R, {{0, kClubRest, Ease::InOutSine},
                        {p * 0.5f, kClubRest + Vec3{-8, 0, 4}, Ease::InOutSine},
                        {p, kClubRest}})
          .turn(ARM_L, {{0, kOffRest, Ease::InOutSine},
                        {p * 0.5f, kOffRest + Vec3{0, 0, -6}, Ease::InOutSine},
                        {p, kOffRest}})
          .turn(HEAD,
                {{0, {0, -8, 0}, Ease::InOutSine}, {p * 0.5f, {4, 8, 0}, Ease::InOutSine}, {p, {0, -8, 0}}})
          .clip()));

  // Throws its head back with a roar, arms up, and stamps twice.
  const float panic = OrcLook::PANIC_CALLBACK;
  // Every key is a fraction of the callback time, so the clip stretches with it. The leaps peak at
  // 20 and 60 percent, and the stamps land at 40 and 80 percent, where the body dips 0.1 below its
  // standing height. The last fifth brings body and head back to neutral.
  controller->addState(ClipMaker::state(Kit::PANIC,
                                        ClipMaker(Kit::PANIC, panic, false)
                                            .turn(BODY, Kit::shake({-10, 0, 0}, {0, 16, 5}, 5, panic))
                                            .move(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                                                         {panic * 0.2f, {0, 0.55f, 0}, Ease::InQuad},
                                                         {panic * 0.4f, {0, -0.1f, 0}, Ease::OutQuad},
                                                         {panic * 0.6f, {0, 0.45f, 0}, Ease::InQuad},
                                                         {panic * 0.8f, {0, -0.1f, 0}, Ease::OutQuad},
                                                         {panic, {0, 0, 0}}})
                                            .turn(HEAD, {{0, {0, 0, 0}, Ease::OutQuad},
                                                         {panic * 0.2f, {-40, 0, 0}},
                                                         {panic * 0.8f, {-35, 0, 0}},
                                                         {panic, {0, 0, 0}}})
                                            .turn(ARM_R, Kit::shake({-150, 0, 40}, {20, 0, 10}, 4, panic))
                                            .turn(ARM_L, Kit::shake({-150, 0, -40}, {20, 0, -10}, 4, panic))
                                            .clip(),
                                        Kit::IDLE));

  // Leaves 0.15 seconds to rise into the wind-up, strikes at 0.6, holds until 1.0 and recovers by
  // 1.7.
  controller->addState(ClipMaker::state(Kit::HIT_BACK, smash(Kit::HIT_BACK, 0.6f, 1.7f).clip(), Kit::IDLE));
  // Begins wound up and strikes almost at once, at 0.05, then holds until 0.45 and recovers by
  // 1.3.
  controller->addState(ClipMaker::state(Kit::ATTACK, smash(Kit::ATTACK, 0.05f, 1.3f).clip(), Kit::IDLE));

  // Reels, then crashes onto its back; the club arm flops aside and the club falls flat beside it.
  const float d = 1.25f;
  // The body tips backward about its feet, so it is raised by 0.8, half the torso's depth of 1.6,
  // to rest on the ground instead of in it. On its back the body's +z points up and the club with
  // it; the club's own 90 degree turn lays it down along the arm. The final keys repeat the values
  // reached at 0.85, so the corpse lies still until the clip ends.
  controller->addState(ClipMaker::state(
      Kit::DIE,
      ClipMaker(Kit::DIE, d, false)
          .turn(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                       {0.3f, {12, 0, -6}, Ease::InQuad},
                       {0.85f, {-86, 0, -8}, Ease::OutBounce},
                       {d, {-86, 0, -8}}})
          .move(BODY, {{0, {0, 0, 0}},
                       {0.3f, {0, -0.15f, 0.2f}, Ease::InQuad},
                       {0.85f, {0, 0.8f, -0.4f}, Ease::OutBounce},
                       {d, {0, 0.8f, -0.4f}}})
          .turn(ARM_R, {{0, kClubRest}, {0.3f, {-60, 0, 30}}, {0.85f, {-10, 0, 80}}, {d, {-10, 0, 80}}})
          .turn(ARM_L, {{0, kOffRest}, {0.3f, {-60, 0, -30}}, {0.85f, {-10, 0, -80}}, {d, {-10, 0, -80}}})
          .turn(HEAD, {{0, {0, 0, 0}}, {0.85f, {-30, 0, 20}}, {d, {-30, 0, 20}}})
          .turn("Body/ArmR/Club",
                {{0, {0, 0, 0}}, {0.3f, {0, 0, 0}}, {0.85f, {90, 0, 0}, Ease::OutBounce}, {d, {90, 0, 0}}})
          .clip()));
  controller->setDefaultState(Kit::IDLE);
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> OrcLook::controller() {
  // Initialised on the first call and kept for the program's life, so all orcs, bosses included,
  // play the same clips.
  static const std::shared_ptr<const engine::AnimatorController> shared = buildController();
  return shared;
}

EnemyModel& OrcLook::build(GameObject& root, bool boss) {
  // A dark, dull green that stays apart from the bright green of the board.
  const Color skin = Color::hex(0x4F6B34);
  const Color leather = Color::hex(0x4E342E);
  const Color iron = Color::hex(0x5F6B73);
  const Color tusk = Color::hex(0xF3EBD3);
  GameObject& body = ModelParts::pivot(root, BODY, {0, 0, 0});
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::rounded(body, side < 0 ? "LegL" : "LegR", 0.3f, leather, {side * 0.6f, 0.6f, 0},
                        {0.85f, 1.2f, 0.9f});
    // The boots are wider than the legs and set 0.12 forward, so the toes show; boots and legs
    // both end at height 0.
    ModelParts::rounded(body, side < 0 ? "BootL" : "BootR", 0.3f, iron, {side * 0.6f, 0.2f, 0.12f},
                        {0.95f, 0.4f, 1.1f});
  }
  ModelParts::rounded(body, "Torso", 0.4f, skin, {0, 2.05f, 0}, {2.5f, 1.8f, 1.6f});
  ModelParts::part(body, "Belly", PrimitiveType::Sphere, skin, {0, 1.65f, 0.3f}, {2.1f, 1.5f, 1.5f});
  ModelParts::rounded(body, "Belt", 0.3f, leather, {0, 1.25f, 0.05f}, {2.3f, 0.35f, 1.65f});
  // Centred almost exactly on the belt's front face, which lies at z 0.875.
  ModelParts::part(body, "Buckle", PrimitiveType::Sphere, tusk, {0, 1.27f, 0.88f}, {0.42f, 0.4f, 0.2f});
  ModelParts::rounded(body, "StrapA", 0.3f, leather, {0, 2.2f, 0.05f}, {0.35f, 2.1f, 1.7f}, {0, 0, 35});
  // Only the left shoulder is armoured. The plate hangs from the body, not the arm, so it stays in
  // place while the arm swings.
  ModelParts::rounded(body, "Pauldron", 0.35f, iron, {-1.35f, 2.85f, 0}, {1.1f, 0.5f, 1.2f}, {0, 0, 18});
  // The spikes run from back to front at z -0.35, 0 and 0.35, each 0.1 nearer the neck than the
  // last, and share the plate's 18 degree tilt.
  for (int i = 0; i < 3; ++i)
    ModelParts::part(body, "PauldronSpike" + std::to_string(i + 1), PrimitiveType::Cone, Color::hex(0xCFD8DC),
                     {-1.5f + 0.1f * static_cast<float>(i), 3.25f, -0.35f + 0.35f * static_cast<float>(i)},
                     {0.22f, 0.55f, 0.22f}, {0, 0, 18});

  // Set 0.45 ahead of the body's centre, which gives the orc its hunched neck. Face parts, and a
  // boss's helmet, follow this pivot.
  GameObject& head = ModelParts::pivot(body, "Head", {0, 2.95f, 0.45f});
  ModelParts::rounded(head, "Skull", 0.4f, skin, {0, 0.45f, 0.05f}, {1.15f, 1.0f, 1.05f});
  ModelParts::rounded(head, "Jaw", 0.35f, skin, {0, 0.12f, 0.25f}, {1.3f, 0.5f, 0.9f});
  ModelParts::rounded(head, "Brow", 0.4f, ModelParts::shade(skin, -0.35f), {0, 0.72f, 0.5f},
                      {1.1f, 0.18f, 0.25f});
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::part(head, side < 0 ? "TuskL" : "TuskR", PrimitiveType::Cone, tusk,
                     {side * 0.38f, 0.45f, 0.7f}, {0.18f, 0.45f, 0.18f}, {0, 0, side * -12});
    ModelParts::glow(head, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, Color::hex(0xFF3D00),
                     {side * 0.25f, 0.58f, 0.58f}, Vec3::one() * 0.17f);
    ModelParts::part(head, side < 0 ? "EarL" : "EarR", PrimitiveType::Cone, skin,
                     {side * 0.68f, 0.55f, -0.05f}, {0.25f, 0.6f, 0.25f}, {0, 0, side * 70});
  }
  ModelParts::part(head, "Topknot", PrimitiveType::Cone, Color::hex(0x1B1B1B), {0, 1.1f, -0.15f},
                   {0.35f, 0.6f, 0.35f}, {-25, 0, 0});

  for (float side : {-1.0f, 1.0f}) {
    // Side -1 is the left arm and +1 the right. The starting angles match the first keys of the
    // idle clip.
    GameObject& arm = ModelParts::pivot(body, side < 0 ? "ArmL" : "ArmR", {side * 1.45f, 2.6f, 0},
                                        side < 0 ? kOffRest : kClubRest);
    ModelParts::part(arm, "Arm", PrimitiveType::Capsule, skin, {0, -0.8f, 0}, {0.78f, 0.75f, 0.78f});
    ModelParts::part(arm, "Bracer", PrimitiveType::Cylinder, leather, {0, -1.25f, 0}, {0.85f, 0.2f, 0.85f});
    ModelParts::part(arm, "Fist", PrimitiveType::Sphere, skin, {0, -1.65f, 0}, Vec3::one() * 0.72f);
    if (side > 0) {
      // The pivot lies at the fist's centre, so turning it swings the club about the grip.
      GameObject& club = ModelParts::pivot(arm, "Club", {0, -1.65f, 0});
      // The cylinder stands along y by default; the 90 degree turn lays it along the club's z
      // axis, as is done for the head below.
      ModelParts::part(club, "Handle", PrimitiveType::Cylinder, Color::hex(0x6D4C41), {0, 0, 0.6f},
                       {0.25f, 0.85f, 0.25f}, {90, 0, 0});
      ModelParts::part(club, "Head", PrimitiveType::Capsule, Color::hex(0x8D6E63), {0, 0, 1.9f},
                       {0.8f, 0.75f, 0.8f}, {90, 0, 0});
      // Each spike has a pivot on the club's axis, turned about that axis, and its point sits 0.5
      // out from it. The turn steps by 60 degrees while the distance along the club cycles through
      // three values: spike 5 has i = 4, so it is turned 240 degrees at z 1.95. Spikes three apart
      // share a distance and face opposite ways.
      for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60.0f;
        GameObject& ring = ModelParts::pivot(club, "Spike" + std::to_string(i + 1),
                                             {0, 0, 1.6f + 0.35f * static_cast<float>(i % 3)}, {0, 0, a});
        ModelParts::part(ring, "Point", PrimitiveType::Cone, Color::hex(0xCFD8DC), {0, 0.5f, 0},
                         {0.2f, 0.4f, 0.2f});
      }
    }
  }
  if (boss) {
    // A horned iron helmet for the warlord.
    ModelParts::part(head, "Helmet", PrimitiveType::Sphere, iron, {0, 0.75f, 0}, {1.3f, 0.85f, 1.25f});
    for (float side : {-1.0f, 1.0f}) {
      // Base and tip share this pivot, so placing or turning it moves the horn as one piece; the
      // tip's own 30 degree turn gives the bend.
      GameObject& horn =
          ModelParts::pivot(head, side < 0 ? "HornL" : "HornR", {side * 0.6f, 0.95f, 0}, {0, 0, side * 60});
      ModelParts::part(horn, "Base", PrimitiveType::Cone, tusk, {0, 0.4f, 0}, {0.4f, 0.9f, 0.4f});
      ModelParts::part(horn, "Tip", PrimitiveType::Cone, tusk, {0, 1.0f, 0.15f}, {0.22f, 0.6f, 0.22f},
                       {30, 0, 0});
    }
    // The strip is 0.06 thick and centred on the torso's front face at z 0.8, so 0.03 of it stands
    // out.
    ModelParts::rounded(body, "WarPaint", 0.3f, Color::hex(0xB71C1C), {0, 2.3f, 0.8f}, {0.3f, 1.2f, 0.06f});
  }

  namespace s = sounds;
  // The callback times are matched by position, so keep their order. The attack voice is tied to a
  // member of OrcModel, which is why the model type is named here.
  return Kit::finish<OrcModel>(root,
                               {controller(), DIE_CALLBACK, HIT_BACK_CALLBACK, PANIC_CALLBACK,
                                ATTACK_CALLBACK, s::kOrcPanic, s::kOrcDeath, 2.0f},
                               {{"VoiceAttack", s::kOrcAttack, &OrcModel::attackSoundOvr}});
}
