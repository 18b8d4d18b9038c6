// Every hero of the hero table and every enemy kind has a model template that loads with what its
// class needs: the animation states its records name, its weapons, its projectile and its sounds.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CastWorld.h"
#include "cast/enemies/EnemyPlaceholderModel.h"
#include "cast/enemies/GhostModel.h"
#include "cast/enemies/MummyModel.h"
#include "cast/enemies/OrcModel.h"
#include "cast/enemies/SkeletonModel.h"
#include "cast/enemies/WerewolfModel.h"
#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModel2IdleStyle.h"
#include "cast/heroes/HeroProjectiles.h"
#include "cast/heroes/MagicProjectileScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "progress/HeroHelper.h"

namespace {

using casttest::CastWorld;
using casttest::voicesOf;
using engine::GameObject;

/// Length of the clip of `state`, or 0 when the animator has no such state.
float clipLength(const engine::Animator& animator, const std::string& state) {
  const auto& controller = animator.controller();
  // An animator without a controller takes the same way as an unknown state: both give -1, and so
  // a length of 0.
  const int i = controller ? controller->findState(state) : -1;
  return i < 0 ? 0.0f : controller->state(i).clip->length();
}

// Relies on `isChildOf` alone, with no separate case for the root, so it is used here for parts
// and voices that are expected below the root.
bool isInside(const GameObject& part, const GameObject& root) {
  return part.transform().isChildOf(root.transform());
}

// Comparing whole vectors checks ids, count and order together: a hero missing from one list,
// added to it or moved within it makes the test fail.
TEST(CastRoster, TheCastListsEveryHeroOfTheHeroTableInItsOrder) {
  std::vector<std::string> table, cast;
  for (const HeroInfo& hero : HeroHelper::listHero()) table.push_back(hero.id);
  for (const HeroModelAssets::Entry& e : HeroModelAssets::roster()) cast.emplace_back(e.id);
  EXPECT_EQ(cast, table);
}

// The ids come from the hero table and not from the cast's roster, so a hero the table lists
// without a model gets a failing test of its own.
class HeroTemplate : public ::testing::TestWithParam<std::string> {};

TEST_P(HeroTemplate, LoadsWithEveryStateWeaponProjectileAndSoundItsModelNeeds) {
  CastWorld cw;
  const std::string id = GetParam();
  const GameObject* prefab = ResourceLoader::getPrefabHeroModel(id);
  ASSERT_NE(prefab, nullptr) << cw.world.resources().lastError(ResourceLoader::pathHeroModel(id));
  const auto* model = prefab->getComponent<HeroModel>();
  ASSERT_NE(model, nullptr);
  // The entry is asserted because the id comes from the other list. Its `bowIdle` and `magic`
  // flags are what the template is compared with below.
  const HeroModelAssets::Entry* entry = HeroModelAssets::find(id);
  ASSERT_NE(entry, nullptr);
  const auto* twoIdles = dynamic_cast<const HeroModel2IdleStyle*>(model);
  EXPECT_EQ(twoIdles != nullptr, entry->bowIdle) << "the model class follows the table";

  ASSERT_TRUE(model->animator);
  const engine::Animator& animator = *model->animator;
  std::vector<const AnimationInfo*> records{&model->animIdle, &model->animAttackSword, &model->animAttackBow,
                                            &model->animDie};
  if (twoIdles) records.push_back(&twoIdles->animIdleWithBow);
  for (const AnimationInfo* info : records)
    EXPECT_TRUE(animator.hasState(info->name)) << id << " " << info->name;
  // The decisive moment lies inside its animation, so the callback is seen to happen.
  for (const AnimationInfo* info : {&model->animAttackSword, &model->animAttackBow, &model->animDie}) {
    // The delay must lie above 0 and at most at the clip's end. A delay of 0.4 s on a clip of 0.3
    // s fails the second check, and so does any positive delay on a missing state, for which
    // `clipLength` gives 0.
    EXPECT_GT(info->callbackDelay, 0.0f) << id << " " << info->name;
    EXPECT_LE(info->callbackDelay, clipLength(animator, info->name)) << id << " " << info->name;
  }

  ASSERT_FALSE(model->weaponSword.empty());
  ASSERT_FALSE(model->weaponBow.empty());
  // Gathers the sword parts by address so that the bow parts can be checked against them. Choosing
  // a weapon shows one list and hides the other, so an object in both would get two opposite
  // orders.
  std::set<const GameObject*> swordObjects;
  for (const auto& go : model->weaponSword) {
    ASSERT_TRUE(go);
    EXPECT_TRUE(isInside(*go, *prefab));
    swordObjects.insert(go.get());
  }
  for (const auto& go : model->weaponBow) {
    ASSERT_TRUE(go);
    EXPECT_EQ(swordObjects.count(go.get()), 0u) << "an object shown with both weapons";
  }
  ASSERT_TRUE(model->arrowHolderOnBow);
  // Uses the first bow part, which exists because the list was asserted not to be empty.
  EXPECT_TRUE(model->arrowHolderOnBow->isChildOf(model->weaponBow[0]->transform()))
      << "the projectile rests on the bow and is hidden with it";

  ASSERT_TRUE(model->prefabArrow);
  const GameObject& arrow = model->prefabArrow->gameObject();
  const auto* collider = arrow.getComponent<engine::Collider>();
  ASSERT_NE(collider, nullptr);
  // The projectile's collider has to be a trigger: it reports what it touches and does not push
  // it.
  EXPECT_TRUE(collider->isTrigger());
  const auto* magic = arrow.getComponent<MagicProjectileScript>();
  // Compares the component with the roster in both directions: a hero marked `magic` needs the
  // script, and one without the mark must not carry it.
  EXPECT_EQ(magic != nullptr, entry->magic);
  if (magic) {
    // Asserted, unlike the two effects after it, because the trail loop below follows this handle.
    ASSERT_TRUE(magic->projectileParticle);
    EXPECT_TRUE(magic->impactParticle);
    EXPECT_TRUE(magic->muzzleParticle);
    ASSERT_FALSE(magic->trailParticles.empty());
    for (const auto& trail : magic->trailParticles) {
      ASSERT_TRUE(trail);
      // The search is by name and not by address, so a trail renamed on one side only would no
      // longer be found.
      EXPECT_NE(magic->projectileParticle->transform().find(trail->name()), nullptr)
          << "each trail is found inside the flight effect by its name";
    }
  }

  for (const ActionSound* sound : {&model->attackMeleeSound, &model->attackRangedSound, &model->deadSound})
    EXPECT_NE(sound->clip, nullptr) << id;
  // The trigger checked earlier belongs to the projectile, which is a template of its own outside
  // this model, so it does not count here.
  EXPECT_EQ(prefab->getComponentInChildren<engine::Collider>(true), nullptr)
      << "no ray of the planners may meet the model";
}

// Reads the hero table through `HeroHelper`, in contrast to the roster walked by the first test of
// this file.
std::vector<std::string> heroIds() {
  std::vector<std::string> ids;
  for (const HeroInfo& hero : HeroHelper::listHero()) ids.push_back(hero.id);
  return ids;
}

// No name function is given, so gtest numbers these tests by position. The id added to the failure
// messages tells which hero is meant.
INSTANTIATE_TEST_SUITE_P(EveryHero, HeroTemplate, ::testing::ValuesIn(heroIds()));

// Checks one placed copy: its references must have been redirected from the template to the copy's
// own objects, or a change on one hero would reach the template and other copies.
TEST(CastRoster, AHeroCopyPointsAtItsOwnPartsAndPlaysItsStates) {
  CastWorld cw;
  HeroModel& model = cw.hero("h6");
  ASSERT_TRUE(model.animator);
  EXPECT_EQ(&model.animator->gameObject(), &model.gameObject());
  for (const auto& go : model.weaponSword) EXPECT_TRUE(isInside(*go, model.gameObject()));
  EXPECT_TRUE(model.arrowHolderOnBow->isChildOf(model.transform()));
  // The state and the shown parts are read with no frame stepped in between, so `useWeapon` must
  // take effect within the call.
  model.useWeapon(WeaponType::Bow);
  EXPECT_EQ(model.animator->currentState(), "IdleBow");
  for (const auto& go : model.weaponSword) EXPECT_FALSE(go->activeSelf());
  for (const auto& go : model.weaponBow) EXPECT_TRUE(go->activeSelf());
}

// What is expected of one enemy kind. `modelClass` is a plain string that `isClass` turns into a
// type check, so it must be spelled as one of the names listed there.
struct KindCase {
  EnemyKind kind;
  const char* modelClass;
  int voices;  // audio sources of the model's own
};

// The parameter pairs a kind's expectations with the boss flag.
class EnemyTemplate : public ::testing::TestWithParam<std::tuple<KindCase, bool>> {};

// Maps a class name to a `dynamic_cast`, which also accepts classes derived from the named one. An
// unlisted name gives false, so a misspelt entry in the case table fails its test instead of
// passing unnoticed.
bool isClass(const EnemyModel& m, const std::string& name) {
  if (name == "GhostModel") return dynamic_cast<const GhostModel*>(&m) != nullptr;
  if (name == "MummyModel") return dynamic_cast<const MummyModel*>(&m) != nullptr;
  if (name == "OrcModel") return dynamic_cast<const OrcModel*>(&m) != nullptr;
  if (name == "SkeletonModel") return dynamic_cast<const SkeletonModel*>(&m) != nullptr;
  if (name == "WerewolfModel") return dynamic_cast<const WerewolfModel*>(&m) != nullptr;
  return false;
}

TEST_P(EnemyTemplate, LoadsWithTheFiveStatesItsClassAndItsOwnVoices) {
  const auto [c, boss] = GetParam();
  CastWorld cw;
  const std::string path = EnemyModelAssets::path(c.kind, boss);
  const GameObject* prefab = cw.world.resources().load(path);
  ASSERT_NE(prefab, nullptr) << path;
  EXPECT_EQ(prefab->name(), "Model");
  // A boss uses twice the scale of the plain form. The other expectations in this test are the
  // same for both.
  EXPECT_FLOAT_EQ(prefab->transform().localScale().x, boss ? 2.0f : 1.0f);
  const auto* model = prefab->getComponent<EnemyModel>();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(isClass(*model, c.modelClass)) << path;
  ASSERT_TRUE(model->animator);
  for (const AnimationInfo* info :
       {&model->animIdle, &model->animDie, &model->animHitBack, &model->animPanic, &model->animAttack})
    EXPECT_TRUE(model->animator->hasState(info->name)) << path << " " << info->name;
  // Idle is left out: only the four actions need a delay above 0. Unlike the hero test, this one
  // sets no upper limit from the clip's length.
  for (const AnimationInfo* info :
       {&model->animDie, &model->animHitBack, &model->animPanic, &model->animAttack})
    EXPECT_GT(info->callbackDelay, 0.0f) << path << " " << info->name;
  EXPECT_NE(model->panicSound.clip, nullptr);
  EXPECT_NE(model->deadSound.clip, nullptr);
  const auto voices = voicesOf(*model);
  // The count must match exactly, so a voice added to a model class or dropped from it has to be
  // entered in the case table too. The cast avoids comparing signed with unsigned.
  ASSERT_EQ(static_cast<int>(voices.size()), c.voices);
  for (const auto& voice : voices) {
    ASSERT_TRUE(voice) << path;
    EXPECT_NE(voice->clip(), nullptr) << path << " " << voice->gameObject().name();
    EXPECT_TRUE(isInside(voice->gameObject(), *prefab)) << "the voices are the model's own";
  }
  EXPECT_EQ(prefab->getComponentInChildren<engine::Collider>(true), nullptr);
}

// `Combine` crosses the five kinds with both flag values, which gives ten tests.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, EnemyTemplate,
    ::testing::Combine(::testing::Values(KindCase{EnemyKind::Ghost, "GhostModel", 1},
                                         KindCase{EnemyKind::Mummy, "MummyModel", 1},
                                         KindCase{EnemyKind::Orc, "OrcModel", 1},
                                         KindCase{EnemyKind::Skeleton, "SkeletonModel", 3},
                                         KindCase{EnemyKind::Werewolf, "WerewolfModel", 2}),
                       ::testing::Bool()));

TEST(CastRoster, BoardKindNamesAndTheirOlderNamesPickTheModelledKinds) {
  // An empty `kind` means that the name must not pick any modelled kind.
  struct Case {
    const char* name;
    std::optional<EnemyKind> kind;
  };
  // The names e1 to e5 stand for the five kinds in the order shown, and e0 and e6 test both edges
  // of that range. `Ghost` with a capital must be refused, so the match is case-sensitive.
  for (const Case& c :
       {Case{"ghost", EnemyKind::Ghost}, Case{"mummy", EnemyKind::Mummy}, Case{"orc", EnemyKind::Orc},
        Case{"skeleton", EnemyKind::Skeleton}, Case{"werewolf", EnemyKind::Werewolf},
        Case{"e1", EnemyKind::Ghost}, Case{"e2", EnemyKind::Mummy}, Case{"e3", EnemyKind::Orc},
        Case{"e4", EnemyKind::Skeleton}, Case{"e5", EnemyKind::Werewolf}, Case{"e6", std::nullopt},
        Case{"e0", std::nullopt}, Case{"Ghost", std::nullopt}, Case{"goblin", std::nullopt},
        Case{"", std::nullopt}})
    EXPECT_EQ(EnemyModelAssets::kindOf(c.name), c.kind) << "'" << c.name << "'";
  // Goes round trip: the name given out for each kind must lead back to that kind, which ties the
  // two functions together when a kind is added.
  for (EnemyKind kind : EnemyModelAssets::KINDS)
    EXPECT_EQ(EnemyModelAssets::kindOf(EnemyModelAssets::nameOf(kind)), kind);
}

TEST(CastRoster, AnEnemyCopyHangsUnderItsEnemyAndPointsAtItsOwnAnimatorAndVoices) {
  CastWorld cw;
  EnemyModel& model = cw.enemy(EnemyKind::Skeleton);
  // The model's direct parent must be the enemy object, since the next check reads the name from
  // there.
  engine::GameObject* enemy = &model.transform().parent()->gameObject();
  EXPECT_EQ(enemy->name(), "Enemy");
  ASSERT_TRUE(model.animator);
  EXPECT_EQ(&model.animator->gameObject(), &model.gameObject());
  for (const auto& voice : voicesOf(model)) EXPECT_TRUE(voice->transform().isChildOf(model.transform()));
  // One frame is run before the state is read, so the copy has had an update in which to begin its
  // idle.
  cw.world.stepFrames(1);
  EXPECT_EQ(model.animator->currentState(), "Idle");
}

// `goblin` is a name that `kindOf` does not know, as the table above shows. `create` must still
// return a usable model, recognised here by the controller it shares with the placeholder class.
TEST(CastRoster, AKindWithoutAModelGetsTheStandInLook) {
  CastWorld cw;
  engine::GameObject& enemy = cw.world.createObject("Enemy");
  EnemyModel& model = EnemyModelAssets::create(enemy, "goblin", false);
  ASSERT_TRUE(model.animator);
  EXPECT_EQ(model.animator->controller(), EnemyPlaceholderModel::controller());
}

}  // namespace
