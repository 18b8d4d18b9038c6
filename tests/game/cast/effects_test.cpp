// The effects of the cast: each plays at once where it is made and removes itself once it has
// played; the rings spread and fade; a magic bolt carries its flight effect, flashes at launch,
// bursts where it strikes and leaves its trail to fade where it was let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastWorld.h"
#include "cast/effects/EffectAssets.h"
#include "cast/effects/RippleRing.h"
#include "cast/effects/TrailEmitter.h"
#include "cast/heroes/HeroProjectiles.h"
#include "cast/heroes/MagicProjectileScript.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using casttest::CastWorld;
using engine::GameObject;
using engine::Handle;
using engine::Vec3;

// Adds up the particles of the systems in the whole tree, since an effect may be spread over
// several child objects.
int liveParticles(const GameObject& root) {
  int n = 0;
  for (const auto* s : root.getComponentsInChildren<engine::ParticleSystem>())
    n += static_cast<int>(s->particles().size());
  return n;
}

// The comparison adds 1 or 0 for each object. One that is still listed but already marked for
// destruction counts as gone.
int countNamed(const engine::World& world, const std::string& name) {
  int n = 0;
  for (const GameObject* go : world.allObjects()) n += go->name() == name && !go->isDestroyRequested();
  return n;
}

// One case: the path to load, the name expected on the prefab's root, and the lifetime in seconds.
// The root name also labels the test case, so it must be unique and hold nothing but letters,
// digits and underscores.
struct PlayEffect {
  std::string_view path;
  const char* root;
  float lifetime;
};

class PlayEffectTest : public ::testing::TestWithParam<PlayEffect> {};

TEST_P(PlayEffectTest, PlaysAtOnceAndRemovesItselfWhenItHasPlayed) {
  const PlayEffect& e = GetParam();
  CastWorld cw;
  const GameObject* prefab = cw.world.resources().load(e.path);
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(prefab->name(), e.root) << "the spawning code and its tests know the effect by this name";
  // The handle turns empty once its object is destroyed, which is how the checks below tell a
  // playing effect from one that has gone.
  Handle<GameObject> fx(&cw.world.instantiate(*prefab, {3, 0, 4}, engine::Quat::identity()));
  cw.world.stepFrames(2);
  EXPECT_GT(liveParticles(*fx), 10);
  // With a lifetime of L, counting the two frames above, the checks fall at about L/2 + 0.03 s and
  // L + 0.13 s. The extra 0.1 s allows for the rounding of times to whole frames.
  cw.world.stepSeconds(e.lifetime * 0.5f);
  EXPECT_TRUE(fx) << "still playing half way through";
  cw.world.stepSeconds(e.lifetime * 0.5f + 0.1f);
  EXPECT_FALSE(fx) << "gone once it has played";
}

INSTANTIATE_TEST_SUITE_P(Effects, PlayEffectTest,
                         ::testing::Values(PlayEffect{StagePrefabs::PATH_FX_COLLECT_STAR, "FxCollectStar",
                                                      EffectAssets::COLLECT_STAR_LIFETIME},
                                           PlayEffect{StagePrefabs::PATH_FX_ENEMY_DEATH, "FxEnemyDeath",
                                                      EffectAssets::ENEMY_DEATH_LIFETIME},
                                           PlayEffect{StagePrefabs::PATH_FX_FALLDOWN, "FxFalldown",
                                                      EffectAssets::FALLDOWN_LIFETIME}),
                         [](const auto& effect) { return std::string(effect.param.root); });

// Each effect gets a world of its own, so one that stays, as the flight effect does, cannot touch
// the next case.
TEST(MagicEffects, EveryMagicEffectPlaysAndRemovesItself) {
  for (const HeroModelAssets::Entry& hero : HeroModelAssets::roster()) {
    if (!hero.magic) continue;
    for (const char* part : {"Muzzle", "Impact", "Flight"}) {
      CastWorld cw;
      const std::string path = HeroProjectiles::magicEffectPath(hero.id, part);
      const GameObject* prefab = cw.world.resources().load(path);
      ASSERT_NE(prefab, nullptr) << path;
      Handle<GameObject> fx(&cw.world.instantiate(*prefab));
      cw.world.stepFrames(3);
      EXPECT_GT(liveParticles(*fx), 0) << path;
      // The flight effect lives as long as its bolt carries it; the bolt destroys it after a strike.
      if (std::string(part) == "Flight") continue;
      // Five seconds is an upper limit shared by the muzzle and impact effects, not the lifetime
      // of either.
      cw.world.stepSeconds(5);
      EXPECT_FALSE(fx) << path << " never goes";
    }
  }
}

// The times add up from the ring's start: 0.1 s lies within the 0.2 s delay, 0.5 s gives (0.5 -
// 0.2) / 0.6 = 0.5, and 1.0 s is past the end at 0.8 s. The tolerance of 0.04 covers one frame,
// which is worth about 0.028 of progress.
TEST(RippleRingTest, SpreadsAndFadesOutAfterItsDelay) {
  CastWorld cw;
  GameObject& go = cw.world.createObject("Ring");
  auto& renderer = go.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder);
  auto& ring = go.addComponent<RippleRing>();
  ring.delay = 0.2f;
  ring.duration = 0.6f;
  ring.startSize = 1;
  ring.endSize = 5;
  ring.startAlpha = 0.8f;
  cw.world.stepFrames(6);  // 0.1 s: waiting
  EXPECT_FLOAT_EQ(ring.progress(), 0.0f);
  EXPECT_FALSE(renderer.enabled()) << "not shown before its delay";
  cw.world.stepSeconds(0.4f);  // half way
  EXPECT_NEAR(ring.progress(), 0.5f, 0.04f);
  EXPECT_TRUE(renderer.enabled());
  // These ranges leave the curve open: half way through, the size and the alpha need only have
  // left their starting values without reaching the end.
  EXPECT_GT(go.transform().localScale().x, 1.5f);
  EXPECT_LT(go.transform().localScale().x, 5.0f);
  EXPECT_LT(renderer.material().color.a, 0.8f);
  EXPECT_GT(renderer.material().color.a, 0.1f);
  cw.world.stepSeconds(0.5f);
  // Progress stops at exactly 1 and the scale stays at the end size; it is the renderer that is
  // switched off.
  EXPECT_FLOAT_EQ(ring.progress(), 1.0f);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 5.0f);
  EXPECT_FALSE(renderer.enabled()) << "faded away";
}

TEST(TrailEmitterTest, StopsEmittingWhenLetGoAndKeepsWhatItHasEmitted) {
  CastWorld cw;
  GameObject& carrier = cw.world.createObject("Bolt");
  GameObject& trail = cw.world.createObject("Trail", &carrier.transform());
  auto& stream = trail.addComponent<engine::ParticleSystem>();
  stream.settings.rate = 60;
  stream.settings.duration = 1;
  stream.settings.loop = true;
  // At 60 particles a second, each living one second, none of those emitted in the eleven frames
  // below has died by the last check.
  stream.settings.lifetimeMin = stream.settings.lifetimeMax = 1;
  trail.addComponent<TrailEmitter>();
  cw.world.stepFrames(10);
  carrier.transform().setPosition({0, 0, 5});
  cw.world.stepFrames(1);
  EXPECT_TRUE(stream.isEmitting()) << "moving with its bolt, it keeps streaming";
  // Losing the parent is what ends the stream, and it does so within this call, as no frame runs
  // before the check. Moving the carrier above left the parent as it was.
  trail.transform().setParent(nullptr, engine::KeepWorld::Yes);
  EXPECT_FALSE(stream.isEmitting());
  EXPECT_FALSE(stream.particles().empty()) << "the particles already out fade where they are";
}

TEST(MagicEffects, ABoltFlashesAtLaunchCarriesItsGlowBurstsOnTheFoeAndLeavesNothingBehind) {
  for (const HeroModelAssets::Entry& hero : HeroModelAssets::roster()) {
    if (!hero.magic) continue;
    CastWorld cw;
    HeroModel& model = cw.hero(std::string(hero.id));
    model.useWeapon(WeaponType::Bow);
    GameObject& foe = cw.world.createObject("Foe");
    foe.transform().setPosition({0, 0, 15});
    // The box reaches from z = 12.75 to 17.25 and from the ground up to 4, across the path of a
    // bolt shot along +z from the origin.
    auto& box = foe.addComponent<engine::BoxCollider>();
    box.setSize({4.5f, 4, 4.5f});
    box.setCenter({0, 2, 0});
    int hits = 0;
    model.shootArrowToEnemy(
        foe, {0, 0, 1}, [&] { ++hits; }, nullptr);
    // The handle is taken while the bolt is still on the bow, because the model lets go of it at
    // launch and arrowOnBow() then returns null.
    Handle<MagicProjectileScript> bolt(dynamic_cast<MagicProjectileScript*>(model.arrowOnBow()));
    ASSERT_TRUE(bolt) << hero.id;
    // stepTo counts from the world's beginning. No frame has run yet, so this is also the time
    // since the shot, two frames past the moment of launch.
    cw.stepTo(model.animAttackBow.callbackDelay + 2.0 / 60);
    ASSERT_TRUE(bolt);
    ASSERT_NE(bolt->projectileEffect(), nullptr);
    EXPECT_TRUE(bolt->projectileEffect()->transform().isChildOf(bolt->transform()))
        << "the glow travels with the bolt";
    EXPECT_EQ(countNamed(cw.world, "MagicMuzzle"), 1) << "a flash where it left";
    // Looked up before the strike, while the trail still hangs under the flight effect; afterwards
    // it has no parent and could not be found from there.
    Handle<GameObject> trail(
        &bolt->projectileEffect()->transform().find(std::string(HeroProjectiles::TRAIL))->gameObject());
    // Stops on the very frame of the hit, within at most one second, so that the checks below see
    // the trail just as it is let go and the bolt can still be asked for its impact effect.
    for (int i = 0; i < 60 && hits == 0; ++i) cw.world.stepFrames(1);
    ASSERT_EQ(hits, 1) << hero.id << ": the bolt strikes the foe";
    ASSERT_NE(bolt->impactEffect(), nullptr);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->transform().parent(), nullptr) << "the trail is let go where the bolt struck";
    EXPECT_FALSE(trail->getComponent<engine::ParticleSystem>()->isEmitting());
    cw.world.stepSeconds(5.5f);
    // Keep these names in step with the objects' own: a name that no object bears counts as zero
    // as well.
    for (const char* name : {"MagicMuzzle", "MagicImpact", "MagicFlight", "Trail"})
      EXPECT_EQ(countNamed(cw.world, name), 0) << hero.id << ": " << name << " is left behind";
  }
}

}  // namespace
