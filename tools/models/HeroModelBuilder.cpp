/*
 * Turns a hero id into a complete model tree. The id selects a row of the hero table for motion
 * and a look for body and gear; the look runs first, because the weapon objects and projectile
 * holder it returns are then wired into the model component. State names, timings and sounds are
 * filled in last, from the same motion that shaped the animator states, so hits and sounds keep
 * step with the poses. Controllers are cached per id and shared between models.
 */
#include "models/HeroModelBuilder.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string>

#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModel2IdleStyle.h"
#include "cast/heroes/HeroProjectiles.h"
#include "engine/anim/Animator.h"
#include "models/ArmoredSoldierLook.h"
#include "models/AssassinLook.h"
#include "models/ButcherLook.h"
#include "models/HeroAnimations.h"
#include "models/PrinceLook.h"
#include "models/RoyalWitcherLook.h"
#include "models/SpearmanLook.h"
#include "models/SwordmanLook.h"
#include "models/WitcherLook.h"
#include "progress/HeroTable.h"
#include "shell/sound/GameSounds.h"
#include "shell/sound/SoundNames.h"

namespace {

/// How a hero is dressed: its look class, by hero id.
struct Look {
  // Views a string literal in the table below, so it stays valid for the whole run.
  std::string_view id;
  HeroOutfit (*dress)(engine::GameObject& root);
};

// Every hero of the hero table has a look here; how it moves and what it shoots is its row there.
constexpr std::array<Look, 8> kLooks = {{
    {"h1", SwordmanLook::dress},
    {"h2", AssassinLook::dress},
    {"h4", ButcherLook::dress},
    {"h3", WitcherLook::dress},
    {"h6", SpearmanLook::dress},
    {"h5", ArmoredSoldierLook::dress},
    {"h7", RoyalWitcherLook::dress},
    {"h8", PrinceLook::dress},
}};

// Negative delays become 0: a sword hit at 0.1 with a lead of 0.12 would give -0.02, and the sound
// starts at once instead.
ActionSound sound(std::string_view name, float delay) {
  return {GameSounds::clip(name), std::max(0.0f, delay)};
}

}  // namespace

HeroModelBuilder::Dress HeroModelBuilder::dressOf(std::string_view id) {
  for (const Look& look : kLooks)
    if (look.id == id) return look.dress;
  return nullptr;
}

// The lock covers both lookup and insertion, so concurrent callers get one controller per id. The
// transparent comparator lets the map be searched by view; a string is made only when an entry is
// added.
std::shared_ptr<const engine::AnimatorController> HeroModelBuilder::controller(std::string_view id) {
  const HeroRow* row = HeroTable::find(id);
  if (!row) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> built;
  std::lock_guard lock(mutex);
  auto it = built.find(id);
  if (it == built.end()) it = built.emplace(std::string(id), HeroAnimations::build(row->motion)).first;
  return it->second;
}

std::unique_ptr<engine::GameObject> HeroModelBuilder::build(std::string_view id,
                                                            engine::Resources& resources) {
  const HeroRow* row = HeroTable::find(id);
  const Dress dress = dressOf(id);
  // Row and look are both required, and this is checked before anything is created.
  if (!row || !dress) return nullptr;
  auto root = engine::GameObject::createDetached(std::string(id));
  const HeroOutfit outfit = dress(*root);
  auto& animator = root->addComponent<engine::Animator>();
  animator.setController(controller(id));
  // Only heroes with a bow idle get the derived component; the cast further down detects it and
  // fills in the second idle.
  HeroModel& model =
      row->bowIdle ? root->addComponent<HeroModel2IdleStyle>() : root->addComponent<HeroModel>();
  model.animator.reset(&animator);
  for (engine::GameObject* go : outfit.sword) model.weaponSword.emplace_back(go);
  for (engine::GameObject* go : outfit.bow) model.weaponBow.emplace_back(go);
  // The outfit's pointers lead into the tree under `root`, so they hold only as long as that tree
  // lives. The holder and the projectile are optional and stay unset when absent.
  if (outfit.arrowHolder) model.arrowHolderOnBow.reset(&outfit.arrowHolder->transform());
  if (const engine::GameObject* arrow = resources.load(HeroProjectiles::path(id)))
    model.prefabArrow.reset(arrow->getComponent<Arrow>());

  const HeroMotion& m = row->motion;
  model.animIdle = {HeroAnimations::IDLE, 1.0f, 0.0f};
  if (auto* twoIdles = dynamic_cast<HeroModel2IdleStyle*>(&model))
    twoIdles->animIdleWithBow = {HeroAnimations::IDLE_BOW, 1.0f, 0.0f};
  model.animAttackSword = {HeroAnimations::ATTACK_SWORD, 1.0f, m.swordHit};
  model.animAttackBow = {HeroAnimations::ATTACK_BOW, 1.0f, m.bowRelease};
  model.animDie = {HeroAnimations::DIE, 1.0f, m.dieDuration};

  namespace s = sounds;
  // The swish peaks as the blade arrives; the bow's twang and the bolt's whoosh leave with the shot.
  model.attackMeleeSound = sound(s::kSwordSwing, m.swordHit - 0.12f);
  // Magic leads its release by 0.08 and a bow shot does not: for a release at 0.5 they start at
  // 0.42 and 0.5.
  model.attackRangedSound =
      row->shootsMagic() ? sound(s::kMagicShot, m.bowRelease - 0.08f) : sound(s::kBowShot, m.bowRelease);
  model.deadSound = sound(s::kHeroDeath, 0.0f);
  return root;
}
