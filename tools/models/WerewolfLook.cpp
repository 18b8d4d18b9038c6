/*
 * Builds a werewolf enemy out of primitive shapes and the keyframe clips that move it. The head,
 * jaw, arms and tail are pivots under one body pivot, and the clips reach them by path, so names
 * and rest angles must agree between the two halves. The hit back and the attack come from one
 * helper that spreads a list of strike times over both arms. The states are made once and shared
 * by ordinary and boss werewolves, and the kit's finish step joins them with the figure, the
 * callback times and the voices.
 */
#include "models/WerewolfLook.h"

#include <string>
#include <vector>

#include "cast/ModelParts.h"
#include "cast/enemies/WerewolfModel.h"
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

// Paths from the model root to the moving pivots; they must match the names and nesting in
// build(). The legs have no path, because their parts sit directly on the body and move only with
// it.
constexpr const char* BODY = "Body";
constexpr const char* HEAD = "Body/Head";
constexpr const char* JAW = "Body/Head/Jaw";
constexpr const char* ARM_R = "Body/ArmR";
constexpr const char* ARM_L = "Body/ArmL";
constexpr const char* TAIL = "Body/Tail";
// Rest angles shared by build() and the clips. The left arm mirrors the right: x stays the same,
// while y and z change sign. The strike poses in rake() follow the same rule.
constexpr Vec3 kArmRestR{-18, 0, 6};
constexpr Vec3 kArmRestL{-18, 0, -6};
constexpr Vec3 kTailRest{-78, 0, 0};

/// A flurry of claw strikes at `hits`, the arms taking turns, lunging in on the first.
ClipMaker rake(const char* name, const std::vector<float>& hits, float end) {
  // The times in `hits` must rise, stay below `end` and lie more than 0.12 seconds apart, or the
  // keys pushed below would be out of order. With an empty list the body and jaw simply stay at
  // rest.
  ClipMaker c(name, end, false);
  std::vector<float> right, left;
  // Hits with an even index go to the right arm and those with an odd index to the left, so of
  // four hits the right arm gets the first and third.
  for (size_t i = 0; i < hits.size(); ++i) (i % 2 == 0 ? right : left).push_back(hits[i]);
  c.turn(ARM_R, Kit::strikes(right, kArmRestR, {-150, 20, 65}, {-55, -45, -5}, 0.28f, end));
  c.turn(ARM_L, Kit::strikes(left, kArmRestL, {-150, -20, -65}, {-55, 45, 5}, 0.28f, end));
  Keys step{{0, {0, 0, 0}, Ease::OutQuad}};
  Keys lean{{0, {0, 0, 0}, Ease::OutQuad}};
  Keys jaw{{0, {0, 0, 0}}};
  for (size_t i = 0; i < hits.size(); ++i) {
    const float h = hits[i];
    // Each hit repeats the same forward position, so the body lunges 1.4 on the first, holds its
    // ground through the rest and steps back only after the last.
    step.push_back({h, {0, -0.1f, 1.4f}, Ease::InOutSine});
    // The lean uses the same even and odd test as the arms, so the twist changes side with the
    // striking arm.
    lean.push_back({h, {14, i % 2 == 0 ? -14.0f : 14.0f, 0}, Ease::InOutSine});
    // The jaw opens 0.12 seconds before a hit and snaps shut on it. A hit at 0.12 or earlier gets
    // no opening key, since that key would fall on or before the one at 0; a hit at 0.15 still
    // gets its key, at 0.03.
    if (h > 0.12f) jaw.push_back({h - 0.12f, {35, 0, 0}, Ease::InQuad});
    jaw.push_back({h, {0, 0, 0}, Ease::OutQuad});
  }
  step.push_back({end, {0, 0, 0}});
  lean.push_back({end, {0, 0, 0}});
  jaw.push_back({end, {0, 0, 0}});
  c.move(BODY, step);
  c.turn(BODY, lean);
  c.turn(JAW, jaw);
  return c;
}

std::shared_ptr<const engine::AnimatorController> buildController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Length of the idle loop in seconds; the other idle keys are fractions of it, so this one
  // number changes the pace. The jaw pants twice in each loop, open at 0.325 and 0.975. The arms
  // run half a loop apart: the right starts at rest while the left starts at the far end of its
  // swing.
  const float p = 1.3f;
  controller->addState(ClipMaker::state(
      Kit::IDLE,
      ClipMaker(Kit::IDLE, p, true)
          .move(BODY,
                {{0, {0, 0, 0}, Ease::InOutSine}, {p * 0.5f, {0, 0.09f, 0}, Ease::InOutSine}, {p, {0, 0, 0}}})
          .turn(
              HEAD,
              {{0, {0, -14, 0}, Ease::InOutSine}, {p * 0.5f, {-6, 14, 0}, Ease::InOutSine}, {p, {0, -14, 0}}})
          .turn(JAW, {{0, {0, 0, 0}},
                      {p * 0.25f, {14, 0, 0}},
                      {p * 0.5f, {0, 0, 0}},
                      {p * 0.75f, {14, 0, 0}},
                      {p, {0, 0, 0}}})
          .turn(TAIL, {{0, kTailRest + Vec3{0, -22, 0}, Ease::InOutSine},
                       {p * 0.5f, kTailRest + Vec3{0, 22, 0}, Ease::InOutSine},
                       {p, kTailRest + Vec3{0, -22, 0}}})
          .turn(ARM_R, {{0, kArmRestR, Ease::InOutSine},
                        {p * 0.5f, kArmRestR + Vec3{-8, 0, 0}, Ease::InOutSine},
                        {p, kArmRestR}})
          .turn(ARM_L, {{0, kArmRestL + Vec3{-8, 0, 0}, Ease::InOutSine},
                        {p * 0.5f, kArmRestL, Ease::InOutSine},
                        {p, kArmRestL + Vec3{-8, 0, 0}}})
          .clip()));

  // Rears up with its arms thrown wide and shakes its head.
  const float panic = WerewolfLook::PANIC_CALLBACK;
  // The clip is as long as the panic before the charge. Most keys are fractions of that time, but
  // the jaw opens at 0.12 and starts to close 0.1 before the end, so the panic has to last longer
  // than 0.22 seconds. The tail shakes about -20 in place of its rest angle of -78, which lifts it
  // almost upright.
  controller->addState(ClipMaker::state(
      Kit::PANIC,
      ClipMaker(Kit::PANIC, panic, false)
          .turn(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                       {panic * 0.3f, {-24, 0, 0}},
                       {panic * 0.75f, {-20, 0, 0}, Ease::InOutSine},
                       {panic, {0, 0, 0}}})
          .move(BODY, {{0, {0, 0, 0}, Ease::OutQuad}, {panic * 0.3f, {0, 0.3f, -0.3f}}, {panic, {0, 0, 0}}})
          .turn(HEAD, Kit::shake({-30, 0, 0}, {0, 30, 12}, 6, panic))
          .turn(JAW, {{0, {0, 0, 0}}, {0.12f, {38, 0, 0}}, {panic - 0.1f, {38, 0, 0}}, {panic, {0, 0, 0}}})
          .turn(ARM_R, Kit::shake({-130, 0, 70}, {0, 0, 20}, 5, panic))
          .turn(ARM_L, Kit::shake({-130, 0, -70}, {0, 0, 20}, 5, panic))
          .turn(TAIL, Kit::shake({-20, 0, 0}, {0, 40, 0}, 8, panic))
          .clip(),
      Kit::IDLE));

  // Both flurries use the same list of 0.5, 0.48 and 0.45. Their starts, 0.65 and 0.15, and their
  // ends, 2.45 and 1.95, both differ by half a second, so the attack is the hit back with a
  // shorter lead-in. Moving a start without its end changes the time left to recover.
  controller->addState(ClipMaker::state(
      Kit::HIT_BACK, rake(Kit::HIT_BACK, Kit::times(0.65f, {0.5f, 0.48f, 0.45f}), 2.45f).clip(), Kit::IDLE));
  controller->addState(ClipMaker::state(
      Kit::ATTACK, rake(Kit::ATTACK, Kit::times(0.15f, {0.5f, 0.48f, 0.45f}), 1.95f).clip(), Kit::IDLE));

  // Topples onto its side, then lifts its head for a last howl with the second death sound.
  const float howl = WerewolfModel::DEAD_SOUND_EXT_DELAY;
  // Length of the death clip. The sound delay must lie between the landing at 0.85 and 2.2,
  // because the head is up 0.4 seconds after it and begins to sink at 2.6.
  const float d = 3.4f;
  // The body turns about its origin at the feet, so a roll of 82 degrees throws the chest, 2.35
  // up, about 2.3 to the left; the sideways move of 0.9 brings the figure part of the way back.
  // The rise of 0.9 keeps the lower half of the wide chest from sinking into the ground. The jaw
  // is fully open 0.1 seconds before the head reaches its highest, and both go slack by 3.0.
  controller->addState(ClipMaker::state(
      Kit::DIE, ClipMaker(Kit::DIE, d, false)
                    .turn(BODY, {{0, {0, 0, 0}, Ease::OutQuad},
                                 {0.25f, {-12, 0, -6}, Ease::InQuad},
                                 {0.85f, {-10, 0, 82}, Ease::OutBounce},
                                 {d, {-10, 0, 82}}})
                    .move(BODY, {{0, {0, 0, 0}},
                                 {0.25f, {0, 0.2f, 0}, Ease::InQuad},
                                 {0.85f, {0.9f, 0.9f, 0}, Ease::OutBounce},
                                 {d, {0.9f, 0.9f, 0}}})
                    .turn(HEAD, {{0, {0, 0, 0}},
                                 {0.85f, {20, 0, 0}},
                                 {howl, {20, 0, 0}, Ease::InOutSine},
                                 {howl + 0.4f, {-55, 0, -20}},
                                 {2.6f, {-50, 0, -20}, Ease::InQuad},
                                 {3.0f, {25, 0, 0}},
                                 {d, {25, 0, 0}}})
                    .turn(JAW, {{0, {0, 0, 0}},
                                {howl, {0, 0, 0}},
                                {howl + 0.3f, {40, 0, 0}},
                                {2.6f, {36, 0, 0}},
                                {3.0f, {5, 0, 0}},
                                {d, {5, 0, 0}}})
                    // Lying on its left side: both arms flop down toward the ground beside it.
                    .turn(ARM_R, {{0, kArmRestR}, {0.85f, {-45, 0, -75}}, {d, {-45, 0, -75}}})
                    .turn(ARM_L, {{0, kArmRestL}, {0.85f, {-60, 0, -20}}, {d, {-60, 0, -20}}})
                    .turn(TAIL, {{0, kTailRest}, {0.85f, {-80, 0, 0}}, {d, {-80, 0, 0}}})
                    .clip()));
  controller->setDefaultState(Kit::IDLE);
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> WerewolfLook::controller() {
  // Built on the first call and shared by every werewolf after that, which is why it is const.
  static const std::shared_ptr<const engine::AnimatorController> shared = buildController();
  return shared;
}

EnemyModel& WerewolfLook::build(GameObject& root, bool boss) {
  const Color fur = Color::hex(0x6A6470);
  const Color pale = Color::hex(0xCFC6BD);
  const Color claw = Color::hex(0xF5F0E6);
  const Color eyes = boss ? Color::hex(0xFF1744) : Color::hex(0xFFEA00);
  GameObject& body = ModelParts::pivot(root, BODY, {0, 0, 0});
  // Haunches low and back, the chest high and thrust forward: a hunched, ready-to-spring beast.
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::part(body, side < 0 ? "ThighL" : "ThighR", PrimitiveType::Sphere, fur,
                     {side * 0.6f, 1.15f, -0.35f}, {0.85f, 1.15f, 1.0f});
    ModelParts::part(body, side < 0 ? "ShinL" : "ShinR", PrimitiveType::Capsule, fur,
                     {side * 0.62f, 0.5f, -0.15f}, {0.45f, 0.45f, 0.45f}, {-25, 0, 0});
    ModelParts::rounded(body, side < 0 ? "FootL" : "FootR", 0.35f, ModelParts::shade(fur, -0.25f),
                        {side * 0.62f, 0.12f, 0.2f}, {0.55f, 0.25f, 0.95f});
  }
  ModelParts::part(body, "Hips", PrimitiveType::Sphere, fur, {0, 1.55f, -0.3f}, {1.6f, 1.2f, 1.35f});
  ModelParts::part(body, "Chest", PrimitiveType::Sphere, fur, {0, 2.35f, 0.35f}, {2.15f, 1.85f, 1.85f},
                   {30, 0, 0});
  ModelParts::part(body, "Belly", PrimitiveType::Sphere, pale, {0, 2.05f, 0.85f}, {1.3f, 1.3f, 0.9f},
                   {30, 0, 0});
  // Four cones across the shoulders, at x from -0.57 to 0.57. The roll runs from 21 to -21
  // degrees, so they fan outward, and i % 2 sets every second one 0.1 further back for a ragged
  // line.
  for (int i = 0; i < 4; ++i)
    ModelParts::part(
        body, "Ruff" + std::to_string(i + 1), PrimitiveType::Cone, ModelParts::shade(fur, -0.2f),
        {(static_cast<float>(i) - 1.5f) * 0.38f, 3.1f, -0.05f - 0.1f * static_cast<float>(i % 2)},
        {0.35f, 0.75f, 0.35f}, {-40, 0, (static_cast<float>(i) - 1.5f) * -14});

  GameObject& head = ModelParts::pivot(body, "Head", {0, 2.8f, 1.2f});
  ModelParts::part(head, "Skull", PrimitiveType::Sphere, fur, {0, 0.25f, 0}, {1.2f, 1.05f, 1.15f});
  ModelParts::rounded(head, "Snout", 0.35f, pale, {0, 0.08f, 0.9f}, {0.58f, 0.45f, 1.3f});
  ModelParts::part(head, "Nose", PrimitiveType::Sphere, Color::hex(0x151515), {0, 0.24f, 1.55f},
                   {0.32f, 0.24f, 0.22f});
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::part(head, side < 0 ? "EarL" : "EarR", PrimitiveType::Cone, fur, {side * 0.42f, 1.0f, -0.15f},
                     {0.46f, 1.0f, 0.3f}, {-10, 0, side * -20});
    // Same angles as the outer ear but smaller and 0.1 further forward, so the pink shows only on
    // the front.
    ModelParts::part(head, side < 0 ? "InnerEarL" : "InnerEarR", PrimitiveType::Cone, Color::hex(0xC98E8E),
                     {side * 0.42f, 0.95f, -0.05f}, {0.24f, 0.65f, 0.1f}, {-10, 0, side * -20});
    ModelParts::glow(head, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, eyes,
                     {side * 0.3f, 0.42f, 0.5f}, {0.2f, 0.14f, 0.12f});
  }
  // Hinged at the back of the snout, with the lower jaw reaching forward from it, so a turn about
  // x opens the mouth. The fangs are children of the jaw and drop with it.
  GameObject& jaw = ModelParts::pivot(head, "Jaw", {0, -0.12f, 0.3f});
  ModelParts::rounded(jaw, "Lower", 0.35f, pale, {0, -0.06f, 0.55f}, {0.48f, 0.2f, 1.05f});
  for (float side : {-1.0f, 1.0f})
    ModelParts::part(jaw, side < 0 ? "FangL" : "FangR", PrimitiveType::Cone, claw,
                     {side * 0.16f, 0.12f, 0.95f}, {0.1f, 0.28f, 0.1f});

  for (float side : {-1.0f, 1.0f}) {
    // The pivot is at the shoulder and the limb hangs below it, so one turn swings arm, paw and
    // claws together.
    GameObject& arm = ModelParts::pivot(body, side < 0 ? "ArmL" : "ArmR", {side * 1.2f, 2.75f, 0.55f},
                                        side < 0 ? kArmRestL : kArmRestR);
    ModelParts::part(arm, "Upper", PrimitiveType::Capsule, fur, {0, -0.65f, 0}, {0.62f, 0.7f, 0.62f});
    ModelParts::part(arm, "Lower", PrimitiveType::Capsule, fur, {0, -1.4f, 0.1f}, {0.5f, 0.5f, 0.5f});
    ModelParts::part(arm, "Paw", PrimitiveType::Sphere, ModelParts::shade(fur, -0.2f), {0, -1.9f, 0.2f},
                     {0.65f, 0.5f, 0.7f});
    // The turn of 140 degrees tips the upright cones over until they point down and forward. A
    // boss gets longer claws, 0.6 instead of 0.42.
    for (int i = 0; i < 3; ++i)
      ModelParts::part(arm, "Claw" + std::to_string(i + 1), PrimitiveType::Cone, claw,
                       {(static_cast<float>(i) - 1) * 0.2f, -2.15f, 0.45f},
                       {0.12f, boss ? 0.6f : 0.42f, 0.12f}, {140, 0, 0});
  }
  // The tail is modelled upright along y, and the rest angle of -78 lays it back behind the hips
  // with a slight rise. Without that turn it would stand straight up.
  GameObject& tail = ModelParts::pivot(body, "Tail", {0, 1.55f, -0.9f}, kTailRest);
  ModelParts::part(tail, "Brush", PrimitiveType::Capsule, fur, {0, 0.6f, 0}, {0.55f, 0.65f, 0.55f});
  ModelParts::part(tail, "Tip", PrimitiveType::Sphere, ModelParts::shade(fur, -0.3f), {0, 1.2f, 0},
                   Vec3::one() * 0.45f);
  if (boss) {
    // A pale mane and a spiked iron collar mark the pack leader.
    for (int i = 0; i < 7; ++i) {
      // The angles run from -84 to 84 in steps of 28, with the middle tuft at 0. Each pivot sits
      // at the same point and its cone lies 0.65 behind it, so turning the pivots spreads the
      // tufts in an arc round the back of the neck.
      const float a = (static_cast<float>(i) - 3) * 28.0f;
      GameObject& tuft =
          ModelParts::pivot(body, "Mane" + std::to_string(i + 1), {0, 2.95f, 0.75f}, {0, a, 0});
      ModelParts::part(tuft, "Tuft", PrimitiveType::Cone, Color::hex(0xE8E2D6), {0, 0.2f, -0.65f},
                       {0.45f, 1.0f, 0.45f}, {-55, 0, 0});
    }
    ModelParts::part(body, "Collar", PrimitiveType::Cylinder, Color::hex(0x455A64), {0, 2.75f, 0.85f},
                     {1.3f, 0.2f, 1.1f}, {30, 0, 0});
    // side + 2 turns -1, 0 and 1 into the name endings 1, 2 and 3.
    for (float side : {-1.0f, 0.0f, 1.0f})
      ModelParts::part(body, "CollarSpike" + std::to_string(static_cast<int>(side + 2)), PrimitiveType::Cone,
                       Color::hex(0xCFD8DC), {side * 0.5f, 2.6f, 1.4f}, {0.2f, 0.45f, 0.2f}, {100, 0, 0});
  }

  namespace s = sounds;
  // The callback times are plain floats told apart only by their order. The howl is paired with
  // deadSoundExt, and the death clip lifts the head by that sound's delay, so sound and movement
  // stay together when the delay changes.
  return Kit::finish<WerewolfModel>(root,
                                    {controller(), DIE_CALLBACK, HIT_BACK_CALLBACK, PANIC_CALLBACK,
                                     ATTACK_CALLBACK, s::kWerewolfPanic, s::kWerewolfDeath, 1.8f},
                                    {{"VoiceAttack", s::kWerewolfAttack, &WerewolfModel::attackSoundOvr},
                                     {"VoiceHowl", s::kWerewolfHowl, &WerewolfModel::deadSoundExt}});
}
