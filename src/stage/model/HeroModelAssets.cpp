/*
 * Holds the table of heroes and turns each row into a model template. Registration stores one
 * projectile and one model builder per row. When a model builder runs, it dresses a detached root,
 * attaches the animator and model component, loads the hero's projectile and fills in the
 * animation and sound timings. The same HeroMotion feeds both the animation states and the
 * callback delays, which keeps the visible blow and its effect together.
 */
#include "stage/model/HeroModelAssets.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundNames.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/sound/GameSounds.h"
#include "stage/Arrow.h"
#include "stage/model/ArmoredSoldierLook.h"
#include "stage/model/AssassinLook.h"
#include "stage/model/ButcherLook.h"
#include "stage/model/EffectAssets.h"
#include "stage/model/HeroAnimations.h"
#include "stage/model/HeroModel2IdleStyle.h"
#include "stage/model/HeroProjectiles.h"
#include "stage/model/PrinceLook.h"
#include "stage/model/RoyalWitcherLook.h"
#include "stage/model/SpearmanLook.h"
#include "stage/model/SwordmanLook.h"
#include "stage/model/WitcherLook.h"

namespace {

using engine::Color;

// Times are in seconds. Stoop may be omitted; in the table only h2, h3 and h7 pass one (10, 4 and
// 6).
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
const std::array<HeroModelAssets::Entry, 8> kRoster = {{
    {"h1",
     motion(SwingStyle::Chop, ShotStyle::Bow, FallStyle::Back, HeroModelAssets::H1_SWORD_HIT_DELAY,
            HeroModelAssets::H1_BOW_RELEASE_DELAY, HeroModelAssets::H1_DIE_DURATION),
     true, false, SwordmanLook::dress},
    {"h2", motion(SwingStyle::DualStab, ShotStyle::Bow, FallStyle::Forward, 0.22f, 0.3f, 0.9f, 10), true,
     false, AssassinLook::dress},
    {"h4", motion(SwingStyle::Cleave, ShotStyle::Crossbow, FallStyle::Back, 0.45f, 0.5f, 1.2f), true, false,
     ButcherLook::dress},
    {"h3", motion(SwingStyle::Chop, ShotStyle::Cast, FallStyle::Kneel, 0.32f, 0.45f, 1.1f, 4), false, true,
     WitcherLook::dress},
    {"h6", motion(SwingStyle::Thrust, ShotStyle::Bow, FallStyle::Forward, 0.34f, 0.38f, 1.0f), true, false,
     SpearmanLook::dress},
    {"h5", motion(SwingStyle::ShieldChop, ShotStyle::Crossbow, FallStyle::Back, 0.4f, 0.5f, 1.2f), true,
     false, ArmoredSoldierLook::dress},
    {"h7", motion(SwingStyle::Chop, ShotStyle::Cast, FallStyle::Kneel, 0.35f, 0.5f, 1.2f, 6), false, true,
     RoyalWitcherLook::dress},
    {"h8", motion(SwingStyle::Lunge, ShotStyle::Bow, FallStyle::Kneel, 0.28f, 0.36f, 1.0f), true, false,
     PrinceLook::dress},
}};

// Fields not set here keep the ArrowStyle defaults. So h1 gets the plain default arrow, and h6
// differs from it only in its fletching.
HeroProjectiles::ArrowStyle arrowOf(std::string_view id) {
  HeroProjectiles::ArrowStyle s;
  if (id == "h2") {
    s.shaft = Color::hex(0x212121);
    s.tip = Color::hex(0x9E9E9E);
    s.fletching = Color::hex(0x9575CD);
  } else if (id == "h4" || id == "h5") {
    // Crossbow bolts: short, thick and iron-tipped.
    s.length = 1.8f;
    s.thickness = 0.2f;
    s.shaft = id == "h4" ? Color::hex(0x6D4C41) : Color::hex(0x455A64);
    s.tip = Color::hex(0x78909C);
    s.fletching = id == "h4" ? Color::hex(0xB3261E) : Color::hex(0x1E88E5);
  } else if (id == "h6") {
    s.fletching = Color::hex(0xFF9800);
  } else if (id == "h8") {
    s.shaft = Color::hex(0xFFC83D);
    s.tip = Color::hex(0xFFF8E1);
    s.fletching = Color::hex(0xFFFFFF);
  }
  return s;
}

// Of the two magic heroes only h7 is recoloured; h3 falls through to the MagicStyle defaults.
HeroProjectiles::MagicStyle magicOf(std::string_view id) {
  HeroProjectiles::MagicStyle s;
  if (id == "h7") {
    s.core = Color::hex(0xFFF3FF);
    s.glow = Color::hex(0xD500F9);
    s.spark = Color::hex(0xFFD54F);
  }
  return s;
}

// Callers subtract a lead time from the delay, so a very early hit could give a negative value; it
// is clamped to play at once.
ActionSound sound(std::string_view name, float delay) {
  return {GameSounds::clip(name), std::max(0.0f, delay)};
}

// Returns a detached template that the caller owns. The dress function has to run first, since the
// outfit it returns supplies the weapon objects and arrow holder that the model refers to below.
std::unique_ptr<engine::GameObject> buildHero(engine::Resources& resources, const HeroModelAssets::Entry& e) {
  auto root = engine::GameObject::createDetached(std::string(e.id));
  const HeroOutfit outfit = e.dress(*root);
  auto& animator = root->addComponent<engine::Animator>();
  animator.setController(HeroModelAssets::controller(e.id));
  // The row's bowIdle flag picks the component type, and the reference to the base class lets the
  // rest of the setup treat both alike.
  HeroModel& model = e.bowIdle ? root->addComponent<HeroModel2IdleStyle>() : root->addComponent<HeroModel>();
  model.animator.reset(&animator);
  for (engine::GameObject* go : outfit.sword) model.weaponSword.emplace_back(go);
  for (engine::GameObject* go : outfit.bow) model.weaponBow.emplace_back(go);
  if (outfit.arrowHolder) model.arrowHolderOnBow.reset(&outfit.arrowHolder->transform());
  // Loads by path, so the projectile must be registered before this builder runs. If nothing is
  // loaded, prefabArrow stays empty.
  if (const engine::GameObject* arrow = resources.load(HeroProjectiles::path(e.id)))
    model.prefabArrow.reset(arrow->getComponent<Arrow>());

  const HeroMotion& m = e.motion;
  model.animIdle = {HeroAnimations::IDLE, 1.0f, 0.0f};
  // Succeeds only for rows with bowIdle set; the plain HeroModel has no second idle to fill.
  if (auto* twoIdles = dynamic_cast<HeroModel2IdleStyle*>(&model))
    twoIdles->animIdleWithBow = {HeroAnimations::IDLE_BOW, 1.0f, 0.0f};
  // The last value of each entry is the callback delay, taken from the same motion that the
  // controller was built from. Changing a time in the table therefore moves the animation and the
  // callback together.
  model.animAttackSword = {HeroAnimations::ATTACK_SWORD, 1.0f, m.swordHit};
  model.animAttackBow = {HeroAnimations::ATTACK_BOW, 1.0f, m.bowRelease};
  model.animDie = {HeroAnimations::DIE, 1.0f, m.dieDuration};

  namespace s = engine::sounds;
  // The swish peaks as the blade arrives; the bow's twang and the bolt's whoosh leave with the shot.
  model.attackMeleeSound = sound(s::kSwordSwing, m.swordHit - 0.12f);
  // For h1 the swing sound starts at 0.3 - 0.12 = 0.18 s and the bow sound at 0.35 s, with the
  // release. For h3 the magic sound starts at 0.45 - 0.08 = 0.37 s, slightly before the bolt
  // leaves.
  model.attackRangedSound =
      e.magic ? sound(s::kMagicShot, m.bowRelease - 0.08f) : sound(s::kBowShot, m.bowRelease);
  model.deadSound = sound(s::kHeroDeath, 0.0f);
  return root;
}

}  // namespace

std::span<const HeroModelAssets::Entry> HeroModelAssets::roster() { return kRoster; }

// The result points into the static table, so it stays valid and callers must not free it.
const HeroModelAssets::Entry* HeroModelAssets::find(std::string_view id) {
  for (const Entry& e : kRoster)
    if (e.id == id) return &e;
  return nullptr;
}

std::shared_ptr<const engine::AnimatorController> HeroModelAssets::controller(std::string_view id) {
  const Entry* entry = find(id);
  // Unknown ids leave before the cache is touched, so no empty entry is stored for them.
  if (!entry) return nullptr;
  // Built once per hero and shared by every copy, from any world.
  static std::mutex mutex;
  // The transparent comparator lets find take the string_view directly; a string is made only when
  // a new entry is inserted.
  static std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> built;
  // Held during the build as well, so two threads asking for the same hero cannot both build its
  // controller.
  std::lock_guard lock(mutex);
  auto it = built.find(id);
  if (it == built.end()) it = built.emplace(std::string(id), HeroAnimations::build(entry->motion)).first;
  return it->second;
}

void HeroModelAssets::registerWith(engine::Resources& resources) {
  EffectAssets::registerWith(resources);
  // Each projectile is registered ahead of its model, whose builder loads it. The magic flag here
  // must agree with the shot style in the row's motion, as nothing checks one against the other.
  for (const Entry& e : kRoster) {
    if (e.magic)
      HeroProjectiles::registerMagic(resources, std::string(e.id), magicOf(e.id));
    else
      HeroProjectiles::registerArrow(resources, std::string(e.id), arrowOf(e.id));
    // The builder keeps references. The row lives in the static table, but the Resources object
    // must still exist whenever the builder is run.
    resources.registerBuilder(ResourceLoader::pathHeroModel(e.id),
                              [&resources, &e] { return buildHero(resources, e); });
  }
}
