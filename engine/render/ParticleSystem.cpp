/*
 * Simulates bursts and streams of particles. play() resets the stream and emits the burst; each
 * update() then runs simulate(), which moves the live particles, drops the expired ones and lets
 * the stream emit more. Positions are in world space, so particles already emitted do not follow
 * the object. The random numbers come from one generator per system, so for a fixed seed the order
 * of the random01() calls in emit() decides how the effect looks.
 */
#include "engine/render/ParticleSystem.h"

#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::uint32_t nextSeed() {
  static std::atomic<std::uint32_t> counter{0x1234567u};
  return counter.fetch_add(0x9e3779b9u);
}
}  // namespace

ComponentRegistry<ParticleSystem>& ParticleSystem::list() {
  static ComponentRegistry<ParticleSystem> registry;
  return registry;
}

// Only the settings are copied: the new system starts with no particles, an unseeded generator and
// a registry slot of its own.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Component(other), settings(other.settings) {}

ParticleSystem::~ParticleSystem() { list().remove(slot_); }

void ParticleSystem::start() {
  // Started here rather than on awake, so settings given right after addComponent() apply.
  if (settings.playOnAwake && !wasPlaying_) play();
}

void ParticleSystem::onEnable() { list().add(this, slot_); }
void ParticleSystem::onDisable() { list().remove(slot_); }

float ParticleSystem::random01() {
  return static_cast<float>(rng_() - std::minstd_rand::min()) /
         static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

void ParticleSystem::play() {
  emitting_ = true;
  wasPlaying_ = true;
  streamTime_ = 0;
  streamDebt_ = 0;
  emit(settings.burstCount);
  // A burst-only effect stops emitting at once. simulate() ends a stream only when the duration is
  // above 0, so isPlaying() would otherwise stay true after the last particle died.
  if (settings.duration <= 0 && !settings.loop) emitting_ = false;
}

void ParticleSystem::stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

float ParticleSystem::sizeOf(const Particle& p) const {
  float t = p.lifetime > 0 ? clamp01(p.age / p.lifetime) : 1.0f;
  return lerp(settings.startSize, settings.endSize, t);
}

Color ParticleSystem::colorOf(const Particle& p) const {
  float t = p.lifetime > 0 ? clamp01(p.age / p.lifetime) : 1.0f;
  return lerp(settings.startColor, settings.endColor, t);
}

void ParticleSystem::emit(int count) {
  // Seeds once, at the first emission: a seed set later has no effect, and playing again continues
  // the sequence instead of repeating it.
  if (!seeded_) {
    std::uint32_t seed = settings.seed != 0 ? settings.seed : nextSeed();
    rng_.seed(seed == 0 ? 1 : seed);
    seeded_ = true;
  }
  const Transform& t = transform();
  Vec3 origin = t.position();
  Quat rot = t.rotation();
  Vec3 axis = (rot * settings.direction).normalized();
  if (axis.lengthSquared() == 0) axis = Vec3::up();
  // Two unit vectors across the axis, to turn a cone angle into a direction.
  Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3::up() : Vec3::right();
  Vec3 side = cross(axis, helper).normalized();
  Vec3 side2 = cross(axis, side);
  // A spread of 180 gives -1, so cosA below covers the whole sphere; 90 gives about 0, a half
  // sphere; 0 gives 1, and every particle flies along the axis.
  float cosMax = std::cos(std::clamp(settings.spreadDegrees, 0.0f, 180.0f) * kDeg2Rad);
  for (int i = 0; i < count; ++i) {
    // Uniform over the spherical cap: cos(angle) uniform in [cosMax, 1].
    float cosA = 1 - random01() * (1 - cosMax);
    float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
    float around = random01() * 2 * kPi;
    Vec3 dir = axis * cosA + (side * std::cos(around) + side2 * std::sin(around)) * sinA;
    Particle p;
    p.position = origin + dir * (settings.emitRadius * random01());
    p.velocity = dir * lerp(settings.speedMin, settings.speedMax, random01());
    p.lifetime = std::max(0.01f, lerp(settings.lifetimeMin, settings.lifetimeMax, random01()));
    p.spin = (random01() - 0.5f) * 360.0f;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt < 0) dt = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += settings.gravity * dt;
    // The lower limit of 0 keeps strong drag from reversing the motion: with drag 20 and dt 0.1
    // the factor would be -1.
    if (settings.drag > 0) p.velocity *= std::max(0.0f, 1 - settings.drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    streamTime_ += dt;
    if (settings.rate > 0) {
      // Carries the fraction of a particle over to the next step: at rate 10 and dt 0.25 the debt
      // is 2.5, so 2 are emitted and 0.5 stays; the next step reaches 3 and emits 3.
      streamDebt_ += settings.rate * dt;
      int n = static_cast<int>(streamDebt_);
      streamDebt_ -= static_cast<float>(n);
      emit(n);
    }
    if (settings.duration > 0 && streamTime_ >= settings.duration) {
      if (settings.loop) {
        streamTime_ = 0;
        emit(settings.burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::update() {
  World* w = world();
  if (!w) return;
  simulate(settings.unscaledTime ? w->clock().unscaledDeltaTime : w->clock().deltaTime);
  // Runs once per play(), when emission has ended and no particle is left, also after stop(). A
  // system that never played is not destroyed.
  if (wasPlaying_ && !isPlaying()) {
    wasPlaying_ = false;
    if (settings.destroyWhenDone) destroy(gameObject());
  }
}

}  // namespace engine
