/*
 * Adds particle effects to an arrow's launch and strike. At launch the flight effect becomes a
 * child of the projectile, while the muzzle flash is left standing in the world. On a wall or an
 * enemy the arrow's own strike runs first; then the impact effect appears and the trails are
 * detached so that they can outlast the projectile. Effects left behind are given timed
 * destruction.
 */
#include "cast/heroes/MagicProjectileScript.h"

#include <cmath>
#include <string>

#include "engine/core/SequenceScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Lifetimes in seconds, the muzzle's counted from the launch and the others from the strike.
constexpr float kMuzzleLife = 1.5f;
constexpr float kTrailLife = 3.0f;
constexpr float kFlightFxLife = 3.0f;
constexpr float kImpactLife = 5.0f;
constexpr float kLooseTrailLife = 2.0f;

/// The rotation that turns the up axis onto `dir`.
engine::Quat upTo(engine::Vec3 dir) {
  const engine::Vec3 to = dir.normalized();
  if (to.lengthSquared() == 0) return engine::Quat::identity();
  const engine::Vec3 up = engine::Vec3::up();
  const float d = engine::dot(up, to);
  // Near both poles the cross product below shrinks to nothing and gives no usable axis, so these
  // cases are answered directly. The guards also keep rounding from handing acos a value outside
  // -1 to 1.
  if (d > 0.99999f) return engine::Quat::identity();
  if (d < -0.99999f) return engine::Quat::angleAxis(180, engine::Vec3::right());
  // For a direction of +x the dot product is 0 and the axis is -z, and 90 degrees about -z carries
  // up onto +x.
  return engine::Quat::angleAxis(std::acos(d) * engine::kRad2Deg, engine::cross(up, to));
}

/// Destroys `object` after `seconds`, unless it is destroyed before.
void destroyAfter(engine::GameObject& object, float seconds) {
  engine::invokeAfter(
      seconds, [&object] { engine::destroy(object); }, &object);
}

}  // namespace

// The live effect handles are left out on purpose, so a copy never refers to another projectile's
// effects. A new configuration field must be added to this list by hand.
MagicProjectileScript::MagicProjectileScript(const MagicProjectileScript& other)
    : Arrow(other),
      impactParticle(other.impactParticle),
      projectileParticle(other.projectileParticle),
      muzzleParticle(other.muzzleParticle),
      trailParticles(other.trailParticles),
      impactNormal(other.impactNormal) {}

void MagicProjectileScript::onStartMoving() {
  engine::World& w = *world();
  const engine::Vec3 at = transform().position();
  const engine::Quat facing = transform().rotation();
  if (projectileParticle) projectileFx_.reset(&w.instantiate(*projectileParticle, at, facing, &transform()));
  if (muzzleParticle) destroyAfter(w.instantiate(*muzzleParticle, at, facing), kMuzzleLife);
}

void MagicProjectileScript::hitWall() {
  Arrow::hitWall();
  showImpactFx();
}

void MagicProjectileScript::hitEnemy() {
  Arrow::hitEnemy();
  showImpactFx();
}

void MagicProjectileScript::showImpactFx() {
  engine::World& w = *world();
  if (impactParticle)
    impactFx_.reset(&w.instantiate(*impactParticle, transform().position(), upTo(impactNormal)));

  if (engine::GameObject* flightFx = projectileFx_.get()) {
    for (const auto& trail : trailParticles) {
      if (!trail) continue;
      // The path uses the live effect's current name, so it holds whatever name the copy was
      // given.
      engine::Transform* found = transform().find(flightFx->name() + "/" + trail->name());
      if (!found) continue;
      // Detaching has to come before the flight effect is destroyed, or the trail would go with
      // its parent.
      found->setParent(nullptr, engine::KeepWorld::Yes);
      destroyAfter(found->gameObject(), kTrailLife);
    }
    destroyAfter(*flightFx, kFlightFxLife);
  }
  // An upper bound: an impact effect with a shorter lifetime of its own is gone earlier.
  if (engine::GameObject* impact = impactFx_.get()) destroyAfter(*impact, kImpactLife);

  // The first system is the projectile's own; the trails among the others linger where they are.
  const auto systems = gameObject().getComponentsInChildren<engine::ParticleSystem>(true);
  // Trails detached above are no longer children, so they are not met again here and keep their
  // longer time.
  for (std::size_t i = 1; i < systems.size(); ++i) {
    engine::GameObject& owner = systems[i]->gameObject();
    if (owner.name().find("Trail") == std::string::npos) continue;
    owner.transform().setParent(nullptr, engine::KeepWorld::Yes);
    destroyAfter(owner, kLooseTrailLife);
  }
}
