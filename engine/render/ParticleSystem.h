#pragma once
// Particle effects: a burst (and optionally a steady stream) of camera-facing particles, each with
// its own lifetime, speed and direction, pulled by gravity, changing size and colour over its life.
// The simulation runs in the update phase on game time, so it runs the same headless; the renderer
// only draws the particles that are alive.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

/// How an effect looks and moves.
struct ParticleSettings {
  int burstCount = 20;                           // particles emitted at once by play()
  float rate = 0;                                // particles per second after the burst, while emitting
  float duration = 0;                            // seconds the stream lasts (0: burst only)
  bool loop = false;                             // restart the stream (and burst) when the duration ends
  float lifetimeMin = 0.6f, lifetimeMax = 1.0f;  // seconds
  float speedMin = 2.0f, speedMax = 4.0f;        // world units per second
  Vec3 direction{0, 1, 0};                       // main direction of emission (object space)
  float spreadDegrees = 180;                     // half-angle of the cone around it (180: every direction)
  float emitRadius = 0;                          // particles start this far from the centre at most
  Vec3 gravity{0, -9.81f, 0};                    // world units per second squared
  float drag = 0;                                // fraction of speed lost per second
  float startSize = 0.3f, endSize = 0.0f;        // world units, over the life
  Color startColor = Color::white();             // colour at birth
  Color endColor = Color::white().withAlpha(0);  // colour at death
  SpriteRef sprite;                              // texture 0: a soft round dot
  bool additive = false;                         // brighten what is behind (sparks, glows)
  bool playOnAwake = true;                       // play at the start of the first frame it is enabled
  bool destroyWhenDone = false;                  // removes its object once everything has died out
  bool unscaledTime = false;                     // keeps running while the game is paused
  int sortingOrder = 0;                          // draw order among sprites of layer 0
  std::uint32_t seed = 0;                        // 0: a different sequence for every system
};

/// One live particle.
struct Particle {
  Vec3 position;       // world space
  Vec3 velocity;       // world units per second
  float age = 0;       // seconds since it was emitted
  float lifetime = 1;  // seconds it lives
  float spin = 0;      // picture-plane rotation, degrees
};

class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  /// The effect's settings; changes apply to particles emitted afterwards.
  ParticleSettings settings;

  /// Emits the burst and starts the stream (restarting it if running).
  void play();
  /// Stops emitting; with `clear` the live particles vanish too.
  void stop(bool clear = true);
  /// True while emitting or while any particle is alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  /// True while the stream is running.
  bool isEmitting() const { return emitting_; }
  /// The live particles.
  const std::vector<Particle>& particles() const { return particles_; }
  /// The size of a particle at its age.
  float sizeOf(const Particle& p) const;
  /// The colour of a particle at its age.
  Color colorOf(const Particle& p) const;
  /// Advances the effect by `dt` seconds (the update phase calls this).
  void simulate(float dt);

  /// Enabled particle systems of every world.
  static const ComponentRegistry<ParticleSystem>& registry() { return list(); }

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  static ComponentRegistry<ParticleSystem>& list();
  void emit(int count);
  float random01();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool wasPlaying_ = false;
  bool seeded_ = false;
  float streamTime_ = 0;
  float streamDebt_ = 0;
  std::minstd_rand rng_;
  RegistrySlot slot_;
};

}  // namespace engine
