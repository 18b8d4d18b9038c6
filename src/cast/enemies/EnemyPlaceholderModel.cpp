/*
 * Builds a simple enemy figure from primitives, for kinds that have no model file to show. The
 * figure hangs from a "Body" pivot below a "Model" root; the root carries the animator and the
 * EnemyModel, and the clips move only the pivot. One animator controller is built on first use and
 * shared by all placeholders. The callback constants feed both the clips and the animation
 * settings, which keeps the blow seen on screen and the callback to the enemy's logic at the same
 * moment.
 */
#include "cast/enemies/EnemyPlaceholderModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "shell/sound/GameSounds.h"
#include "shell/sound/SoundNames.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

/// Body colours; a kind keeps its colour from board to board.
constexpr std::array<std::uint32_t, 5> kKindColours = {0x5E9E3A, 0x8A5FC7, 0xC0632B, 0x3F8FA8, 0xB8404E};

/// Kinds named e1 to e5 take the colours in order; any other kind a colour by its name.
Color kindColour(std::string_view kind) {
  // Equal names hash alike within one run, so enemies of one kind match each other.
  std::size_t slot = std::hash<std::string_view>{}(kind);
  if (kind.size() == 2 && kind[0] == 'e' && kind[1] >= '1' && kind[1] <= '5')
    slot = static_cast<std::size_t>(kind[1] - '1');
  // The remainder brings any hash into the table. The slots of e1 to e5 are already 0 to 4 and
  // pass unchanged, so e4 takes the entry at index 3.
  return Color::hex(kKindColours[slot % kKindColours.size()]);
}

/// A primitive look without a collider, so that no planner's ray ever meets it.
void addLook(GameObject& parent, const char* name, PrimitiveType type, Color colour, Vec3 localPosition,
             Vec3 scale, Vec3 euler = {}) {
  GameObject& look = parent.createChild(name);
  look.transform().setLocalPosition(localPosition);
  look.transform().setLocalScale(scale);
  look.transform().setLocalEulerAngles(euler);
  look.addComponent<engine::MeshRenderer>(type, engine::makeMaterial(colour));
}

// Speed stays at 1 so that clip time equals game time; at another speed the blow in the clip and
// the callback, which waits in game time, would drift apart.
AnimationInfo animation(const char* name, float callbackDelay) {
  AnimationInfo info;
  info.name = name;
  info.speed = 1;
  info.callbackDelay = callbackDelay;
  return info;
}

using Keys = std::vector<engine::AnimationKey>;

// Makes a clip with up to two tracks, both aimed at the object named "Body". That name must match
// the pivot made in create, or the clip has nothing to move.
std::shared_ptr<engine::AnimationClip> clip(const char* name, float length, bool loop, Keys position,
                                            Keys euler) {
  auto c = std::make_shared<engine::AnimationClip>(name, length, loop);
  // Empty keys add no track, so the clip leaves that property alone; Idle, for example, has no
  // rotation.
  if (!position.empty())
    c->addTrack(engine::AnimationTrack("Body", engine::AnimProperty::Position, std::move(position)));
  if (!euler.empty())
    c->addTrack(engine::AnimationTrack("Body", engine::AnimProperty::Rotation, std::move(euler)));
  return c;
}

/// A lunge whose blow lands at `hit` seconds: the body leans in and steps forward, then returns.
std::shared_ptr<engine::AnimationClip> lunge(const char* name, float hit, float length) {
  using engine::Ease;
  // Both tracks peak at the same key. With a hit at 0.5 s and a length of 0.9 s, the body is 1.6
  // forward and pitched 25 degrees at 0.5 s, then takes 0.4 s to return to rest.
  return clip(name, length, false,
              {{0, {0, 0, 0}, Ease::InQuad}, {hit, {0, 0.2f, 1.6f}, Ease::OutQuad}, {length, {0, 0, 0}}},
              {{0, {-10, 0, 0}, Ease::InQuad}, {hit, {25, 0, 0}, Ease::OutQuad}, {length, {0, 0, 0}}});
}

// An empty next means that no state follows. Idle needs none because its clip loops, and Die has
// none so that the body stays on the ground.
engine::AnimatorState state(const char* name, std::shared_ptr<engine::AnimationClip> c,
                            const char* next = "") {
  engine::AnimatorState s;
  s.name = name;
  s.clip = std::move(c);
  s.next = next;
  // Tests the first character, so next may be empty but must not be null. A following state is
  // blended in over 0.15 s.
  s.nextBlend = *next ? 0.15f : 0.0f;
  return s;
}

std::shared_ptr<const engine::AnimatorController> buildController() {
  using engine::Ease;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->addState(
      state("Idle",
            clip("Idle", 1.2f, true,
                 {{0, {0, 0, 0}, Ease::InOutSine}, {0.6f, {0, 0.15f, 0}, Ease::InOutSine}, {1.2f, {0, 0, 0}}},
                 {})));
  // Nine keys, 0.1 s apart, cover the 0.8 s of the panic clip. Even steps are at 0 and odd ones
  // alternate, which gives yaws of 0, 18, 0, -18, 0, 18, 0, -18, 0, so the shake starts and ends
  // facing forward.
  Keys shake;
  for (int i = 0; i <= 8; ++i)
    shake.push_back(
        {0.1f * static_cast<float>(i), {0, i % 2 == 0 ? 0.0f : (i % 4 == 1 ? 18.0f : -18.0f), 0}});
  controller->addState(state(
      "Panic",
      clip("Panic", 0.8f, false, {{0, {0, 0, 0}}, {0.4f, {0, 0.4f, 0}}, {0.8f, {0, 0, 0}}}, std::move(shake)),
      "Idle"));
  // The clip runs 0.4 s past the callback, which leaves time for the step back after the blow has
  // landed.
  controller->addState(state("HitBack",
                             lunge("HitBack", EnemyPlaceholderModel::HIT_BACK_CALLBACK,
                                   EnemyPlaceholderModel::HIT_BACK_CALLBACK + 0.4f),
                             "Idle"));
  controller->addState(state(
      "Attack",
      lunge("Attack", EnemyPlaceholderModel::ATTACK_CALLBACK, EnemyPlaceholderModel::ATTACK_CALLBACK + 0.4f),
      "Idle"));
  // Falls on its back and stays down until the enemy is removed.
  controller->addState(state(
      "Die",
      clip("Die", EnemyPlaceholderModel::DIE_CALLBACK * 0.7f, false,
           {{0, {0, 0, 0}, Ease::OutQuad}, {EnemyPlaceholderModel::DIE_CALLBACK * 0.7f, {0, 0.6f, -1.2f}}},
           {{0, {0, 0, 0}, Ease::InQuad}, {EnemyPlaceholderModel::DIE_CALLBACK * 0.7f, {-90, 0, 0}}})));
  // The state names used here are the ones configureAnimations writes into the model; the two
  // lists have to change together.
  controller->setDefaultState("Idle");
  return controller;
}

ActionSound sound(std::string_view name, float delay) {
  ActionSound s;
  s.clip = GameSounds::clip(name);
  s.delay = delay;
  return s;
}

}  // namespace

// Pairs each action with a state of the shared controller and with the delay of its callback.
// Idle's delay of 0 has no effect, because playAnimationIdle passes no callback.
void EnemyPlaceholderModel::configureAnimations(EnemyModel& model) {
  model.animIdle = animation("Idle", 0);
  model.animDie = animation("Die", DIE_CALLBACK);
  model.animHitBack = animation("HitBack", HIT_BACK_CALLBACK);
  model.animPanic = animation("Panic", PANIC_CALLBACK);
  model.animAttack = animation("Attack", ATTACK_CALLBACK);
}

std::shared_ptr<const engine::AnimatorController> EnemyPlaceholderModel::controller() {
  // Built on the first call and kept until the program ends. It is shared as const, so no single
  // enemy can change the animations of the others.
  static const std::shared_ptr<const engine::AnimatorController> shared = buildController();
  return shared;
}

EnemyModel& EnemyPlaceholderModel::create(engine::GameObject& enemy, std::string_view kind, bool boss) {
  GameObject& root = enemy.createChild("Model");
  // Scaling the root rather than the pivot enlarges the movement along with the figure: a boss
  // lunges 3.2 units instead of 1.6. No clip has a scale track, so the size holds during
  // animation.
  root.transform().setLocalScale(Vec3::one() * (boss ? 2.0f : 1.0f));
  // Every part hangs from one pivot at the feet, so the animator moves the figure as a whole.
  GameObject& figure = root.createChild("Body");

  const Color body = kindColour(kind);
  const Color dark = Color::hex(0x2B2B2B);
  // Sized to stand inside an ordinary enemy's collider (4.5 wide, 4 high), facing +z.
  addLook(figure, "Torso", PrimitiveType::Capsule, body, {0, 1.5f, 0}, {2.2f, 1.5f, 2.0f});
  addLook(figure, "Head", PrimitiveType::Sphere, body, {0, 3.2f, 0.2f}, {1.7f, 1.5f, 1.6f});
  addLook(figure, "Eye L", PrimitiveType::Sphere, Color::hex(0xFFF3B0), {-0.4f, 3.35f, 0.9f},
          Vec3::one() * 0.35f);
  addLook(figure, "Eye R", PrimitiveType::Sphere, Color::hex(0xFFF3B0), {0.4f, 3.35f, 0.9f},
          Vec3::one() * 0.35f);
  // The horns mirror each other in x, so their roll angles need opposite signs.
  addLook(figure, "Horn L", PrimitiveType::Cone, dark, {-0.6f, 4.0f, 0.1f}, {0.35f, 0.8f, 0.35f}, {0, 0, 20});
  addLook(figure, "Horn R", PrimitiveType::Cone, dark, {0.6f, 4.0f, 0.1f}, {0.35f, 0.8f, 0.35f}, {0, 0, -20});

  auto& animator = root.addComponent<engine::Animator>();
  animator.setController(controller());
  EnemyModel& model = root.addComponent<EnemyModel>();
  // Without this link the model would only record its actions and the figure would stand still.
  model.animator.reset(&animator);
  configureAnimations(model);
  namespace s = sounds;
  // Hit back and attack share one clip and differ only in its delay, 0.2 s against 0.1 s.
  model.panicSound = sound(s::kMonsterPanic, 0);
  model.hitBackSound = sound(s::kMonsterAttack, 0.2f);
  model.attackSound = sound(s::kMonsterAttack, 0.1f);
  model.deadSound = sound(s::kMonsterDeath, 0);
  return model;
}
