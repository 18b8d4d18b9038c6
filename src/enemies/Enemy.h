#pragma once
// An enemy on the board. It never acts on its own: it stands on its cell showing its stars (its
// `level`) and reacts only when the hero's attack lands or a trapdoor opens under it. It dies,
// strikes back, or, after an arrow it cannot stand, panics and charges along its facing until the
// hero, a wall or the edge of the board stops it.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "stage/MovingMarkerData.h"
#include "stage/StageFoe.h"

class EnemyModel;

/// An ordinary enemy, standing on a cell centre and facing along a world axis.
class Enemy : public StageFoe {
  ENGINE_COMPONENT(Enemy)
 public:
  /// Charge speed in world units per second (12 cells per second).
  static constexpr float MOVING_SPEED = 60.0f;
  /// Number of cells a charge probes, the enemy's own cell included.
  static constexpr int NUM_PROBES = 16;
  /// Height from which the down rays start.
  static constexpr float PROBE_HEIGHT = 20.0f;
  /// Length of the down rays.
  static constexpr float PROBE_LENGTH = 30.0f;
  /// Height of the rays cast ahead for walls on cell edges.
  static constexpr float EDGE_PROBE_HEIGHT = 0.5f;
  /// Reach of the edge rays: a wall on the cell's far edge is within it, the next centre is not.
  static constexpr float EDGE_PROBE_LENGTH = 3.0f;
  /// Seconds the turn toward the hero takes.
  static constexpr float TURN_DURATION = 0.1f;

  /// The model that plays the enemy's animations and sounds.
  engine::Handle<EnemyModel> enemyModel;

  /// Dies: leaves the live-enemy count now and is removed with a death effect once the model's
  /// death animation is over.
  void die() override;
  /// Marks the enemy dead, counts it out and hides its stars; an enemy is counted out only once.
  void onDied();
  /// Falls into the water: counted out, a splash and the fall effect, and its object deactivated.
  void fallDown() override;
  /// Strikes back after a sword blow; `onHitBack(true)` when the blow lands.
  void hitBack(std::function<void(bool)> onHitBack) override;
  /// Turns to face the hero in 0.1 s; `onComplete` when turned.
  void lookAtHero(engine::Transform& hero, std::function<void()> onComplete) override;
  /// Panics; `onComplete` when the panic is over.
  void panic(std::function<void()> onComplete) override;
  /// Turns to the hero and charges along its facing. It strikes the hero (`onHitBackHero(true)`),
  /// stops short at a wall or at the end of its range (`onHitBackHero(false)`), or runs off the board
  /// and counts as killed (`onDiedCallback()`).
  void moveTowardHeroToHitBack(engine::Transform& hero, std::function<void()> onDiedCallback,
                               std::function<void(bool)> onHitBackHero) override;
  /// Plans the charge from where the enemy stands along its facing.
  virtual MovingMarkerData findTargetPointForMoving();

 protected:
  /// Joins the live-enemy count and shows its stars.
  void start() override;
  /// Points the model at its copy when the board is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

  /// Turns toward `point` in 0.1 s with no axis constraint and the default up vector.
  void turnToward(engine::Vec3 point, std::function<void()> onComplete);

 private:
  /// Runs the planned charge once the turn is over.
  void charge(std::function<void()> onDiedCallback, std::function<void(bool)> onHitBackHero);
  /// What happens where the charge ends.
  void endCharge(const MovingMarkerData& plan, const std::function<void()>& onDiedCallback,
                 const std::function<void(bool)>& onHitBackHero);
  /// Adds `amount` to the stage's live-enemy count.
  static void updateLiveCount(int amount);
};
