/*
 * Models the ghost out of primitive shapes and keys its animation in code. build() hangs the parts
 * from a Body pivot, then Kit::finish() adds the animator, the GhostModel, its attack voice and
 * the shadow. The animator plays the controller that buildController() makes once, whose clips
 * reach the parts by path, so the pivot names in build() must match the paths below. Clip times
 * also follow the callback constants of GhostLook, so change the two together.
 */
#include "models/GhostLook.h"

#include <string>

#include "cast/ModelParts.h"
#include "cast/enemies/GhostModel.h"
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

constexpr const char* BODY = "Body";
constexpr const char* ARM_R = "Body/ArmR";
constexpr const char* ARM_L = "Body/ArmL";
// Height of the body at rest. Position keys give the whole local position, so each one for the
// body is written as an offset from this.
constexpr Vec3 kHover{0, 1.15f, 0};
constexpr Vec3 kArmRestR{0, 0, 25};
constexpr Vec3 kArmRestL{0, 0, -25};

/// Three swipes at `hits`, swooping in toward the foe.
ClipMaker swipes(const char* name, const std::vector<float>& hits, float end) {
  // `hits` must hold at least one time, in rising order, since front() has no meaning on an empty
  // list.
  const float first = hits.front();
  const float rise = first * 0.6f;
  ClipMaker c(name, end, false);
  Keys body{{0, kHover, Ease::OutQuad}};
  // Rears up and back only when there is time for it: a first hit at 0.7 gives a rise at 0.42,
  // while one at 0.15 gives 0.09 and the body goes straight into the swipe.
  if (rise > 0.1f) body.push_back({rise, kHover + Vec3{0, 0.6f, -0.4f}, Ease::InQuad});
  for (size_t i = 0; i < hits.size(); ++i)
    body.push_back({hits[i], kHover + Vec3{0, 0.05f, 1.6f + 0.1f * static_cast<float>(i)}, Ease::InOutSine});
  body.push_back({end, kHover});
  c.move(BODY, body);
  Keys lean{{0, {0, 0, 0}, Ease::OutQuad}};
  if (rise > 0.1f) lean.push_back({rise, {-15, 0, 0}, Ease::InQuad});
  for (size_t i = 0; i < hits.size(); ++i)
    lean.push_back({hits[i], {22, i % 2 == 0 ? 12.0f : -12.0f, 0}, Ease::InOutSine});
  lean.push_back({end, {0, 0, 0}});
  c.turn(BODY, lean);
  std::vector<float> right, left;
  // Even hits go to the right arm and odd ones to the left, matching the side the body twists to:
  // of 0.7, 1.22 and 1.74 the left arm gets only 1.22.
  for (size_t i = 0; i < hits.size(); ++i) (i % 2 == 0 ? right : left).push_back(hits[i]);
  c.turn(ARM_R, Kit::strikes(right, kArmRestR, {25, 0, 115}, {-95, -35, 10}, 0.3f, end));
  // A single hit leaves nothing for the left arm, which then gets no track.
  if (!left.empty()) c.turn(ARM_L, Kit::strikes(left, kArmRestL, {25, 0, -115}, {-95, 35, -10}, 0.3f, end));
  return c;
}

std::shared_ptr<const engine::AnimatorController> buildController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Period of the idle loop. Each track ends on the pose it began with, so the loop has no jump;
  // the left arm reaches its rest pose at half the period, when the right arm is farthest from its
  // own.
  const float p = 1.6f;
  controller->addState(ClipMaker::state(
      Kit::IDLE,
      ClipMaker(Kit::IDLE, p, true)
          .move(BODY, {{0, kHover - Vec3{0, 0.25f, 0}, Ease::InOutSine},
                       {p * 0.5f, kHover + Vec3{0, 0.25f, 0}, Ease::InOutSine},
                       {p, kHover - Vec3{0, 0.25f, 0}}})
          .turn(BODY,
                {{0, {0, 0, 4}, Ease::InOutSine}, {p * 0.5f, {0, 0, -4}, Ease::InOutSine}, {p, {0, 0, 4}}})
          .turn(ARM_R,
                {{0, kArmRestR, Ease::InOutSine}, {p * 0.5f, {-10, 0, 45}, Ease::InOutSine}, {p, kArmRestR}})
          .turn(ARM_L, {{0, {-10, 0, -45}, Ease::InOutSine},
                        {p * 0.5f, kArmRestL, Ease::InOutSine},
                        {p, {-10, 0, -45}}})
          .clip()));

  // The clip lasts exactly as long as the panic callback delay. It ends 0.3 above the hover
  // height, and the cross-fade to Idle takes up the difference.
  const float panic = GhostLook::PANIC_CALLBACK;
  controller->addState(
      ClipMaker::state(Kit::PANIC,
                       ClipMaker(Kit::PANIC, panic, false)
                           .turn(BODY, Kit::shake({0, 0, 0}, {0, 32, 8}, 7, panic))
                           .move(BODY, {{0, kHover, Ease::OutQuad},
                                        {panic * 0.4f, kHover + Vec3{0, 1.4f, 0}, Ease::InOutSine},
                                        {panic, kHover + Vec3{0, 0.3f, 0}}})
                           .turn(ARM_R, Kit::shake({-20, 0, 140}, {0, 0, 25}, 6, panic))
                           .turn(ARM_L, Kit::shake({-20, 0, -140}, {0, 0, 25}, 6, panic))
                           .clip(),
                       Kit::IDLE));

  // The first time must equal HIT_BACK_CALLBACK, or the blow and the swipe drift apart. The swipes
  // fall at 0.7, 1.22 and 1.74, leaving 0.36 s to return to rest.
  controller->addState(ClipMaker::state(
      Kit::HIT_BACK, swipes(Kit::HIT_BACK, Kit::times(0.7f, {0.52f, 0.52f}), 2.1f).clip(), Kit::IDLE));
  // The same swipes with the first at 0.15, equal to ATTACK_CALLBACK, so they fall at 0.15, 0.67
  // and 1.19.
  controller->addState(ClipMaker::state(
      Kit::ATTACK, swipes(Kit::ATTACK, Kit::times(0.15f, {0.52f, 0.52f}), 1.55f).clip(), Kit::IDLE));

  // Spins away upward and shrinks into nothing.
  const float d = GhostLook::DIE_CALLBACK - 0.1f;
  // turn() takes the short way between keys, so two full turns are cut into eight steps of 90
  // degrees; a single step from 0 to 720 would show no turning.
  Keys spin;
  for (int i = 0; i <= 8; ++i)
    spin.push_back({d * static_cast<float>(i) / 8, {0, 90.0f * static_cast<float>(i), 0}});
  // Names no next state, so nothing brings the ghost back to Idle. The clip ends 0.1 s before
  // DIE_CALLBACK, with the body already shrunk to a fiftieth of its size.
  controller->addState(ClipMaker::state(
      Kit::DIE, ClipMaker(Kit::DIE, d, false)
                    .turn(BODY, spin)
                    .move(BODY, {{0, kHover, Ease::InQuad}, {d, kHover + Vec3{0, 3.5f, 0}}})
                    .scale(BODY, {{0, Vec3::one(), Ease::OutQuad},
                                  {d * 0.2f, {1.2f, 0.8f, 1.2f}, Ease::InQuad},
                                  {d, Vec3::one() * 0.02f}})
                    .turn(ARM_R, {{0, kArmRestR}, {d * 0.3f, {0, 0, 160}}, {d, {0, 0, 160}}})
                    .turn(ARM_L, {{0, kArmRestL}, {d * 0.3f, {0, 0, -160}}, {d, {0, 0, -160}}})
                    .clip()));
  controller->setDefaultState(Kit::IDLE);
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> GhostLook::controller() {
  // Built on the first call and kept for the rest of the program, so the ghosts share one
  // controller.
  static const std::shared_ptr<const engine::AnimatorController> shared = buildController();
  return shared;
}

EnemyModel& GhostLook::build(GameObject& root, bool boss) {
  // A cold, pale blue, apart from the ivory of bones and the beige of wrappings.
  const Color sheet = boss ? Color::hex(0xB9A8FF, 0.85f) : Color::hex(0xA6DCFF, 0.82f);
  const Color hollow = Color::hex(0x17203A);
  GameObject& body = ModelParts::pivot(root, BODY, kHover);
  // A tall hood of sheet tapering to a wisp below, the face high on its front so that the board
  // camera above sees it.
  ModelParts::part(body, "Shroud", PrimitiveType::Sphere, sheet, {0, 1.9f, 0}, {2.45f, 2.9f, 2.3f});
  ModelParts::part(body, "Tail", PrimitiveType::Cone, sheet, {0, 0.25f, -0.15f}, {2.3f, 2.1f, 2.15f},
                   {186, 0, 0});
  for (int i = 0; i < 3; ++i) {
    // Gives x of -0.75, 0 and 0.75 and tilts of 15, 0 and -15 degrees, so the outer wisps mirror
    // each other.
    const float x = (static_cast<float>(i) - 1) * 0.75f;
    ModelParts::part(body, "Wisp" + std::to_string(i + 1), PrimitiveType::Cone, sheet,
                     {x, -0.7f, -0.1f + (i == 1 ? -0.25f : 0)}, {0.7f, 1.0f, 0.7f}, {180, 0, -x * 20});
  }
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::part(body, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, hollow,
                     {side * 0.45f, 2.5f, 0.92f}, {0.55f, 0.75f, 0.4f}, {-25, 0, side * -12});
    ModelParts::glow(body, side < 0 ? "GleamL" : "GleamR", PrimitiveType::Sphere,
                     boss ? Color::hex(0xFF1744) : Color::hex(0x8FE3FF), {side * 0.42f, 2.58f, 1.08f},
                     Vec3::one() * 0.2f);
  }
  ModelParts::part(body, "Mouth", PrimitiveType::Sphere, hollow, {0, 1.8f, 1.1f}, {0.6f, 0.75f, 0.35f},
                   {-15, 0, 0});
  for (float side : {-1.0f, 1.0f}) {
    // The pivot is the shoulder: wisp and claw hang below it, so turning the pivot swings the
    // whole arm. The names complete the paths ARM_L and ARM_R, and the rest angles are those the
    // clips return to.
    GameObject& arm = ModelParts::pivot(body, side < 0 ? "ArmL" : "ArmR", {side * 1.15f, 1.5f, 0.15f},
                                        side < 0 ? kArmRestL : kArmRestR);
    ModelParts::part(arm, "Wisp", PrimitiveType::Capsule, sheet, {0, -0.7f, 0}, {0.6f, 0.75f, 0.6f});
    ModelParts::part(arm, "Claw", PrimitiveType::Cone, sheet, {0, -1.55f, 0}, {0.5f, 0.6f, 0.5f},
                     {180, 0, 0});
    if (boss)
      ModelParts::part(arm, "Shackle", PrimitiveType::Cylinder, Color::hex(0x546E7A), {0, -1.1f, 0},
                       {0.75f, 0.12f, 0.75f});
  }
  if (boss) {
    for (int i = 0; i < 5; ++i) {
      // Five spikes 72 degrees apart close the circle. Each pivot stands on the body's axis and
      // only its point is set 0.75 outward, so turning the pivot carries the point around the
      // crown.
      const float a = static_cast<float>(i) * 72.0f;
      GameObject& spike = ModelParts::pivot(body, "Spike" + std::to_string(i + 1), {0, 3.1f, 0}, {0, a, 0});
      ModelParts::part(spike, "Point", PrimitiveType::Cone, Color::hex(0x311B92), {0, 0.35f, 0.75f},
                       {0.35f, 0.9f, 0.35f}, {18, 0, 0});
    }
  }

  namespace s = sounds;
  // The braces fill Kit::Finish by position. Its four delays are all floats, so two in the wrong
  // order would still compile.
  return Kit::finish<GhostModel>(root,
                                 {controller(), DIE_CALLBACK, HIT_BACK_CALLBACK, PANIC_CALLBACK,
                                  ATTACK_CALLBACK, s::kGhostPanic, s::kGhostDeath, 1.6f},
                                 {{"VoiceAttack", s::kGhostAttack, &GhostModel::attackSoundOvr}});
}
