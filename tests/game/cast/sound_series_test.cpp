// The sound series of the five enemy kinds, heard on the null audio device: each burst starts (or
// starts over) on the model's own source at its listed time; a plain restart brings back a clip
// that is still sounding and leaves a finished one silent; the base action sounds are not played;
// and two series on one source both run to their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CastWorld.h"
#include "cast/enemies/SoundSeries.h"
#include "support/SoundWorld.h"

namespace {

using casttest::CastWorld;
using casttest::voicesOf;

/// One burst of a series as the sound table lists it.
struct Burst {
  float at;    // seconds after the action starts
  int source;  // index among the model's own sources
  SoundCall call;
};

struct SeriesCase {
  const char* name;
  EnemyKind kind;
  bool hitBack;  // the hit back's series, else the attack's
  std::vector<Burst> bursts;
};

constexpr SoundCall P = SoundCall::Play;
constexpr SoundCall R = SoundCall::RestartAndPlay;
constexpr SoundCall S = SoundCall::Restart;

std::vector<SeriesCase> cases() {
  return {
      {"GhostHitBack", EnemyKind::Ghost, true, {{0.7f, 0, P}, {1.22f, 0, R}, {1.74f, 0, R}}},
      {"GhostAttack", EnemyKind::Ghost, false, {{0.15f, 0, P}, {0.67f, 0, R}, {1.19f, 0, R}}},
      {"MummyHitBack",
       EnemyKind::Mummy,
       true,
       {{0.6f, 0, P}, {1.1f, 0, R}, {1.58f, 0, R}, {2.03f, 0, R}, {2.43f, 0, R}}},
      {"MummyAttack",
       EnemyKind::Mummy,
       false,
       {{0.05f, 0, P}, {0.55f, 0, R}, {1.03f, 0, R}, {1.48f, 0, R}, {1.88f, 0, R}}},
      {"OrcHitBack", EnemyKind::Orc, true, {{0.6f, 0, P}, {1.1f, 0, S}, {1.6f, 0, S}}},
      {"OrcAttack", EnemyKind::Orc, false, {{0.05f, 0, P}, {0.55f, 0, S}, {1.05f, 0, S}}},
      {"SkeletonHitBack", EnemyKind::Skeleton, true, {{1.0f, 0, P}, {1.35f, 1, P}}},
      {"SkeletonAttack", EnemyKind::Skeleton, false, {{0.5f, 0, P}, {0.85f, 1, P}}},
      {"WerewolfHitBack",
       EnemyKind::Werewolf,
       true,
       {{0.65f, 0, P}, {1.15f, 0, R}, {1.63f, 0, R}, {2.08f, 0, R}}},
      {"WerewolfAttack",
       EnemyKind::Werewolf,
       false,
       {{0.15f, 0, P}, {0.65f, 0, R}, {1.13f, 0, R}, {1.58f, 0, R}}},
  };
}

/// When each source was heard to start or start over, frame by frame for `seconds`.
std::vector<std::vector<double>> listen(CastWorld& cw,
                                        const std::vector<engine::Handle<engine::AudioSource>>& sources,
                                        float seconds) {
  std::vector<std::vector<double>> starts(sources.size());
  std::vector<bool> was(sources.size(), false);
  std::vector<float> position(sources.size(), 0);
  const double begin = cw.world.clock().time;
  while (cw.world.clock().time - begin < seconds) {
    cw.world.stepFrames(1);
    for (size_t i = 0; i < sources.size(); ++i) {
      const bool playing = sources[i]->isPlaying();
      const float at = sources[i]->time();
      if (playing && (!was[i] || at + 0.01f < position[i]))
        starts[i].push_back(cw.world.clock().time - begin);
      was[i] = playing;
      position[i] = at;
    }
  }
  return starts;
}

/// Replaces the clips of the model's sources by a tone of `seconds`.
std::vector<engine::Handle<engine::AudioSource>> toneSources(EnemyModel& m, float seconds) {
  auto sources = voicesOf(m);
  for (auto& s : sources) s->setClip(soundtest::tone("test tone", seconds));
  return sources;
}

void play(EnemyModel& m, bool hitBack) {
  if (hitBack)
    m.playAnimationHitBack(nullptr);
  else
    m.playAnimationAttack(nullptr);
}

::testing::AssertionResult heardAt(const std::vector<double>& heard, const std::vector<float>& expected) {
  // The bursts run on the frame clock: each is heard in the first frame that reaches its time.
  constexpr double kSlack = 1.5 / 60.0;
  bool same = heard.size() == expected.size();
  for (size_t i = 0; same && i < heard.size(); ++i) same = std::abs(heard[i] - expected[i]) <= kSlack;
  if (same) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "heard at";
  for (double h : heard) failure << " " << h;
  failure << "; expected";
  for (float e : expected) failure << " " << e;
  return failure;
}

class SoundSeriesTest : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SoundSeriesTest, ALongClipIsStartedOrStartedOverAtEveryListedTime) {
  const SeriesCase& c = GetParam();
  CastWorld cw;
  EnemyModel& m = cw.enemy(c.kind);
  cw.world.stepFrames(1);
  const auto sources = toneSources(m, 4.0f);
  play(m, c.hitBack);
  const auto heard = listen(cw, sources, 3.0f);
  for (size_t s = 0; s < sources.size(); ++s) {
    std::vector<float> expected;
    for (const Burst& b : c.bursts)
      if (b.source == static_cast<int>(s)) expected.push_back(b.at);
    EXPECT_TRUE(heardAt(heard[s], expected)) << c.name << ", source " << s;
  }
}

TEST_P(SoundSeriesTest, AShortClipThatHasEndedComesBackOnlyForTheCallsThatPlay) {
  const SeriesCase& c = GetParam();
  CastWorld cw;
  EnemyModel& m = cw.enemy(c.kind);
  cw.world.stepFrames(1);
  const auto sources = toneSources(m, 0.2f);
  play(m, c.hitBack);
  const auto heard = listen(cw, sources, 3.0f);
  for (size_t s = 0; s < sources.size(); ++s) {
    std::vector<float> expected;
    for (const Burst& b : c.bursts)
      if (b.source == static_cast<int>(s) && b.call != SoundCall::Restart) expected.push_back(b.at);
    EXPECT_TRUE(heardAt(heard[s], expected)) << c.name << ", source " << s;
  }
}

TEST_P(SoundSeriesTest, TheBaseActionSoundIsNotPlayedInsteadOrAsWell) {
  const SeriesCase& c = GetParam();
  CastWorld cw;
  SoundManager& service = soundtest::makeService(cw.world, 2);
  EnemyModel& m = cw.enemy(c.kind);
  m.hitBackSound = {soundtest::tone("plain hit back"), 0.1f};
  m.attackSound = {soundtest::tone("plain attack"), 0.1f};
  cw.world.stepFrames(1);
  play(m, c.hitBack);
  for (int i = 0; i < 150; ++i) {
    cw.world.stepFrames(1);
    for (const auto& voice : service.soundSources) EXPECT_TRUE(soundtest::playing(*voice).empty()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SoundSeriesTest, ::testing::ValuesIn(cases()),
                         [](const auto& series) { return std::string(series.param.name); });

TEST(SoundSeriesOverlap, AnAttackStartedDuringAHitBackLeavesBothSeriesRunningOnTheOneSource) {
  CastWorld cw;
  EnemyModel& m = cw.enemy(EnemyKind::Ghost);
  cw.world.stepFrames(1);
  const auto sources = toneSources(m, 4.0f);
  m.playAnimationHitBack(nullptr);
  cw.world.stepFrames(18);  // 0.3 s
  m.playAnimationAttack(nullptr);
  const auto heard = listen(cw, sources, 2.0f);
  // The hit back's bursts at 0.7, 1.22 and 1.74 s and the attack's at 0.15, 0.67 and 1.19 s after
  // it, counted here from the attack.
  EXPECT_TRUE(heardAt(heard[0], {0.15f, 0.4f, 0.67f, 0.92f, 1.19f, 1.44f}));
}

TEST(SoundSeriesCalls, EachCallDoesToTheSourceWhatItsNameSays) {
  CastWorld cw;
  auto& source = cw.world.createObject("Voice").addComponent<engine::AudioSource>();
  source.setClip(soundtest::tone("tone", 0.2f));
  SoundSeries::apply(SoundCall::Restart, source);
  EXPECT_FALSE(source.isPlaying()) << "a restart alone starts nothing";
  SoundSeries::apply(SoundCall::Play, source);
  EXPECT_TRUE(source.isPlaying());
  cw.world.stepFrames(6);
  ASSERT_GT(source.time(), 0.05f);
  SoundSeries::apply(SoundCall::Restart, source);
  EXPECT_LT(source.time(), 0.01f) << "a clip still sounding starts over";
  cw.world.stepFrames(30);
  ASSERT_FALSE(source.isPlaying());
  SoundSeries::apply(SoundCall::Restart, source);
  cw.world.stepFrames(1);
  EXPECT_FALSE(source.isPlaying()) << "a finished clip stays silent";
  SoundSeries::apply(SoundCall::RestartAndPlay, source);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_LT(source.time(), 0.01f);
}

}  // namespace
