// The cast is loaded from model files: every hero of the hero table and every enemy kind (and its
// boss) has a file under assets/ that loads through the world's resources with its model component,
// every animation state its class plays, and its references to parts and projectiles resolved; and
// no code builds those paths any more.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CastWorld.h"
#include "cast/enemies/SkeletonModel.h"
#include "cast/enemies/WerewolfModel.h"
#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModel2IdleStyle.h"
#include "cast/heroes/HeroProjectiles.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ModelFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/sound/SoundVolumeDispatcher.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

using casttest::CastWorld;
using casttest::voicesOf;
using engine::GameObject;

// The root is compared by address first, because a component may sit on the root itself and still
// count as inside the model.
bool inside(const GameObject& part, const GameObject& root) {
  return &part == &root || part.transform().isChildOf(root.transform());
}

// Looks up each record's state by name and checks that it has a clip of some length. The function
// must return void for the ASSERT macros to compile, and a failed ASSERT leaves only this helper:
// the calling test goes on.
void expectStates(const engine::Animator& animator, const std::vector<const AnimationInfo*>& records) {
  for (const AnimationInfo* info : records) {
    EXPECT_TRUE(animator.hasState(info->name)) << "no state '" << info->name << "'";
    // The index is checked before it is used, since `findState` is expected to give a negative
    // number for a name it does not know.
    const int i = animator.controller()->findState(info->name);
    ASSERT_GE(i, 0);
    // The clip has to be known to exist before the next line asks for its length.
    ASSERT_NE(animator.controller()->state(i).clip, nullptr) << info->name;
    EXPECT_GT(animator.controller()->state(i).clip->length(), 0.0f) << info->name;
  }
}

// Supplies the parameters for the hero suite, so it runs while gtest registers tests, before any
// test body has made a world. The last test also uses it to walk the same heroes.
std::vector<std::string> heroIds() {
  std::vector<std::string> ids;
  for (const HeroModelAssets::Entry& e : HeroModelAssets::roster()) ids.emplace_back(e.id);
  return ids;
}

// The parameter is a hero id, which also serves as the end of the test name.
class HeroModelFile : public ::testing::TestWithParam<std::string> {};

TEST_P(HeroModelFile, LoadsFromItsFileWithEveryStateAndEveryReferenceResolved) {
  const std::string id = GetParam();
  const std::string path = ResourceLoader::pathHeroModel(id);
  // Resource paths carry no extension, so `.model` is added here. Checking the disk separately
  // from the load tells a missing file apart from one that fails to build.
  EXPECT_TRUE(std::filesystem::is_regular_file(testsupport::assetDir() + "/" + path + ".model")) << path;
  CastWorld cw;
  const GameObject* prefab = cw.world.resources().load(path);
  ASSERT_NE(prefab, nullptr) << cw.world.resources().lastError(path);
  const auto* model = prefab->getComponent<HeroModel>();
  ASSERT_NE(model, nullptr);
  // Null for a hero with a single idle. The pointer is used twice: to compare the class with the
  // roster, and to reach the additional bow idle record.
  const auto* twoIdles = dynamic_cast<const HeroModel2IdleStyle*>(model);
  // Checks both directions: a hero marked `bowIdle` must have the two-idle class, and a hero
  // without the mark must not have it.
  EXPECT_EQ(twoIdles != nullptr, HeroModelAssets::find(id)->bowIdle);

  ASSERT_TRUE(model->animator);
  // The animator must sit on the root of the template, next to the model component, and not on
  // some part below it.
  EXPECT_EQ(&model->animator->gameObject(), prefab);
  std::vector<const AnimationInfo*> records{&model->animIdle, &model->animAttackSword, &model->animAttackBow,
                                            &model->animDie};
  // Only the two-idle class has this record, so four states are checked for one style of hero and
  // five for the other.
  if (twoIdles) records.push_back(&twoIdles->animIdleWithBow);
  expectStates(*model->animator, records);

  ASSERT_FALSE(model->weaponSword.empty());
  ASSERT_FALSE(model->weaponBow.empty());
  // The handle is tested before it is followed, so an unresolved reference fails the assertion
  // instead of being dereferenced.
  for (const auto& part : model->weaponSword) ASSERT_TRUE(part && inside(*part, *prefab));
  for (const auto& part : model->weaponBow) ASSERT_TRUE(part && inside(*part, *prefab));
  ASSERT_TRUE(model->arrowHolderOnBow);
  // Index 0 is valid because `weaponBow` was asserted not to be empty above. The holder must hang
  // below the first bow part, not merely somewhere in the model.
  EXPECT_TRUE(model->arrowHolderOnBow->isChildOf(model->weaponBow[0]->transform()));
  // The projectile is the template registered under its resource path, not a copy of it.
  ASSERT_TRUE(model->prefabArrow);
  EXPECT_EQ(&model->prefabArrow->gameObject(), cw.world.resources().load(HeroProjectiles::path(id)));
  for (const ActionSound* s : {&model->attackMeleeSound, &model->attackRangedSound, &model->deadSound})
    EXPECT_NE(s->clip, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryHero, HeroModelFile, ::testing::ValuesIn(heroIds()),
                         [](const auto& c) { return c.param; });

// One enemy model file: a kind in its plain or its boss form.
struct EnemyFile {
  EnemyKind kind;
  bool boss;
};

// Pairs every entry of `KINDS` with both values of `boss`, so a kind added to that list is tested
// in both forms without a change here.
std::vector<EnemyFile> enemyFiles() {
  std::vector<EnemyFile> out;
  for (EnemyKind kind : EnemyModelAssets::KINDS)
    for (bool boss : {false, true}) out.push_back({kind, boss});
  return out;
}

// The parameter is a kind and form pair from `enemyFiles`.
class EnemyModelFile : public ::testing::TestWithParam<EnemyFile> {};

TEST_P(EnemyModelFile, LoadsFromItsFileWithEveryStateAndItsOwnVoices) {
  const auto [kind, boss] = GetParam();
  const std::string path = EnemyModelAssets::path(kind, boss);
  EXPECT_TRUE(std::filesystem::is_regular_file(testsupport::assetDir() + "/" + path + ".model")) << path;
  CastWorld cw;
  const GameObject* prefab = cw.world.resources().load(path);
  ASSERT_NE(prefab, nullptr) << cw.world.resources().lastError(path);
  EXPECT_EQ(prefab->name(), EnemyModelAssets::MODEL);
  // The boss form is told apart by its root scale of 2 against 1. Only the x axis is checked.
  EXPECT_FLOAT_EQ(prefab->transform().localScale().x, boss ? 2.0f : 1.0f);
  const auto* model = prefab->getComponent<EnemyModel>();
  ASSERT_NE(model, nullptr);
  ASSERT_TRUE(model->animator);
  EXPECT_EQ(&model->animator->gameObject(), prefab);
  expectStates(*model->animator, {&model->animIdle, &model->animDie, &model->animHitBack, &model->animPanic,
                                  &model->animAttack});
  const std::vector<engine::Handle<engine::AudioSource>> voices = voicesOf(*model);
  ASSERT_FALSE(voices.empty()) << "every modelled kind plays its blows on a voice of its own";
  for (const auto& voice : voices) {
    ASSERT_TRUE(voice);
    EXPECT_TRUE(inside(voice->gameObject(), *prefab));
    EXPECT_NE(voice->clip(), nullptr);
    const auto* dispatcher = voice->gameObject().getComponent<SoundVolumeDispatcher>();
    ASSERT_NE(dispatcher, nullptr) << voice->gameObject().name();
    // The dispatcher must hold the very source that sits beside it. One that pointed at another
    // voice would pass the null check above but fail here.
    EXPECT_EQ(dispatcher->audioSource.get(), voice.get());
  }
  // Placed on an enemy, the copy's references point into the copy.
  EnemyModel& live = cw.enemy(kind, boss);
  // `typeid` on a reference to a polymorphic object gives its real class, so this shows that the
  // copy kept the template's derived model class and not just the `EnemyModel` base.
  EXPECT_EQ(typeid(live), typeid(*model));
  ASSERT_TRUE(live.animator);
  EXPECT_EQ(&live.animator->gameObject(), &live.gameObject());
  for (const auto& voice : voicesOf(live))
    EXPECT_TRUE(voice && inside(voice->gameObject(), live.gameObject()));
}

// The suffix keeps the two tests of one kind apart, as gtest needs a different name for each
// parameter.
INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyModelFile, ::testing::ValuesIn(enemyFiles()), [](const auto& c) {
  return std::string(EnemyModelAssets::nameOf(c.param.kind)) + (c.param.boss ? "Boss" : "");
});

TEST(CastModelFiles, NoCodeBuildsTheCastsPathsAnyMore) {
  // The same registration with an asset folder that holds no models: nothing loads, so what loads
  // in the game comes from the files.
  const testsupport::TempDir empty("no-models");
  // Set before the world is made and undone after the inner block ends, so the loads that are
  // meant to fail and the world's destruction both fall inside the quiet span.
  engine::setLogQuiet(true);
  {
    // The temporary folder is declared before this block, so it outlives the world that uses it as
    // its asset root.
    engine::WorldConfig config;
    config.assetRoot = empty.path();
    engine::World world(config);
    HeroModelAssets::registerWith(world.resources());
    EnemyModelAssets::registerWith(world.resources());
    for (const std::string& id : heroIds()) {
      // A null here and a loaded projectile on the next check, from the same empty folder, show
      // that the registration itself ran and only the models depend on files.
      EXPECT_EQ(world.resources().load(ResourceLoader::pathHeroModel(id)), nullptr) << id;
      EXPECT_NE(world.resources().load(HeroProjectiles::path(id)), nullptr)
          << "projectiles stay built in code";
    }
    for (const EnemyFile& e : enemyFiles())
      EXPECT_EQ(world.resources().load(EnemyModelAssets::path(e.kind, e.boss)), nullptr);
  }
  engine::setLogQuiet(false);
}

}  // namespace
