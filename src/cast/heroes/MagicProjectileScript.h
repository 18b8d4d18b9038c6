#pragma once
// A projectile variant with particle effects: a flight effect carried along, an optional muzzle
// flash at launch, an impact effect where it strikes, and trails that linger after the strike.

#include <vector>

#include "cast/heroes/Arrow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

/// A magic projectile.
class MagicProjectileScript : public Arrow {
  ENGINE_COMPONENT(MagicProjectileScript)
 public:
  MagicProjectileScript() = default;
  /// Copies the configuration (the templates and the normal); the copy has no effects yet.
  MagicProjectileScript(const MagicProjectileScript& other);

  /// Effect created where the projectile strikes.
  engine::Handle<const engine::GameObject> impactParticle;
  /// Effect carried by the projectile in flight.
  engine::Handle<const engine::GameObject> projectileParticle;
  /// Effect created at launch, or none.
  engine::Handle<const engine::GameObject> muzzleParticle;
  /// Trail effects inside the flight effect, each found there by its name.
  std::vector<engine::Handle<const engine::GameObject>> trailParticles;
  /// Direction that the impact effect's up axis faces.
  engine::Vec3 impactNormal{0, 1, 0};

  /// The flight effect now carried, or none.
  engine::GameObject* projectileEffect() const { return projectileFx_.get(); }
  /// The impact effect once created, or none.
  engine::GameObject* impactEffect() const { return impactFx_.get(); }

 protected:
  /// Creates the flight effect (and the muzzle flash).
  void onStartMoving() override;
  /// The arrow's wall strike, then the impact effect.
  void hitWall() override;
  /// The arrow's enemy strike, then the impact effect.
  void hitEnemy() override;

 private:
  void showImpactFx();

  engine::Handle<engine::GameObject> projectileFx_;
  engine::Handle<engine::GameObject> impactFx_;
};
