// Particle effects: bursts and streams, lifetime, gravity, size and colour over life, stopping, and
// removing themselves once done.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// Steps a world holding particle systems, or one system directly, and compares particle counts,
// motion and looks with values worked out by hand. burst() gives settings with a fixed lifetime
// and seed, each test changes the fields it is about, and effect() puts them on a new object. The
// burst comes with the first frame, so tests step the world before they expect particles. The
// returned reference is good only while that object lives.
ParticleSystem& effect(World& world, const ParticleSettings& settings, Vec3 at = {}) {
  GameObject& go = world.createObject("effect");
  go.transform().setPosition(at);
  auto& ps = go.addComponent<ParticleSystem>();
  ps.settings = settings;
  return ps;
}

ParticleSettings burst(int count) {
  ParticleSettings s;
  s.burstCount = count;
  // Equal limits take the chance out of the lifetime: each particle lives exactly half a second.
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  s.seed = 42;
  return s;
}

TEST(ParticleSystem, PlaysItsBurstOnTheFirstFrameWithTheSettingsGivenAfterAdding) {
  World world;
  ParticleSystem& ps = effect(world, burst(25));
  EXPECT_TRUE(ps.particles().empty());
  world.stepFrames(1);
  EXPECT_EQ(ps.particles().size(), 25u);
  EXPECT_TRUE(ps.isPlaying());
  // A burst is emitted at once, so emitting ends in the same frame, while playing lasts until the
  // last particle is gone.
  EXPECT_FALSE(ps.isEmitting());
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetime) {
  World world;
  ParticleSystem& ps = effect(world, burst(10));
  world.stepFrames(1);
  // The first frame plus 0.4 seconds is still under the lifetime of 0.5; the 0.2 that follow go
  // past it.
  world.stepSeconds(0.4f);
  EXPECT_EQ(ps.particles().size(), 10u);
  world.stepSeconds(0.2f);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, GravityBendsTheFlight) {
  World world;
  ParticleSettings s = burst(1);
  s.direction = {1, 0, 0};
  s.spreadDegrees = 0;
  s.speedMin = s.speedMax = 2;
  s.gravity = {0, -10, 0};
  s.lifetimeMin = s.lifetimeMax = 5;
  // With automatic play off, the world's frame emits nothing, and the 500 steps of 0.001 below are
  // the whole flight of 0.5 seconds.
  s.playOnAwake = false;
  ParticleSystem& ps = effect(world, s, {0, 10, 0});
  world.stepFrames(1);
  ps.play();
  for (int i = 0; i < 500; ++i) ps.simulate(0.001f);
  ASSERT_EQ(ps.particles().size(), 1u);
  const Particle& p = ps.particles()[0];
  // Small semi-implicit steps land close to the exact throw.
  EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
  // The exact throw gives 10 - 1.25 = 8.75; updating velocity before position lands about 0.0025
  // lower, well inside the tolerance.
  EXPECT_NEAR(p.position.y, 10 - 0.5f * 10 * 0.25f, 0.01f);
  EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
}

TEST(ParticleSystem, EmissionStaysInsideItsCone) {
  World world;
  ParticleSettings s = burst(200);
  s.direction = {0, 1, 0};
  s.spreadDegrees = 20;
  // Without gravity the velocity after the first frame is still the one given at emission.
  s.gravity = {};
  ParticleSystem& ps = effect(world, s);
  world.stepFrames(1);
  // The cone's axis is +y, so the y of a unit velocity is the cosine of its angle to the axis;
  // within 20 degrees it is at least about 0.94.
  float cosMax = std::cos(20 * kDeg2Rad);
  for (const Particle& p : ps.particles()) EXPECT_GE(p.velocity.normalized().y, cosMax - 1e-3f);
}

TEST(ParticleSystem, SizeAndColourFollowTheLife) {
  World world;
  ParticleSettings s = burst(1);
  s.startSize = 2;
  s.endSize = 0;
  s.startColor = Color(1, 0, 0, 1);
  s.endColor = Color(0, 0, 1, 0);
  ParticleSystem& ps = effect(world, s);
  // A particle made by hand, at 0.5 / 2 = a quarter of its life: size goes from 2 towards 0 and
  // reaches 1.5.
  Particle p;
  p.lifetime = 2;
  p.age = 0.5f;
  EXPECT_FLOAT_EQ(ps.sizeOf(p), 1.5f);
  EXPECT_EQ(ps.colorOf(p), (Color{0.75f, 0, 0.25f, 0.75f}));
  // Past its lifetime the fraction stops at 1; unclamped, 3 / 2 would give a size of -1.
  p.age = 3;
  EXPECT_FLOAT_EQ(ps.sizeOf(p), 0);
}

TEST(ParticleSystem, StreamEmitsAtItsRateForItsDuration) {
  World world;
  ParticleSettings s = burst(0);
  s.rate = 60;
  s.duration = 1;
  // Longer than the whole test, so no particle dies and the count equals the number emitted.
  s.lifetimeMin = s.lifetimeMax = 10;
  ParticleSystem& ps = effect(world, s);
  world.stepFrames(1);
  world.stepSeconds(0.5f);
  EXPECT_NEAR(static_cast<float>(ps.particles().size()), 30, 2);
  world.stepSeconds(1.0f);
  // 1.5 seconds have passed but the stream lasts 1, hence 60 particles and not 90.
  EXPECT_NEAR(static_cast<float>(ps.particles().size()), 60, 2);
  EXPECT_FALSE(ps.isEmitting());
}

TEST(ParticleSystem, StopClearsOrLetsParticlesRunOut) {
  World world;
  ParticleSettings s = burst(5);
  s.rate = 30;
  s.duration = 2;
  ParticleSystem& ps = effect(world, s);
  world.stepFrames(2);
  ps.stop(false);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_FALSE(ps.particles().empty());
  ps.stop();
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, RemovesItsObjectWhenDoneIfAsked) {
  World world;
  ParticleSettings s = burst(3);
  s.destroyWhenDone = true;
  // The reference is not kept, since the system goes away together with its object.
  effect(world, s);
  world.stepFrames(1);
  ASSERT_NE(world.find("effect"), nullptr);
  world.stepSeconds(0.6f);
  EXPECT_EQ(world.find("effect"), nullptr);
}

TEST(ParticleSystem, TheSameSeedRepeatsTheSameEffect) {
  World world;
  ParticleSystem& a = effect(world, burst(8));
  // Both systems run side by side in one world, so they match only if neither draws on the other's
  // random numbers.
  ParticleSystem& b = effect(world, burst(8));
  world.stepFrames(3);
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (size_t i = 0; i < a.particles().size(); ++i)
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
}

}  // namespace
}  // namespace engine
