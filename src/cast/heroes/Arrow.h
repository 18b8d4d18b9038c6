#pragma once
// The projectile of the bow. It waits on the bow until the hero model launches it with move(); then
// it flies straight along its forward axis, strikes the enemy it was shot at or a wall, and reports
// through one of two callbacks. A flight that lasts 2 s without a strike counts as a hit on the
// enemy, so an attack always ends. It belongs to the board it was shot from: once that board is
// being replaced the arrow goes without a callback, so nothing of an old board acts on the new one.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Collider.h"

/// An arrow (the base of the projectiles a hero can shoot).
class Arrow : public engine::Component {
  ENGINE_COMPONENT(Arrow)
 public:
  Arrow() = default;
  /// Copies the configuration (the collider); the copy has not been launched.
  Arrow(const Arrow& other);

  /// Flight speed in world units per second.
  static constexpr float ARROW_SPEED = 100.0f;
  /// Seconds after which a flight without a strike counts as a hit on the enemy.
  static constexpr float MAX_FLIGHT_TIME = 2.0f;

  /// The arrow's own trigger collider, enabled at launch; the arrow's first collider when unset.
  engine::Handle<engine::Collider> arrowCollider;
  /// The enemy object this arrow was shot at.
  engine::Handle<engine::GameObject> enemy;
  /// Runs once when the arrow strikes its enemy (or its flight times out), or none.
  std::function<void()> onHitEnemy;
  /// Runs once when the arrow strikes a wall, or none.
  std::function<void()> onHitWall;
  /// Set on the first strike; later contacts are ignored.
  bool hasCollided = false;
  /// The root of the board the arrow was shot from (set at launch; none when shot from no board).
  engine::Handle<engine::GameObject> board;

  /// Leaves the bow and flies along `forward` toward `enemyObject`.
  virtual void move(engine::GameObject* enemyObject, engine::Vec3 forward, std::function<void()> onHitEnemy_,
                    std::function<void()> onHitWall_);

 protected:
  /// Called at launch, after the callbacks are stored; nothing in a plain arrow.
  virtual void onStartMoving() {}
  /// Strikes a wall: reports it and goes at the end of the frame.
  virtual void hitWall();
  /// Strikes the enemy: reports it and goes 0.02 s later.
  virtual void hitEnemy();

  /// Finds the collider and keeps it off until launch.
  void awake() override;
  /// Sorts a contact into the enemy, a wall, or something to pass through.
  void onTriggerEnter(engine::Collider& other) override;

 private:
  /// True (and the arrow going, its callbacks dropped) once its board is being replaced.
  bool boardGone();
  engine::Sequence flight();
  engine::SequenceHandle flight_;
};
