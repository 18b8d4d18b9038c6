/*
 * Builds a skeleton enemy out of primitive shapes and the keyframe clips that move it. The figure
 * is a tree of pivots under the model root, and the clips find those pivots by path, so the names
 * and rest poses used in both places have to agree. The states are made once and shared by
 * ordinary and boss skeletons, which differ in eye colour and added parts. At the end the figure,
 * the states, the callback times and the voices are handed to the kit's finish step together.
 */
#include "models/SkeletonLook.h"

#include <cmath>
#include <string>

#include "cast/ModelParts.h"
#include "cast/enemies/SkeletonModel.h"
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

// Paths from the model root to the pivots that the clips move. They must spell out the names and
// nesting given in build(): renaming the "Skull" pivot, for example, would leave both SKULL and
// JAW pointing at nothing.
constexpr const char* BODY = "Body";
constexpr const char* SKULL = "Body/Skull";
constexpr const char* JAW = "Body/Skull/Jaw";
constexpr const char* RIBS = "Body/Ribs";
constexpr const char* ARM_R = "Body/ArmR";
constexpr const char* ARM_L = "Body/ArmL";
constexpr const char* LEG_R = "Body/LegR";
constexpr const char* LEG_L = "Body/LegL";
// Pivot positions relative to the body. A move key holds a full local position, not an offset, so
// the death clip has to start from the same values that build() places the pivots at, or the bones
// would jump on its first frame.
constexpr Vec3 kSkullAt{0, 3.05f, 0.05f};
constexpr Vec3 kRibsAt{0, 2.3f, 0};
constexpr Vec3 kArmAtR{0.82f, 2.75f, 0};
constexpr Vec3 kArmAtL{-0.82f, 2.75f, 0};
constexpr Vec3 kLegAtR{0.35f, 1.45f, 0};
constexpr Vec3 kLegAtL{-0.35f, 1.45f, 0};
// Rest angles of the arms, used by build() and as the start and end of the swings, so that a
// strike leaves from the idle pose and returns to it.
constexpr Vec3 kSwordRest{-30, 0, 8};
constexpr Vec3 kBucklerRest{-35, 20, -10};

/// A slow wind-up and two slashes, forehand at `first`, backhand at `second`.
ClipMaker slashes(const char* name, float first, float second, float end) {
  ClipMaker c(name, end, false);
  // The wind-up takes three quarters of the time before the first blow: 0.75 of 1.0 second in the
  // hit back, 0.375 of 0.5 in the attack. The times passed in must rise, with 0 < first < second <
  // end, to keep the keys in order.
  const float windUp = first * 0.75f;
  // The sword arm goes up over the head, cuts across to yaw -45, and sweeps back to yaw 50 for the
  // backhand. The key halfway between the blows, at 1.175 seconds for 1.0 and 1.35, holds the arm
  // on the far side so that the second slash has room to swing.
  c.turn(ARM_R, {{0, kSwordRest, Ease::InOutSine},
                 {windUp, {-165, 25, 35}, Ease::InQuad},
                 {first, {-35, -45, 0}, Ease::OutQuad},
                 {first + (second - first) * 0.5f, {-70, -50, 0}, Ease::InQuad},
                 {second, {-85, 50, 0}, Ease::OutQuad},
                 {end, kSwordRest}});
  c.turn(ARM_L, {{0, kBucklerRest}, {windUp, {-70, 30, -20}}, {second, {-50, 10, -10}}, {end, kBucklerRest}});
  c.turn(BODY, {{0, {0, 0, 0}, Ease::InOutSine},
                {windUp, {-12, 20, 0}, Ease::InQuad},
                {first, {18, -18, 0}, Ease::OutQuad},
                {second, {14, 20, 0}, Ease::OutQuad},
                {end, {0, 0, 0}}});
  // The body draws back 0.3, then lunges 1.1 forward with the first blow and stays there for the
  // second, so both slashes land at about the same reach.
  c.move(BODY, {{0, {0, 0, 0}, Ease::InOutSine},
                {windUp, {0, 0.1f, -0.3f}, Ease::InQuad},
                {first, {0, -0.2f, 1.1f}, Ease::OutQuad},
                {second, {0, -0.2f, 1.2f}},
                {end, {0, 0, 0}}});
  // The jaw snaps shut on the first blow and gapes again on the second.
  c.turn(JAW,
         {{0, {0, 0, 0}}, {windUp, {28, 0, 0}}, {first, {0, 0, 0}}, {second, {28, 0, 0}}, {end, {0, 0, 0}}});
  return c;
}

std::shared_ptr<const engine::AnimatorController> buildController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Length of the idle loop in seconds. Each track ends on the value it began with, so the loop
  // has no visible seam.
  const float p = 1.0f;
  // The body and arms move once per loop at an even pace, while the skull jerks between uneven key
  // times and the jaw opens twice, at 0.08 and 0.24 seconds, then stays shut from 0.32. The fixed
  // times must stay below the loop length.
  controller->addState(ClipMaker::state(
      Kit::IDLE,
      ClipMaker(Kit::IDLE, p, true)
          .move(BODY,
                {{0, {0, 0, 0}, Ease::InOutSine}, {p * 0.5f, {0, 0.06f, 0}, Ease::InOutSine}, {p, {0, 0, 0}}})
          .turn(SKULL, {{0, {0, 0, -5}},
                        {0.15f, {0, 8, 4}},
                        {0.3f, {0, 0, -5}},
                        {0.6f, {0, -12, 3}, Ease::InOutSine},
                        {p, {0, 0, -5}}})
          .turn(JAW, {{0, {0, 0, 0}},
                      {0.08f, {18, 0, 0}},
                      {0.16f, {0, 0, 0}},
                      {0.24f, {18, 0, 0}},
                      {0.32f, {0, 0, 0}},
                      {p, {0, 0, 0}}})
          .turn(ARM_R, {{0, kSwordRest, Ease::InOutSine},
                        {p * 0.5f, kSwordRest + Vec3{-8, 0, 0}, Ease::InOutSine},
                        {p, kSwordRest}})
          .turn(ARM_L, {{0, kBucklerRest, Ease::InOutSine},
                        {p * 0.5f, kBucklerRest + Vec3{6, 0, 0}, Ease::InOutSine},
                        {p, kBucklerRest}})
          .clip()));

  // The clip lasts exactly as long as the panic before the charge. The hop scales with it, peaking
  // at 0.24 and landing at 0.48 of 0.8 seconds, but the jaw keys sit a fixed 0.1 second from
  // either end, so a panic of 0.2 seconds or less would put them out of order.
  const float panic = SkeletonLook::PANIC_CALLBACK;
  controller->addState(ClipMaker::state(
      Kit::PANIC,
      ClipMaker(Kit::PANIC, panic, false)
          .turn(BODY, Kit::shake({0, 0, 0}, {0, 38, 10}, 9, panic))
          .move(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                       {panic * 0.3f, {0, 0.7f, 0}, Ease::InQuad},
                       {panic * 0.6f, {0, 0, 0}},
                       {panic, {0, 0, 0}}})
          .turn(SKULL, Kit::shake({0, 0, 0}, {0, 0, 25}, 8, panic))
          .turn(JAW, {{0, {0, 0, 0}}, {0.1f, {35, 0, 0}}, {panic - 0.1f, {35, 0, 0}}, {panic, {0, 0, 0}}})
          .turn(ARM_R, Kit::shake({-150, 0, 30}, {30, 0, 0}, 6, panic))
          .turn(ARM_L, Kit::shake({-150, 0, -30}, {-30, 0, 0}, 6, panic))
          .clip(),
      Kit::IDLE));

  // The first blow falls at 1.0 second here and at 0.5 in the attack below, equal to
  // HIT_BACK_CALLBACK and ATTACK_CALLBACK. Change a callback and its clip together, or the hero
  // falls before or after the sword arrives.
  controller->addState(
      ClipMaker::state(Kit::HIT_BACK, slashes(Kit::HIT_BACK, 1.0f, 1.35f, 1.8f).clip(), Kit::IDLE));
  controller->addState(
      ClipMaker::state(Kit::ATTACK, slashes(Kit::ATTACK, 0.5f, 0.85f, 1.3f).clip(), Kit::IDLE));

  // Staggers, then falls apart as the bones clatter: the frame drops, the legs splay, the ribs and
  // arms tumble and the skull rolls off the heap.
  const float fall = SkeletonModel::DEAD_SOUND_EXT_DELAY;
  // The bones take 0.3 seconds to drop. The fixed keys around them mean that the sound delay has
  // to lie after the last stagger at 1.05 and before 2.0, where the heap would reach the end of
  // the clip.
  const float heap = fall + 0.3f;
  // Shorter than DIE_CALLBACK, which leaves the heap lying still for 0.2 seconds before the enemy
  // is removed.
  const float d = 2.3f;
  // The body pivot sinks by 1.3 and carries its children down, so their heap positions are given
  // 1.3 too high: the skull at 1.35 ends only 0.05 above the root. The legs need no move of their
  // own, as their hips come down from 1.45 to 0.15 and the turn of -88 lays them flat. After the
  // drop only the skull keeps moving, out from 0.9 to 1.3. Unlike the strikes and the panic, this
  // state names no state to go back to.
  controller->addState(ClipMaker::state(
      Kit::DIE,
      ClipMaker(Kit::DIE, d, false)
          .turn(BODY, {{0, {0, 0, 0}, Ease::InOutSine},
                       {0.3f, {-10, 0, 8}},
                       {0.7f, {6, 0, -10}, Ease::InOutSine},
                       {1.05f, {-6, 0, 12}},
                       {fall, {4, 0, -6}},
                       {heap, {0, 0, 0}},
                       {d, {0, 0, 0}}})
          .move(BODY, {{0, {0, 0, 0}},
                       {fall, {0, -0.2f, 0}, Ease::InQuad},
                       {heap, {0, -1.3f, 0}, Ease::OutBounce},
                       {d, {0, -1.3f, 0}}})
          .move(SKULL, {{0, kSkullAt},
                        {fall, kSkullAt, Ease::InQuad},
                        {heap, {0.9f, 1.35f, 0.9f}, Ease::OutBounce},
                        {d, {1.3f, 1.35f, 1.3f}}})
          .turn(SKULL,
                {{0, {0, 0, 0}}, {fall, {10, 0, 15}, Ease::InQuad}, {heap, {50, 0, 80}}, {d, {60, 30, 95}}})
          .move(RIBS, {{0, kRibsAt},
                       {fall, kRibsAt, Ease::InQuad},
                       {heap, {0, 1.55f, -0.3f}, Ease::OutBounce},
                       {d, {0, 1.55f, -0.3f}}})
          .turn(RIBS,
                {{0, {0, 0, 0}}, {fall, {0, 0, 0}, Ease::InQuad}, {heap, {-75, 10, 0}}, {d, {-75, 10, 0}}})
          .move(ARM_R, {{0, kArmAtR},
                        {fall, kArmAtR, Ease::InQuad},
                        {heap, {1.2f, 1.4f, 0.3f}, Ease::OutBounce},
                        {d, {1.2f, 1.4f, 0.3f}}})
          .turn(
              ARM_R,
              {{0, kSwordRest}, {fall, {-60, 0, 40}, Ease::InQuad}, {heap, {-90, 0, 85}}, {d, {-90, 0, 85}}})
          .move(ARM_L, {{0, kArmAtL},
                        {fall, kArmAtL, Ease::InQuad},
                        {heap, {-1.2f, 1.4f, -0.2f}, Ease::OutBounce},
                        {d, {-1.2f, 1.4f, -0.2f}}})
          .turn(ARM_L, {{0, kBucklerRest},
                        {fall, {-60, 0, -40}, Ease::InQuad},
                        {heap, {-90, 0, -85}},
                        {d, {-90, 0, -85}}})
          .turn("Body/ArmR/Sword",
                {{0, {0, 0, 0}}, {fall, {0, 0, 0}, Ease::InQuad}, {heap, {95, 0, 0}}, {d, {95, 0, 0}}})
          .turn(LEG_R,
                {{0, {0, 0, 0}}, {fall, {-10, 0, 0}, Ease::InQuad}, {heap, {-88, 0, 25}}, {d, {-88, 0, 25}}})
          .turn(
              LEG_L,
              {{0, {0, 0, 0}}, {fall, {-10, 0, 0}, Ease::InQuad}, {heap, {-88, 0, -25}}, {d, {-88, 0, -25}}})
          .clip()));
  controller->setDefaultState(Kit::IDLE);
  return controller;
}

// Adds an upright capsule centred at `at`. The length is halved because a capsule of scale 1 is
// two units tall, so a spine of length 1.0 gets a y scale of 0.5.
void bone(GameObject& parent, const std::string& name, Color color, Vec3 at, float length, float thickness) {
  ModelParts::part(parent, name, PrimitiveType::Capsule, color, at, {thickness, length * 0.5f, thickness});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> SkeletonLook::controller() {
  // Built on the first call; later calls return the same object. It is const because every
  // skeleton plays from it, so a change for one would show in all.
  static const std::shared_ptr<const engine::AnimatorController> shared = buildController();
  return shared;
}

EnemyModel& SkeletonLook::build(GameObject& root, bool boss) {
  const Color ivory = Color::hex(0xF1EBD8);
  const Color hollow = Color::hex(0x231F20);
  const Color eyes = boss ? Color::hex(0xFF1744) : Color::hex(0x40C4FF);
  // The body pivot sits at the root's origin, which is why the clips can use zero as its rest
  // position and angle.
  GameObject& body = ModelParts::pivot(root, BODY, {0, 0, 0});
  ModelParts::rounded(body, "Pelvis", 0.4f, ivory, {0, 1.55f, 0}, {1.0f, 0.38f, 0.6f});
  bone(body, "Spine", ivory, {0, 2.0f, -0.1f}, 1.0f, 0.24f);
  for (float side : {-1.0f, 1.0f}) {
    // The pivot is at the hip and the bones hang below it, so turning the pivot swings the whole
    // leg. The foot's centre lies at 1.45 - 1.38 = 0.07, half its height of 0.14, which puts the
    // sole at ground level.
    GameObject& leg = ModelParts::pivot(body, side < 0 ? "LegL" : "LegR", side < 0 ? kLegAtL : kLegAtR);
    bone(leg, "Thigh", ivory, {0, -0.4f, 0}, 0.8f, 0.24f);
    ModelParts::part(leg, "Knee", PrimitiveType::Sphere, ivory, {0, -0.8f, 0}, Vec3::one() * 0.3f);
    bone(leg, "Shin", ivory, {0, -1.12f, 0}, 0.65f, 0.2f);
    ModelParts::rounded(leg, "Foot", 0.3f, ivory, {0, -1.38f, 0.15f}, {0.32f, 0.14f, 0.62f});
  }
  GameObject& ribs = ModelParts::pivot(body, "Ribs", kRibsAt);
  // Rib widths from top to bottom; the loop reads one for each rib, so its limit must match the
  // number of entries. The ribs step down by 0.25, from 0.45 to -0.3 about the pivot.
  const float widths[] = {1.35f, 1.25f, 1.05f, 0.85f};
  for (int i = 0; i < 4; ++i)
    ModelParts::rounded(ribs, "Rib" + std::to_string(i + 1), 0.45f, ivory,
                        {0, 0.45f - 0.25f * static_cast<float>(i), 0}, {widths[i], 0.11f, 0.8f});
  ModelParts::rounded(ribs, "Sternum", 0.4f, ivory, {0, 0.1f, 0.4f}, {0.2f, 0.85f, 0.12f});
  ModelParts::rounded(ribs, "Collarbone", 0.45f, ivory, {0, 0.62f, 0}, {1.6f, 0.13f, 0.3f});

  GameObject& skull = ModelParts::pivot(body, "Skull", kSkullAt);
  ModelParts::part(skull, "Cranium", PrimitiveType::Sphere, ivory, {0, 0.5f, 0}, {1.15f, 1.1f, 1.2f});
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::part(skull, side < 0 ? "SocketL" : "SocketR", PrimitiveType::Sphere, hollow,
                     {side * 0.25f, 0.48f, 0.48f}, {0.36f, 0.4f, 0.3f});
    // The eye's centre is 0.12 further forward than the socket's, so the glow shows in front of
    // the dark hollow instead of being buried in it.
    ModelParts::glow(skull, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, eyes,
                     {side * 0.24f, 0.48f, 0.6f}, Vec3::one() * 0.13f);
  }
  ModelParts::part(skull, "Nose", PrimitiveType::Cone, hollow, {0, 0.25f, 0.6f}, {0.14f, 0.16f, 0.08f},
                   {180, 0, 0});
  // The hinge is at the back of the skull and the jawbone and teeth lie in front of it, so a turn
  // about x opens the mouth. As a child of the skull, the jaw rolls away with it in death.
  GameObject& jaw = ModelParts::pivot(skull, "Jaw", {0, 0.1f, -0.1f});
  ModelParts::rounded(jaw, "Jawbone", 0.4f, ivory, {0, -0.05f, 0.35f}, {0.8f, 0.28f, 0.6f});
  ModelParts::rounded(jaw, "Teeth", 0.3f, Color::hex(0xFFFFFF), {0, 0.1f, 0.55f}, {0.6f, 0.1f, 0.15f});

  for (float side : {-1.0f, 1.0f}) {
    GameObject& arm = ModelParts::pivot(body, side < 0 ? "ArmL" : "ArmR", side < 0 ? kArmAtL : kArmAtR,
                                        side < 0 ? kBucklerRest : kSwordRest);
    ModelParts::part(arm, "Shoulder", PrimitiveType::Sphere, ivory, {0, 0, 0}, Vec3::one() * 0.32f);
    bone(arm, "UpperArm", ivory, {0, -0.42f, 0}, 0.75f, 0.2f);
    ModelParts::part(arm, "Elbow", PrimitiveType::Sphere, ivory, {0, -0.82f, 0}, Vec3::one() * 0.24f);
    bone(arm, "Forearm", ivory, {0, -1.15f, 0}, 0.6f, 0.18f);
    ModelParts::part(arm, "Hand", PrimitiveType::Sphere, ivory, {0, -1.5f, 0}, Vec3::one() * 0.3f);
    if (side > 0) {
      // The sword has its own pivot in the hand because the death clip turns it by the path
      // "Body/ArmR/Sword". The blade runs along z, so the grip and the tip, which are upright
      // shapes, are turned by 90 degrees.
      GameObject& sword = ModelParts::pivot(arm, "Sword", {0, -1.5f, 0});
      ModelParts::part(sword, "Grip", PrimitiveType::Cylinder, Color::hex(0x4E342E), {0, 0, 0},
                       {0.15f, 0.22f, 0.15f}, {90, 0, 0});
      ModelParts::rounded(sword, "Guard", 0.3f, Color::hex(0x6D5D4B), {0, 0, 0.28f}, {0.7f, 0.12f, 0.14f});
      ModelParts::part(sword, "Blade", PrimitiveType::Box, Color::hex(0xA3A9A0), {0, 0, 1.35f},
                       {0.3f, 0.07f, 2.0f});
      // Nothing is cut out of the blade: this is a rust-coloured box over its edge, a little
      // thicker than the blade (0.09 against 0.07) so that it shows on both faces.
      ModelParts::part(sword, "Notch", PrimitiveType::Box, Color::hex(0x8D5B3A), {0.13f, 0, 1.6f},
                       {0.1f, 0.09f, 0.3f});
      ModelParts::part(sword, "Tip", PrimitiveType::Cone, Color::hex(0xA3A9A0), {0, 0, 2.5f},
                       {0.3f, 0.35f, 0.07f}, {90, 0, 0});
    } else {
      GameObject& buckler = ModelParts::pivot(arm, "Buckler", {0, -1.2f, 0.28f});
      ModelParts::part(buckler, "Board", PrimitiveType::Cylinder, Color::hex(0x6D4C41), {0, 0, 0},
                       {1.05f, 0.08f, 1.05f}, {90, 0, 0});
      ModelParts::part(buckler, "Boss", PrimitiveType::Sphere, Color::hex(0x78909C), {0, 0, 0.06f},
                       {0.35f, 0.35f, 0.2f});
    }
  }
  if (boss) {
    const Color iron = Color::hex(0x37474F);
    ModelParts::part(skull, "CrownBand", PrimitiveType::Cylinder, iron, {0, 0.85f, 0}, {1.2f, 0.18f, 1.2f});
    // Six spikes, 60 degrees apart, on a ring of radius 0.52. They are fastened to the skull, so
    // they follow its twitches and its fall.
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * 60.0f * engine::kDeg2Rad;
      ModelParts::part(skull, "CrownSpike" + std::to_string(i + 1), PrimitiveType::Cone, iron,
                       {0.52f * std::sin(a), 1.2f, 0.52f * std::cos(a)}, {0.22f, 0.6f, 0.22f});
    }
    // The pivot is at the shoulders, with the cloth's centre half its length below, so the cape
    // hangs from its top edge. No clip names it; it moves only with the body.
    GameObject& cape = ModelParts::pivot(body, "Cape", {0, 2.95f, -0.45f}, {10, 0, 0});
    ModelParts::rounded(cape, "Cloth", 0.2f, Color::hex(0x8E1B1B), {0, -1.1f, 0}, {1.7f, 2.2f, 0.1f});
  }

  namespace s = sounds;
  // The four callback times are plain floats in a row, so the compiler would not notice two of
  // them swapped. Each voice is paired with the SkeletonModel member it belongs to; the collapse
  // goes with deadSoundExt, whose delay also starts the fall in the death clip.
  return Kit::finish<SkeletonModel>(root,
                                    {controller(), DIE_CALLBACK, HIT_BACK_CALLBACK, PANIC_CALLBACK,
                                     ATTACK_CALLBACK, s::kSkeletonPanic, s::kSkeletonDeath, 1.3f},
                                    {{"VoiceAttack1", s::kSkeletonAttack, &SkeletonModel::attack1SoundOvr},
                                     {"VoiceAttack2", s::kSkeletonAttack2, &SkeletonModel::attack2SoundOvr},
                                     {"VoiceCollapse", s::kSkeletonCollapse, &SkeletonModel::deadSoundExt}});
}
