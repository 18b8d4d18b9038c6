#include "stage/model/HeroModelAssets.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/SoundNames.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/sound/GameSounds.h"
#include "stage/Arrow.h"
#include "stage/model/HeroModel2IdleStyle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

GameObject& part(GameObject& parent, std::string name, PrimitiveType type, Color color, Vec3 position,
                 Vec3 scale, Vec3 euler = {}) {
  GameObject& go = parent.createChild(std::move(name));
  go.transform().setLocalPosition(position);
  go.transform().setLocalScale(scale);
  go.transform().setLocalEulerAngles(euler);
  go.addComponent<engine::MeshRenderer>(type, engine::makeMaterial(color));
  return go;
}

GameObject& pivot(GameObject& parent, std::string name, Vec3 position) {
  GameObject& go = parent.createChild(std::move(name));
  go.transform().setLocalPosition(position);
  return go;
}

using Keys = std::vector<engine::AnimationKey>;

// Arm rotations about x: 0 hangs the arm down, -90 holds it straight ahead, -160 raises it behind
// the head. The sword's blade points along the arm's +z, so it stands up when the arm is ahead.
constexpr float kArmRest = -20, kArmAhead = -90, kArmRaised = -160, kArmStrike = -35;

/// A track turning the part at `path` through Euler `angles` keys.
engine::AnimationTrack turn(std::string path, Keys keys) {
  return engine::AnimationTrack(std::move(path), engine::AnimProperty::Rotation, std::move(keys));
}

/// A track moving the part at `path` through position keys.
engine::AnimationTrack slide(std::string path, Keys keys) {
  return engine::AnimationTrack(std::move(path), engine::AnimProperty::Position, std::move(keys));
}

engine::AnimatorState state(std::string name, std::shared_ptr<engine::AnimationClip> clip,
                            std::string next = "") {
  engine::AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.nextBlend = next.empty() ? 0.0f : 0.12f;
  s.next = std::move(next);
  return s;
}

std::shared_ptr<const engine::AnimatorController> buildControllerH1() {
  using engine::Ease;
  const float hit = HeroModelAssets::H1_SWORD_HIT_DELAY;
  const float release = HeroModelAssets::H1_BOW_RELEASE_DELAY;
  const float die = HeroModelAssets::H1_DIE_DURATION;
  auto controller = std::make_shared<engine::AnimatorController>();

  // Breathing: the body bobs and the sword arm sways a little.
  auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.4f, true);
  idle->addTrack(slide(
      "Body", {{0, {0, 0, 0}, Ease::InOutSine}, {0.7f, {0, 0.12f, 0}, Ease::InOutSine}, {1.4f, {0, 0, 0}}}));
  idle->addTrack(turn("Body/RightArm", {{0, {kArmRest, 0, 0}, Ease::InOutSine},
                                        {0.7f, {kArmRest - 8, 0, 0}, Ease::InOutSine},
                                        {1.4f, {kArmRest, 0, 0}}}));
  idle->addTrack(turn("Body/LeftArm", {{0, {0, 0, 0}}, {1.4f, {0, 0, 0}}}));
  controller->addState(state("Idle", idle));

  // Holding the bow out in front, the drawing hand by the string.
  auto idleBow = std::make_shared<engine::AnimationClip>("IdleBow", 1.4f, true);
  idleBow->addTrack(slide(
      "Body", {{0, {0, 0, 0}, Ease::InOutSine}, {0.7f, {0, 0.1f, 0}, Ease::InOutSine}, {1.4f, {0, 0, 0}}}));
  idleBow->addTrack(turn("Body/LeftArm", {{0, {kArmAhead + 10, 0, 0}}, {1.4f, {kArmAhead + 10, 0, 0}}}));
  idleBow->addTrack(turn("Body/RightArm", {{0, {-60, 0, 0}}, {1.4f, {-60, 0, 0}}}));
  controller->addState(state("IdleBow", idleBow));

  // The sword comes up behind the head and down in front; the blow lands at `hit`.
  auto swing = std::make_shared<engine::AnimationClip>("AttackSword", hit + 0.35f, false);
  swing->addTrack(turn("Body/RightArm", {{0, {kArmRest, 0, 0}, Ease::OutQuad},
                                         {hit * 0.55f, {kArmRaised, 0, 0}, Ease::InQuad},
                                         {hit, {kArmStrike, 0, 0}, Ease::OutQuad},
                                         {hit + 0.35f, {kArmRest, 0, 0}}}));
  swing->addTrack(turn("Body", {{0, {0, 0, 0}, Ease::OutQuad},
                                {hit * 0.55f, {-8, 0, 0}, Ease::InQuad},
                                {hit, {14, 0, 0}, Ease::OutQuad},
                                {hit + 0.35f, {0, 0, 0}}}));
  controller->addState(state("AttackSword", swing, "Idle"));

  // The bow is raised, the string drawn, and let go at `release`.
  auto shot = std::make_shared<engine::AnimationClip>("AttackBow", release + 0.35f, false);
  shot->addTrack(turn("Body/LeftArm", {{0, {kArmAhead + 10, 0, 0}, Ease::OutQuad},
                                       {release * 0.4f, {kArmAhead, 0, 0}},
                                       {release + 0.35f, {kArmAhead + 10, 0, 0}}}));
  shot->addTrack(turn("Body/RightArm", {{0, {-60, 0, 0}, Ease::OutQuad},
                                        {release * 0.4f, {kArmAhead, 0, 0}, Ease::InOutSine},
                                        {release, {kArmAhead, -35, 0}, Ease::OutBack},
                                        {release + 0.12f, {-60, 10, 0}},
                                        {release + 0.35f, {-60, 0, 0}}}));
  controller->addState(state("AttackBow", shot, "IdleBow"));

  // Falls on its back and stays down.
  auto death = std::make_shared<engine::AnimationClip>("Die", die * 0.8f, false);
  death->addTrack(turn("Body", {{0, {0, 0, 0}, Ease::InQuad}, {die * 0.8f, {-88, 0, 0}}}));
  death->addTrack(slide("Body", {{0, {0, 0, 0}, Ease::InQuad}, {die * 0.8f, {0, 0.5f, -0.4f}}}));
  death->addTrack(turn("Body/RightArm", {{0, {kArmRest, 0, 0}}, {die * 0.8f, {-150, 0, 20}}}));
  death->addTrack(turn("Body/LeftArm", {{0, {0, 0, 0}}, {die * 0.8f, {-150, 0, -20}}}));
  controller->addState(state("Die", death));

  controller->setDefaultState("Idle");
  return controller;
}

std::unique_ptr<GameObject> buildArrowH1() {
  auto root = GameObject::createDetached("Arrow h1");
  // Forward is +z; the shaft is 3 units long with its tip ahead.
  part(*root, "Shaft", PrimitiveType::Box, Color::hex(0x8D6E63), {0, 0, 0}, {0.12f, 0.12f, 3.0f});
  part(*root, "Tip", PrimitiveType::Cone, Color::hex(0xCFD8DC), {0, 0, 1.7f}, {0.35f, 0.5f, 0.35f},
       {90, 0, 0});
  part(*root, "Fletching", PrimitiveType::Box, Color::hex(0xEF5350), {0, 0, -1.3f}, {0.5f, 0.05f, 0.5f});
  auto& collider = root->addComponent<engine::BoxCollider>();
  collider.setSize({0.6f, 0.6f, 3.2f});
  collider.setTrigger(true);
  root->addComponent<Arrow>();
  return root;
}

std::unique_ptr<GameObject> buildHeroH1(engine::Resources& resources) {
  auto root = GameObject::createDetached("h1");
  const Color skin = Color::hex(0xF2C79B);
  const Color tunic = Color::hex(0x3B6FB6);
  const Color steel = Color::hex(0xCFD8DC);
  const Color wood = Color::hex(0x8D6E63);

  // The figure stands on its feet at the origin, about 4 units tall, facing +z.
  GameObject& body = pivot(*root, "Body", {0, 0, 0});
  part(body, "Legs", PrimitiveType::Box, Color::hex(0x37474F), {0, 0.8f, 0}, {1.3f, 1.6f, 0.9f});
  part(body, "Torso", PrimitiveType::RoundedBox, tunic, {0, 2.2f, 0}, {1.7f, 1.4f, 1.1f});
  part(body, "Belt", PrimitiveType::Box, Color::hex(0x5D4037), {0, 1.6f, 0}, {1.75f, 0.2f, 1.15f});
  GameObject& head = pivot(body, "Head", {0, 3.3f, 0});
  part(head, "Face", PrimitiveType::Sphere, skin, {0, 0, 0}, {1.1f, 1.1f, 1.1f});
  part(head, "Helmet", PrimitiveType::Cylinder, steel, {0, 0.3f, 0}, {1.15f, 0.25f, 1.15f});

  GameObject& rightArm = pivot(body, "RightArm", {1.05f, 2.7f, 0});
  part(rightArm, "Sleeve", PrimitiveType::Capsule, tunic, {0, -0.5f, 0}, {0.4f, 0.55f, 0.4f});
  GameObject& sword = pivot(rightArm, "Sword", {0, -1.0f, 0.3f});
  part(sword, "Grip", PrimitiveType::Box, wood, {0, 0, 0}, {0.18f, 0.18f, 0.5f});
  part(sword, "Guard", PrimitiveType::Box, Color::hex(0xFFC107), {0, 0, 0.3f}, {0.8f, 0.15f, 0.15f});
  part(sword, "Blade", PrimitiveType::Box, steel, {0, 0, 1.4f}, {0.25f, 0.08f, 2.0f});

  GameObject& leftArm = pivot(body, "LeftArm", {-1.05f, 2.7f, 0});
  part(leftArm, "Sleeve", PrimitiveType::Capsule, tunic, {0, -0.5f, 0}, {0.4f, 0.55f, 0.4f});
  GameObject& bow = pivot(leftArm, "Bow", {0, -0.9f, 0.5f});
  part(bow, "Upper limb", PrimitiveType::Box, wood, {0, 0.7f, -0.2f}, {0.15f, 1.5f, 0.15f}, {-20, 0, 0});
  part(bow, "Lower limb", PrimitiveType::Box, wood, {0, -0.7f, -0.2f}, {0.15f, 1.5f, 0.15f}, {20, 0, 0});
  part(bow, "String", PrimitiveType::Box, Color::hex(0xECEFF1), {0, 0, -0.45f}, {0.04f, 2.8f, 0.04f});
  GameObject& arrowHolder = pivot(bow, "ArrowHolder", {0.15f, 0, 0.6f});

  auto& animator = root->addComponent<engine::Animator>();
  animator.setController(HeroModelAssets::controllerH1());
  auto& model = root->addComponent<HeroModel2IdleStyle>();
  model.animator.reset(&animator);
  model.weaponSword.emplace_back(&sword);
  model.weaponBow.emplace_back(&bow);
  model.arrowHolderOnBow.reset(&arrowHolder.transform());
  if (const GameObject* arrow = resources.load(HeroModelAssets::PATH_ARROW_H1))
    model.prefabArrow.reset(arrow->getComponent<Arrow>());
  model.animIdle = {"Idle", 1.0f, 0.0f};
  model.animIdleWithBow = {"IdleBow", 1.0f, 0.0f};
  model.animAttackSword = {"AttackSword", 1.0f, HeroModelAssets::H1_SWORD_HIT_DELAY};
  model.animAttackBow = {"AttackBow", 1.0f, HeroModelAssets::H1_BOW_RELEASE_DELAY};
  model.animDie = {"Die", 1.0f, HeroModelAssets::H1_DIE_DURATION};
  // The swing is heard as the blade comes down, the shot as the string is let go.
  model.attackMeleeSound = {GameSounds::clip(engine::sounds::kSwordSwing), 0.1f};
  model.attackRangedSound = {GameSounds::clip(engine::sounds::kBowShot),
                             HeroModelAssets::H1_BOW_RELEASE_DELAY};
  model.deadSound = {GameSounds::clip(engine::sounds::kHeroDeath), 0.0f};
  return root;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> HeroModelAssets::controllerH1() {
  static const std::shared_ptr<const engine::AnimatorController> shared = buildControllerH1();
  return shared;
}

void HeroModelAssets::registerWith(engine::Resources& resources) {
  resources.registerBuilder(std::string(PATH_ARROW_H1), buildArrowH1);
  resources.registerBuilder(ResourceLoader::pathHeroModel("h1"),
                            [&resources] { return buildHeroH1(resources); });
}
