#include "models/HeroModelBuilder.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string>

#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModel2IdleStyle.h"
#include "cast/heroes/HeroModelAssets.h"
#include "cast/heroes/HeroProjectiles.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundNames.h"
#include "models/ArmoredSoldierLook.h"
#include "models/AssassinLook.h"
#include "models/ButcherLook.h"
#include "models/HeroAnimations.h"
#include "models/PrinceLook.h"
#include "models/RoyalWitcherLook.h"
#include "models/SpearmanLook.h"
#include "models/SwordmanLook.h"
#include "models/WitcherLook.h"
#include "shell/sound/GameSounds.h"

namespace {

HeroMotion motion(SwingStyle swing, ShotStyle shot, FallStyle fall, float hit, float release, float die,
                  float stoop = 0) {
  HeroMotion m;
  m.swing = swing;
  m.shot = shot;
  m.fall = fall;
  m.swordHit = hit;
  m.bowRelease = release;
  m.dieDuration = die;
  m.stoop = stoop;
  return m;
}

// The cast in the order of the hero table. The blow and release times are the frames where each
// animation shows the hit: quick for the Assassin and the Prince, heavy for the Butcher and the
// Armored Soldier, a long wind-up for the casters' bolts.
const std::array<HeroModelBuilder::Recipe, 8> kRecipes = {{
    {"h1",
     motion(SwingStyle::Chop, ShotStyle::Bow, FallStyle::Back, HeroModelAssets::H1_SWORD_HIT_DELAY,
            HeroModelAssets::H1_BOW_RELEASE_DELAY, HeroModelAssets::H1_DIE_DURATION),
     SwordmanLook::dress},
    {"h2", motion(SwingStyle::DualStab, ShotStyle::Bow, FallStyle::Forward, 0.22f, 0.3f, 0.9f, 10),
     AssassinLook::dress},
    {"h4", motion(SwingStyle::Cleave, ShotStyle::Crossbow, FallStyle::Back, 0.45f, 0.5f, 1.2f),
     ButcherLook::dress},
    {"h3", motion(SwingStyle::Chop, ShotStyle::Cast, FallStyle::Kneel, 0.32f, 0.45f, 1.1f, 4),
     WitcherLook::dress},
    {"h6", motion(SwingStyle::Thrust, ShotStyle::Bow, FallStyle::Forward, 0.34f, 0.38f, 1.0f),
     SpearmanLook::dress},
    {"h5", motion(SwingStyle::ShieldChop, ShotStyle::Crossbow, FallStyle::Back, 0.4f, 0.5f, 1.2f),
     ArmoredSoldierLook::dress},
    {"h7", motion(SwingStyle::Chop, ShotStyle::Cast, FallStyle::Kneel, 0.35f, 0.5f, 1.2f, 6),
     RoyalWitcherLook::dress},
    {"h8", motion(SwingStyle::Lunge, ShotStyle::Bow, FallStyle::Kneel, 0.28f, 0.36f, 1.0f),
     PrinceLook::dress},
}};

ActionSound sound(std::string_view name, float delay) {
  return {GameSounds::clip(name), std::max(0.0f, delay)};
}

}  // namespace

std::span<const HeroModelBuilder::Recipe> HeroModelBuilder::recipes() { return kRecipes; }

const HeroModelBuilder::Recipe* HeroModelBuilder::find(std::string_view id) {
  for (const Recipe& r : kRecipes)
    if (r.id == id) return &r;
  return nullptr;
}

std::shared_ptr<const engine::AnimatorController> HeroModelBuilder::controller(std::string_view id) {
  const Recipe* recipe = find(id);
  if (!recipe) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> built;
  std::lock_guard lock(mutex);
  auto it = built.find(id);
  if (it == built.end()) it = built.emplace(std::string(id), HeroAnimations::build(recipe->motion)).first;
  return it->second;
}

std::unique_ptr<engine::GameObject> HeroModelBuilder::build(std::string_view id,
                                                            engine::Resources& resources) {
  const Recipe* recipe = find(id);
  const HeroModelAssets::Entry* entry = HeroModelAssets::find(id);
  if (!recipe || !entry) return nullptr;
  auto root = engine::GameObject::createDetached(std::string(id));
  const HeroOutfit outfit = recipe->dress(*root);
  auto& animator = root->addComponent<engine::Animator>();
  animator.setController(controller(id));
  HeroModel& model =
      entry->bowIdle ? root->addComponent<HeroModel2IdleStyle>() : root->addComponent<HeroModel>();
  model.animator.reset(&animator);
  for (engine::GameObject* go : outfit.sword) model.weaponSword.emplace_back(go);
  for (engine::GameObject* go : outfit.bow) model.weaponBow.emplace_back(go);
  if (outfit.arrowHolder) model.arrowHolderOnBow.reset(&outfit.arrowHolder->transform());
  if (const engine::GameObject* arrow = resources.load(HeroProjectiles::path(id)))
    model.prefabArrow.reset(arrow->getComponent<Arrow>());

  const HeroMotion& m = recipe->motion;
  model.animIdle = {HeroAnimations::IDLE, 1.0f, 0.0f};
  if (auto* twoIdles = dynamic_cast<HeroModel2IdleStyle*>(&model))
    twoIdles->animIdleWithBow = {HeroAnimations::IDLE_BOW, 1.0f, 0.0f};
  model.animAttackSword = {HeroAnimations::ATTACK_SWORD, 1.0f, m.swordHit};
  model.animAttackBow = {HeroAnimations::ATTACK_BOW, 1.0f, m.bowRelease};
  model.animDie = {HeroAnimations::DIE, 1.0f, m.dieDuration};

  namespace s = engine::sounds;
  // The swish peaks as the blade arrives; the bow's twang and the bolt's whoosh leave with the shot.
  model.attackMeleeSound = sound(s::kSwordSwing, m.swordHit - 0.12f);
  model.attackRangedSound =
      entry->magic ? sound(s::kMagicShot, m.bowRelease - 0.08f) : sound(s::kBowShot, m.bowRelease);
  model.deadSound = sound(s::kHeroDeath, 0.0f);
  return root;
}
