#include "cast/heroes/Arrow.h"

#include <utility>

#include "board/Constant.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
constexpr float kEnemyHitLinger = 0.02f;  // seconds an arrow stays in its enemy
}

Arrow::Arrow(const Arrow& other) : engine::Component(other), arrowCollider(other.arrowCollider) {}

void Arrow::awake() {
  if (!arrowCollider) arrowCollider.reset(gameObject().getComponent<engine::Collider>());
  // Resting on the bow, the arrow must not touch anything.
  if (engine::Collider* c = arrowCollider.get()) c->setEnabled(false);
}

void Arrow::move(engine::GameObject* enemyObject, engine::Vec3 forward, std::function<void()> onHitEnemy_,
                 std::function<void()> onHitWall_) {
  // The arrow belongs to the board it was shot on: when that board is replaced (a reset, a hint, a
  // revive) the arrow goes with it, and none of its callbacks runs on the new board.
  engine::Transform& root = transform().root();
  board.reset(&root == &transform() ? nullptr : &root.gameObject());
  transform().setParent(nullptr, engine::KeepWorld::Yes);
  transform().setRotation(engine::Quat::lookRotation(forward));
  enemy.reset(enemyObject);
  onHitEnemy = std::move(onHitEnemy_);
  onHitWall = std::move(onHitWall_);
  if (engine::Collider* c = arrowCollider.get()) {
    c->setTrigger(true);
    // The sweep starts where the arrow leaves the bow, not where it rested before the launch.
    c->skipSweep();
    c->setEnabled(true);
  }
  onStartMoving();
  flight_ = startSequence(flight());
}

bool Arrow::boardGone() {
  if (!board.identity()) return false;
  const engine::GameObject* root = board.get();
  if (root && !root->isDestroyRequested()) return false;
  onHitEnemy = nullptr;
  onHitWall = nullptr;
  engine::destroy(gameObject());
  return true;
}

engine::Sequence Arrow::flight() {
  float t = 0;
  while (true) {
    if (boardGone()) co_return;
    if (t >= MAX_FLIGHT_TIME) {
      // A flight that never touched its enemy still counts as a hit, so the attack always ends.
      std::function<void()> callback = std::move(onHitEnemy);
      onHitEnemy = nullptr;
      engine::destroy(gameObject());
      if (callback) callback();
      co_return;
    }
    const float dt = engine::Time::deltaTime();
    t += dt;
    transform().translate(engine::Vec3::forward() * (ARROW_SPEED * dt), engine::Space::Self);
    co_await engine::nextFrame();
  }
}

void Arrow::onTriggerEnter(engine::Collider& other) {
  if (hasCollided || !flight_.isRunning() || boardGone()) return;
  if (&other.gameObject() == enemy.get()) {
    hitEnemy();
  } else if (other.gameObject().compareTag(Constant::TAG_WALL)) {
    hitWall();
  }
}

void Arrow::hitWall() {
  hasCollided = true;
  std::function<void()> callback = std::move(onHitWall);
  onHitWall = nullptr;
  if (callback) callback();
  engine::destroy(gameObject());
}

void Arrow::hitEnemy() {
  hasCollided = true;
  std::function<void()> callback = std::move(onHitEnemy);
  onHitEnemy = nullptr;
  if (callback) callback();
  engine::GameObject& self = gameObject();
  engine::invokeAfter(
      kEnemyHitLinger, [&self] { engine::destroy(self); }, &self);
}
