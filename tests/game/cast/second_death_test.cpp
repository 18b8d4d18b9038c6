// The second death sounds: the skeleton's clatter 1.35 s and the werewolf's howl 1.15 s into their
// deaths, on the model's own source, after the death sound that starts at once; heard to their end
// before the enemy is removed; dropped with a model that is gone first; and no second sound for the
// kinds that keep the plain death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastWorld.h"
#include "support/SoundWorld.h"

namespace {

using casttest::CastWorld;
using casttest::framesIn;

// One case: the kind, the seconds from the start of the death to its second sound, and a function
// that fetches the source from the kind's own class, since the field is not reached through
// `EnemyModel`.
struct SecondDeath {
  EnemyKind kind;
  float delay;
  engine::Handle<engine::AudioSource> (*source)(const EnemyModel&);
};

// The cast is to a reference, so a model of another class throws `std::bad_cast` and fails the
// test instead of yielding a null pointer.
engine::Handle<engine::AudioSource> skeletonExt(const EnemyModel& m) {
  return dynamic_cast<const SkeletonModel&>(m).deadSoundExt;
}
engine::Handle<engine::AudioSource> werewolfExt(const EnemyModel& m) {
  return dynamic_cast<const WerewolfModel&>(m).deadSoundExt;
}

// The three tests below each run for both kinds, with the case as parameter.
class SecondDeathTest : public ::testing::TestWithParam<SecondDeath> {};

TEST_P(SecondDeathTest, StartsOnTheModelsOwnSourceAtItsDelayAfterTheDeathSound) {
  const SecondDeath& c = GetParam();
  CastWorld cw;
  SoundManager& service = soundtest::makeService(cw.world, 2);
  EnemyModel& m = cw.enemy(c.kind);
  cw.world.stepFrames(1);
  engine::Handle<engine::AudioSource> ext = c.source(m);
  ASSERT_TRUE(ext);
  ASSERT_TRUE(ext->transform().isChildOf(m.transform()));
  // No callback is passed, so nothing in the test removes the enemy when its death ends.
  m.playAnimationDie(nullptr);
  cw.world.stepFrames(2);
  ASSERT_NE(m.deadSound.clip, nullptr);
  EXPECT_EQ(soundtest::playing(*service.soundSources[0]), std::vector<std::string>{m.deadSound.clip->name()})
      << "the death sound starts with the death";
  // Two frames have already run, so subtracting 3 stops one frame short of the delay. If 1.35 s
  // counts as 81 frames, 2 + 78 gives frame 80.
  cw.world.stepFrames(framesIn(c.delay) - 3);
  EXPECT_FALSE(ext->isPlaying()) << "a frame before its delay";
  // Two more frames go one past the delay, to frame 82 in the same example, which leaves a frame
  // of tolerance for the start.
  cw.world.stepFrames(2);
  EXPECT_TRUE(ext->isPlaying());
  // After at most two frames of play the position is about 0.033 s. The limit of 2.5 frames, about
  // 0.042 s, leaves room for rounding but would catch a sound that began earlier.
  EXPECT_LT(ext->time(), 2.5f / 60.0f) << "just begun";
}

TEST_P(SecondDeathTest, IsHeardToItsEndBeforeTheEnemyIsRemoved) {
  const SecondDeath& c = GetParam();
  CastWorld cw;
  EnemyModel& m = cw.enemy(c.kind);
  engine::Handle<engine::AudioSource> ext = c.source(m);
  ASSERT_TRUE(ext);
  ASSERT_NE(ext->clip(), nullptr);
  // The die callback may not come before the second sound is over. A 2 s clip on the skeleton, for
  // example, would need a delay of at least 1.35 + 2 = 3.35 s.
  EXPECT_GE(m.animDie.callbackDelay, c.delay + static_cast<float>(ext->clip()->length()));
}

TEST_P(SecondDeathTest, IsDroppedWhenTheEnemyIsGoneFirst) {
  const SecondDeath& c = GetParam();
  CastWorld cw;
  EnemyModel& m = cw.enemy(c.kind);
  cw.world.stepFrames(1);
  // The name is copied while the source still exists, because the model and its source are gone by
  // the time it is compared.
  const std::string clip = c.source(m)->clip()->name();
  m.playAnimationDie(nullptr);
  // Stops halfway to the second sound, so it is still pending when the enemy is destroyed.
  cw.world.stepFrames(framesIn(c.delay * 0.5f));
  engine::destroy(m.transform().parent()->gameObject());
  // Together with the half delay already run, this reaches 1.5 times the delay, or about 2.03 s
  // for the skeleton, well past the moment the sound was due.
  cw.world.stepSeconds(c.delay);
  // Asks the mixer and not the source, which was destroyed with the enemy, so a clip started by
  // any other route would be found as well.
  for (const engine::VoiceInfo& v : cw.mixer.voices()) EXPECT_NE(v.clipName, clip);
}

INSTANTIATE_TEST_SUITE_P(SkeletonAndWerewolf, SecondDeathTest,
                         ::testing::Values(SecondDeath{EnemyKind::Skeleton, 1.35f, skeletonExt},
                                           SecondDeath{EnemyKind::Werewolf, 1.15f, werewolfExt}),
                         [](const auto& death) {
                           return std::string(EnemyModelAssets::nameOf(death.param.kind));
                         });

TEST(SecondDeath, TheKindsWithThePlainDeathPlayNothingOfTheirOwnWhenTheyDie) {
  for (EnemyKind kind : {EnemyKind::Ghost, EnemyKind::Mummy, EnemyKind::Orc}) {
    // Each kind gets a fresh world, so no sound or object from the previous one can affect the
    // result.
    CastWorld cw;
    EnemyModel& m = cw.enemy(kind);
    cw.world.stepFrames(1);
    m.playAnimationDie(nullptr);
    // Checks after every single frame up to one before the die callback is due, so even a very
    // short sound would be caught.
    for (int i = 0; i < framesIn(m.animDie.callbackDelay) - 1; ++i) {
      cw.world.stepFrames(1);
      for (const auto& voice : casttest::voicesOf(m))
        ASSERT_FALSE(voice->isPlaying()) << EnemyModelAssets::nameOf(kind);
    }
  }
}

}  // namespace
