#include "enemies/Enemy.h"

#include <optional>
#include <utility>

#include "board/Constant.h"
#include "cast/enemies/EnemyModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "shell/sound/SoundManager.h"
#include "stage/EffectSpawner.h"
#include "stage/GameManager.h"
#include "stage/StageMap.h"

namespace {

/// The object a ray met, or nullptr when it met nothing.
engine::GameObject* hitObject(const std::optional<engine::RaycastHit>& hit) {
  return hit && hit->collider ? &hit->collider->gameObject() : nullptr;
}

bool isHeroOrWall(const engine::GameObject& object) {
  return object.compareTag(Constant::TAG_HERO) || object.compareTag(Constant::TAG_WALL);
}

}  // namespace

void Enemy::start() {
  updateLiveCount(1);
  setStars(level);
}

void Enemy::remapReferences(const engine::ReferenceMap& map) {
  StaredObject::remapReferences(map);
  map.remap(enemyModel);
}

void Enemy::updateLiveCount(int amount) {
  if (GameManager* manager = GameManager::instance) manager->updateNumEnemies(amount);
}

void Enemy::die() {
  onDied();
  engine::Handle<engine::GameObject> self(&gameObject());
  auto removeBody = [self] {
    if (!self) return;
    const engine::Vec3 at = self->transform().position();
    engine::destroy(*self);
    EffectSpawner::spawnEnemyDeath(at);
  };
  if (enemyModel)
    enemyModel->playAnimationDie(std::move(removeBody));
  else
    removeBody();
}

void Enemy::onDied() {
  // Two death paths can meet (a trapdoor opening under an enemy that is already dying); the count
  // must drop once per enemy or the stage would be won with an enemy still standing.
  if (!isAlive) return;
  isAlive = false;
  // An enemy of a board that is being replaced is no longer in the stage's count, which belongs to
  // the new board by now.
  if (!gameObject().isDestroyRequested()) updateLiveCount(-1);
  hideStar();
}

void Enemy::fallDown() {
  onDied();
  if (SoundManager* sound = SoundManager::instance) sound->playWaterSplash();
  EffectSpawner::spawnFalldown(transform().position());
  gameObject().setActive(false);
}

void Enemy::hitBack(std::function<void(bool)> onHitBack) {
  auto strike = [onHitBack = std::move(onHitBack)] {
    if (onHitBack) onHitBack(true);
  };
  if (enemyModel)
    enemyModel->playAnimationHitBack(std::move(strike));
  else
    strike();
}

void Enemy::turnToward(engine::Vec3 point, std::function<void()> onComplete) {
  // The turn and the charge belong to the enemy: they stop when its board goes.
  engine::Tween turn =
      engine::tweens()
          .doLookAt(transform(), point, TURN_DURATION, engine::AxisConstraint::None, engine::Vec3::up())
          .setLink(gameObject());
  if (onComplete) turn.onComplete(std::move(onComplete));
}

void Enemy::lookAtHero(engine::Transform& hero, std::function<void()> onComplete) {
  turnToward(hero.position(), std::move(onComplete));
}

void Enemy::panic(std::function<void()> onComplete) {
  if (enemyModel)
    enemyModel->playAnimationPanic(std::move(onComplete));
  else if (onComplete)
    onComplete();
}

void Enemy::moveTowardHeroToHitBack(engine::Transform& hero, std::function<void()> onDiedCallback,
                                    std::function<void(bool)> onHitBackHero) {
  engine::Handle<Enemy> self(this);
  lookAtHero(hero,
             [self, onDiedCallback = std::move(onDiedCallback), onHitBackHero = std::move(onHitBackHero)] {
               if (self) self->charge(onDiedCallback, onHitBackHero);
             });
}

void Enemy::charge(std::function<void()> onDiedCallback, std::function<void(bool)> onHitBackHero) {
  MovingMarkerData plan = findTargetPointForMoving();
  const float duration = engine::distance(transform().position(), plan.targetPoint) / MOVING_SPEED;
  engine::Handle<Enemy> self(this);
  engine::tweens()
      .doMove(transform(), plan.targetPoint, duration)
      .setEase(engine::Ease::Linear)
      .setLink(gameObject())
      .onComplete(
          [self, plan, onDiedCallback = std::move(onDiedCallback), onHitBackHero = std::move(onHitBackHero)] {
            if (self && !self->gameObject().isDestroyRequested())
              self->endCharge(plan, onDiedCallback, onHitBackHero);
          });
}

void Enemy::endCharge(const MovingMarkerData& plan, const std::function<void()>& onDiedCallback,
                      const std::function<void(bool)>& onHitBackHero) {
  if (plan.isDeadStep) {
    // Run off the board: it falls, and counts as killed by the arrow that made it charge.
    fallDown();
    EffectSpawner::spawnEnemyDeath(transform().position());
    engine::destroy(gameObject());
    if (onDiedCallback) onDiedCallback();
    return;
  }
  const engine::GameObject* stopper = plan.targetObject.get();
  if (stopper && stopper->compareTag(Constant::TAG_HERO)) {
    auto strike = [onHitBackHero] {
      if (onHitBackHero) onHitBackHero(true);
    };
    if (enemyModel)
      enemyModel->playAnimationAttack(std::move(strike));
    else
      strike();
    return;
  }
  if (onHitBackHero) onHitBackHero(false);
}

MovingMarkerData Enemy::findTargetPointForMoving() {
  MovingMarkerData plan;
  plan.clearData();
  const engine::Vec3 origin = transform().position();
  const engine::Vec3 forward = transform().forward();
  plan.targetPoint = origin;
  for (int i = 0; i < NUM_PROBES; ++i) {
    const float x = origin.x + forward.x * StageMap::CELL_SIZE * static_cast<float>(i);
    const float z = origin.z + forward.z * StageMap::CELL_SIZE * static_cast<float>(i);
    const engine::Vec3 cell{x, origin.y, z};

    engine::GameObject* ground =
        hitObject(engine::raycast({x, PROBE_HEIGHT, z}, engine::Vec3::down(), PROBE_LENGTH));
    if (!ground) {
      plan.targetPoint = cell;
      plan.isDeadStep = true;
      return plan;
    }
    // The hero or a wall block: halt in the cell before it (the target keeps its last value).
    if (isHeroOrWall(*ground)) {
      plan.targetObject.reset(ground);
      return plan;
    }
    plan.targetPoint = cell;
    engine::GameObject* edge =
        hitObject(engine::raycast({x, EDGE_PROBE_HEIGHT, z}, forward, EDGE_PROBE_LENGTH));
    if (edge && edge->compareTag(Constant::TAG_WALL)) {
      plan.targetObject.reset(edge);
      return plan;
    }
  }
  return plan;
}
