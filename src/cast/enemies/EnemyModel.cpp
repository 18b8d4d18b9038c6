/*
 * Runs an enemy's actions: each one starts an animator state, and all but idle then play a sound.
 * The public methods share playAnimation, which also records what was started and schedules the
 * callback on a sequence.
 */
#include "cast/enemies/EnemyModel.h"

#include <utility>

void EnemyModel::playAnimationIdle() { playAnimation(animIdle, nullptr); }

void EnemyModel::playAnimationDie(std::function<void()> onComplete) {
  playAnimation(animDie, std::move(onComplete));
  deadSound.play(*this);
}

void EnemyModel::playAnimationHitBack(std::function<void()> onHitBack) {
  playAnimation(animHitBack, std::move(onHitBack));
  hitBackSound.play(*this);
}

void EnemyModel::playAnimationAttack(std::function<void()> onHit) {
  playAnimation(animAttack, std::move(onHit));
  attackSound.play(*this);
}

void EnemyModel::playAnimationPanic(std::function<void()> onComplete) {
  playAnimation(animPanic, std::move(onComplete));
  panicSound.play(*this);
}

void EnemyModel::remapReferences(const engine::ReferenceMap& map) { map.remap(animator); }

// Without an animator the records are still updated and the callback still fires, so the enemy's
// logic goes on without a visible animation. The method stops no earlier sequence, so a callback
// already waiting is not cancelled by starting another action.
void EnemyModel::playAnimation(const AnimationInfo& animationInfo, std::function<void()> callback) {
  if (engine::Animator* a = animator.get()) {
    a->setSpeed(animationInfo.speed);
    a->play(animationInfo.name);
  }
  playingSpeed_ = animationInfo.speed;
  playingState_ = animationInfo.name;
  ++playCount_;
  if (callback) startSequence(callAfter(animationInfo.callbackDelay, std::move(callback)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it and
// needs copies of its own after the wait.
engine::Sequence EnemyModel::callAfter(float delay, std::function<void()> callback) {
  co_await engine::waitSeconds(delay);
  callback();
}

void EnemyModel::playLater(float delay, engine::Handle<engine::AudioSource> source) {
  startSequence(playAfter(delay, std::move(source)));
}

engine::Sequence EnemyModel::playAfter(float delay, engine::Handle<engine::AudioSource> source) {
  co_await engine::waitSeconds(delay);
  // The handle is resolved only after the wait, since the source may have gone in the meantime.
  if (engine::AudioSource* s = source.get()) s->play();
}
