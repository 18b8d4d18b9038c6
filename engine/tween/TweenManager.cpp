/*
 * Creates, advances and retires tweens. A builder takes a record from one of two pools, fills in
 * its kind and end value, appends it to active_ and returns a handle; update() then walks that
 * list and lets the player move each top-level record that is playing. Death takes two steps:
 * bury() marks a record dead, queues it and fires onKill, and sweep() later drops it from active_
 * and returns it to its pool. The split is needed because callbacks may create or kill tweens
 * while a loop still holds references and indexes into active_.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {
constexpr int kInitialTweens = 100;
constexpr int kInitialSequences = 50;
}  // namespace

// Resolves the current world on each call, so a reference kept across a change of world still
// means the old world's manager.
TweenManager& tweens() { return World::current().tweens(); }

TweenManager::TweenManager()
    : tweenPool_(std::make_unique<TweenPool>(kInitialTweens)),
      sequencePool_(std::make_unique<TweenPool>(kInitialSequences)),
      player_(std::make_unique<TweenPlayer>(*this)) {
  // Both pools feed these lists, so each gets room for 100 + 50 = 150 entries; beyond that they
  // grow by themselves.
  active_.reserve(kInitialTweens + kInitialSequences);
  graveyard_.reserve(kInitialTweens + kInitialSequences);
  recycling_.reserve(kInitialTweens + kInitialSequences);
}

TweenManager::~TweenManager() {
  // Handles must read as dead before the records go: a callback's captures may still use them
  // while they are destroyed.
  life_.reset();
}

void TweenManager::update(float deltaTime, float unscaledDeltaTime) {
  // sweep() must not run while this pass is under way: it erases from active_, which would shift
  // the indexes and could leave fewer than `n` entries.
  Busy busy(*this);
  // Tweens created by callbacks during this pass land past `n` and wait for the next frame.
  const std::size_t n = active_.size();
  // Goes by index because a callback that creates a tween may reallocate active_ and invalidate
  // iterators.
  for (std::size_t i = 0; i < n; ++i) {
    TweenRecord& r = *active_[i];
    // Records with a parent are moved by their sequence; advancing them here too would play them
    // twice.
    if (!r.alive || r.parent || !r.playing || r.complete) continue;
    if (r.hasLink) {
      // An object only marked for destruction counts as gone already, so no callback or setter
      // touches it in its last frame.
      const GameObject* go = r.link.get();
      if (!go || go->isDestroyRequested()) {
        kill(r, false);
        continue;
      }
      if (!go->activeInHierarchy()) {
        if (r.linkBehaviour == LinkBehaviour::KillOnInactive) {
          kill(r, false);
          continue;
        }
        // Skips the frame without clearing `playing`, so the tween carries on by itself when the
        // object becomes active again. Under the remaining behaviour an inactive object does not
        // stop the tween.
        if (r.linkBehaviour == LinkBehaviour::PauseWhileInactive) continue;
      }
    }
    // A transform can die without any link having been set, so this is checked for each tween that
    // moves one.
    if (r.targetsTransform() && !r.transform) {
      kill(r, false);
      continue;
    }
    player_->advance(r, r.realTime ? unscaledDeltaTime : deltaTime);
  }
}

// --- building ---

TweenRecord& TweenManager::create(TweenKind kind, double duration, const void* target) {
  const bool isSequence = kind == TweenKind::Sequence;
  // The record can be configured freely after this, as it is first advanced by a later update()
  // pass.
  TweenRecord& r = (isSequence ? sequencePool_ : tweenPool_)->acquire();
  r.owner = this;
  r.kind = kind;
  r.alive = true;
  // Negative durations become 0, and so does NaN, because of the argument order of std::max.
  r.duration = std::max(0.0, duration);
  r.target = target;
  if (isSequence) {
    r.ease = Ease::Linear;
    ++liveSequences_;
  } else {
    ++liveTweens_;
  }
  // active_ stores raw pointers and handles refer to the record as well, so a pool must never move
  // its records when it grows.
  active_.push_back(&r);
  return r;
}

// Each handle shares life_, which the destructor resets first so that handles can tell the manager
// is gone.
TweenRef TweenManager::refTo(TweenRecord& record) const { return TweenRef(record, life_); }

TweenRecord& TweenManager::transformTween(TweenKind kind, Transform& transform, Vec3 to, float duration,
                                          int axis) {
  // The transform doubles as the target, which is how killTweensOf(&transform) finds these tweens.
  TweenRecord& r = create(kind, duration, &transform);
  r.transform.reset(&transform);
  r.to = {to.x, to.y, to.z, 0};
  // -1 means the whole vector; 0, 1 and 2 pick x, y and z, with the value then read from to[0].
  r.axis = axis;
  return r;
}

Tween TweenManager::doMove(Transform& t, Vec3 to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Position, t, to, duration, -1)));
}
Tween TweenManager::doMoveX(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Position, t, {to, 0, 0}, duration, 0)));
}
// The value goes into the first slot, not the y slot: doMoveY(t, 5, 1) stores to = {5, 0, 0, 0}
// with axis 1.
Tween TweenManager::doMoveY(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Position, t, {to, 0, 0}, duration, 1)));
}
Tween TweenManager::doMoveZ(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Position, t, {to, 0, 0}, duration, 2)));
}
Tween TweenManager::doLocalMove(Transform& t, Vec3 to, float duration) {
  return Tween(refTo(transformTween(TweenKind::LocalPosition, t, to, duration, -1)));
}
Tween TweenManager::doLocalMoveX(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::LocalPosition, t, {to, 0, 0}, duration, 0)));
}
Tween TweenManager::doLocalMoveY(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::LocalPosition, t, {to, 0, 0}, duration, 1)));
}
Tween TweenManager::doLocalMoveZ(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::LocalPosition, t, {to, 0, 0}, duration, 2)));
}
Tween TweenManager::doScale(Transform& t, Vec3 to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Scale, t, to, duration, -1)));
}
// Uniform scaling fills all three components and uses axis -1, unlike the single-axis builders
// below.
Tween TweenManager::doScale(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Scale, t, {to, to, to}, duration, -1)));
}
Tween TweenManager::doScaleX(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Scale, t, {to, 0, 0}, duration, 0)));
}
Tween TweenManager::doScaleY(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Scale, t, {to, 0, 0}, duration, 1)));
}
Tween TweenManager::doScaleZ(Transform& t, float to, float duration) {
  return Tween(refTo(transformTween(TweenKind::Scale, t, {to, 0, 0}, duration, 2)));
}

Tween TweenManager::doRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  TweenRecord& r = transformTween(TweenKind::Rotation, t, eulerDegrees, duration, -1);
  // Setting the mode after creation is in time, since nothing reads the record before it is
  // advanced.
  r.rotateMode = mode;
  return Tween(refTo(r));
}

Tween TweenManager::doLocalRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  TweenRecord& r = transformTween(TweenKind::LocalRotation, t, eulerDegrees, duration, -1);
  r.rotateMode = mode;
  return Tween(refTo(r));
}

Tween TweenManager::doLookAt(Transform& t, Vec3 point, float duration, AxisConstraint constraint, Vec3 up) {
  // For this kind `to` holds the point to look at, not angles.
  TweenRecord& r = transformTween(TweenKind::LookAt, t, point, duration, -1);
  r.constraint = constraint;
  r.up = up;
  return Tween(refTo(r));
}

// Whatever the two functions capture must outlive the tween; setLink() or killTweensOf() with
// `target` can end it in time. With a null target the by-target commands cannot find it, though
// killAll() can.
Tween TweenManager::tweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to,
                               float duration, const void* target) {
  TweenRecord& r = create(TweenKind::Float, duration, target);
  r.access.emplace<FloatAccess>(FloatAccess{std::move(getter), std::move(setter)});
  // Values of every kind share one four-slot array; slots a kind does not need are 0.
  r.to = {to, 0, 0, 0};
  return Tween(refTo(r));
}

Tween TweenManager::tweenVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                              float duration, const void* target) {
  TweenRecord& r = create(TweenKind::Vec2, duration, target);
  r.access.emplace<Vec2Access>(Vec2Access{std::move(getter), std::move(setter)});
  r.to = {to.x, to.y, 0, 0};
  return Tween(refTo(r));
}

Tween TweenManager::tweenVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                              float duration, const void* target) {
  TweenRecord& r = create(TweenKind::Vec3, duration, target);
  r.access.emplace<Vec3Access>(Vec3Access{std::move(getter), std::move(setter)});
  r.to = {to.x, to.y, to.z, 0};
  return Tween(refTo(r));
}

Tween TweenManager::tweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                               float duration, const void* target) {
  TweenRecord& r = create(TweenKind::Color, duration, target);
  r.access.emplace<ColorAccess>(ColorAccess{std::move(getter), std::move(setter)});
  r.to = {to.r, to.g, to.b, to.a};
  return Tween(refTo(r));
}

// The end value is passed on unclamped, so keeping it in range is up to the caller or the setter.
Tween TweenManager::doFade(std::function<float()> getter, std::function<void(float)> setter, float to,
                           float duration, const void* target) {
  return tweenFloat(std::move(getter), std::move(setter), to, duration, target);
}

Tween TweenManager::doColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                            float duration, const void* target) {
  return tweenColor(std::move(getter), std::move(setter), to, duration, target);
}

Tween TweenManager::doSize(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                           float duration, const void* target) {
  return tweenVec2(std::move(getter), std::move(setter), to, duration, target);
}

Tween TweenManager::doAnchorPos(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                                float duration, const void* target) {
  return tweenVec2(std::move(getter), std::move(setter), to, duration, target);
}

// The wait is the duration of a tween that moves no value, and `fn` is its onComplete. Calling
// onComplete() on the returned handle therefore replaces `fn`, and killing the tween without
// completing it means `fn` never runs. It has no target until setTarget() gives it one.
Tween TweenManager::delayedCall(float seconds, std::function<void()> fn, bool realTime) {
  TweenRecord& r = create(TweenKind::Call, seconds, nullptr);
  r.ease = Ease::Linear;
  r.realTime = realTime;
  r.onComplete = std::move(fn);
  return Tween(refTo(r));
}

TweenSequence TweenManager::sequence() {
  return TweenSequence(refTo(create(TweenKind::Sequence, 0, nullptr)));
}

// --- commands ---

void TweenManager::kill(TweenRecord& r, bool complete) {
  if (!r.alive) return;
  Busy busy(*this);
  if (complete) {
    player_->complete(r);
    // Completing runs callbacks, and the record may have been buried by the time they return.
    if (!r.alive) return;
  }
  bury(r);
}

void TweenManager::complete(TweenRecord& r) {
  Busy busy(*this);
  player_->complete(r);
}

void TweenManager::restart(TweenRecord& r) {
  Busy busy(*this);
  player_->restart(r);
}

void TweenManager::bury(TweenRecord& r) {
  // Makes a second burial harmless: onKill may kill the same tween again, and the counters must
  // drop only once per record.
  if (!r.alive) return;
  Busy busy(*this);
  r.alive = false;
  r.playing = false;
  // Sets this use of the record apart from its next one, so that old handles do not end up
  // steering a new tween.
  ++r.generation;
  if (r.isSequence())
    --liveSequences_;
  else
    --liveTweens_;
  // All bookkeeping is finished before onKill runs, so the callback already sees the tween as dead
  // and the counts as updated.
  graveyard_.push_back(&r);
  TweenPlayer::fire(r.onKill);
  // Children die with their sequence, after its own onKill; nested sequences recurse.
  for (SequenceItem& item : r.items)
    if (item.child) bury(*item.child);
}

void TweenManager::sweep() {
  // Recycling destroys callbacks, whose captures may kill more tweens: keep going until quiet.
  ++busy_;
  // The flag asks for a pass even when nothing died, to drop records that have gained a parent and
  // no longer belong in the list.
  while (!graveyard_.empty() || staleActive_) {
    // Must come before the release below: a pooled record may be handed out again, and a leftover
    // entry would then list it twice.
    std::erase_if(active_, [](const TweenRecord* r) { return !r->alive || r->parent; });
    staleActive_ = false;
    // Releasing may bury further records into graveyard_, so the loop walks a separate list.
    // Swapping also keeps the memory of both for reuse.
    recycling_.swap(graveyard_);
    for (TweenRecord* r : recycling_) (r->isSequence() ? sequencePool_ : tweenPool_)->release(*r);
    recycling_.clear();
  }
  --busy_;
}

// --- by target ---

template <class Fn>
int TweenManager::forEachOf(const void* target, Fn&& fn) {
  Busy busy(*this);
  int count = 0;
  // Tweens that callbacks add during the loop are not visited, so a kill whose callback starts a
  // new tween still ends.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenRecord& r = *active_[i];
    // A null target matches every top-level tween, and `fn` decides whether the visit counts.
    if (r.alive && !r.parent && (target == nullptr || r.target == target) && fn(r)) ++count;
  }
  return count;
}

int TweenManager::killTweensOf(const void* target, bool complete) {
  // Without this test a null target would reach forEachOf() as "all tweens" and kill everything.
  if (!target) return 0;
  return forEachOf(target, [&](TweenRecord& r) {
    kill(r, complete);
    return true;
  });
}

int TweenManager::completeTweensOf(const void* target) {
  if (!target) return 0;
  return forEachOf(target, [&](TweenRecord& r) {
    // Kept tweens that have already completed are neither run again nor counted.
    if (r.complete) return false;
    complete(r);
    return true;
  });
}

int TweenManager::pauseTweensOf(const void* target) {
  if (!target) return 0;
  return forEachOf(target, [](TweenRecord& r) {
    // Only tweens that actually change state are counted, so pausing twice returns 0 the second
    // time.
    if (!r.playing) return false;
    r.playing = false;
    return true;
  });
}

int TweenManager::playTweensOf(const void* target) {
  if (!target) return 0;
  return forEachOf(target, [](TweenRecord& r) {
    // Completed tweens stay stopped; they need a restart, not a resume.
    if (r.playing || r.complete) return false;
    r.playing = true;
    return true;
  });
}

bool TweenManager::isTweening(const void* target) const {
  if (!target) return false;
  return std::any_of(active_.begin(), active_.end(), [target](const TweenRecord* r) {
    // Paused and completed tweens do not count, nor do those inside a sequence, even if their own
    // target matches.
    return r->alive && !r->parent && r->target == target && r->playing && !r->complete;
  });
}

int TweenManager::killAll(bool complete) {
  // Passes null on purpose to reach every tween. One already killed by an earlier tween's callback
  // is skipped and not counted.
  return forEachOf(nullptr, [&](TweenRecord& r) {
    kill(r, complete);
    return true;
  });
}

// --- counts and room ---

int TweenManager::playingCount() const {
  // A sequence counts as one, however many tweens it holds.
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const TweenRecord* r) {
    return r->alive && !r->parent && r->playing && !r->complete;
  }));
}

void TweenManager::setCapacity(int tweens, int sequences) {
  tweenPool_->reserve(tweens);
  sequencePool_->reserve(sequences);
  // A negative count adds nothing to the total, so (200, -1) reserves 200 entries. Reserving less
  // than before leaves the lists as they are.
  const auto total = static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0));
  active_.reserve(total);
  graveyard_.reserve(total);
  recycling_.reserve(total);
}

int TweenManager::tweenCapacity() const { return tweenPool_->capacity(); }
int TweenManager::sequenceCapacity() const { return sequencePool_->capacity(); }

}  // namespace engine
