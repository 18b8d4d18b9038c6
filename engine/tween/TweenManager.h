#pragma once
// The tween facility of a world. It builds tweens and tween sequences, runs them once per frame in
// the sequences phase (after timed sequences), and finds them again by target. Game code reaches
// the running world's manager through tweens():
//   engine::tweens().doMove(transform(), target, 0.5f).setEase(Ease::Linear).onComplete([this] { arrive();
//   });
//
// Every builder returns a handle to a tween that is already playing: it waits out its delay, then
// captures its start value, moves towards its end value along its ease (kDefaultEase unless told
// otherwise) and, when it completes, sets exactly the end value, runs onComplete and dies. Tweens on
// a transform use the transform as their target and hold it by a weak handle: a tween whose
// transform is destroyed dies quietly (its onKill still runs). Getter/setter tweens cannot know
// when their value's owner dies; link them to that object (setLink) or make the setter check a
// handle.
//
// A tween made during the tween phase (from a callback) gets its first frame in the next frame.
// Records come from pools that start with room for 100 tweens and 50 sequences and grow on demand;
// finished records are reused, so a steady game allocates nothing here beyond its callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Transform;
class TweenPlayer;
class TweenPool;
struct TweenRecord;
enum class TweenKind : std::uint8_t;

class TweenManager {
 public:
  /// Room for 100 tweens and 50 sequences to begin with.
  TweenManager();
  /// Drops every tween without running its callbacks; handles read as dead from then on.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Advances every playing tween: game-time ones by `deltaTime`, real-time ones by
  /// `unscaledDeltaTime`. The world calls it once per frame.
  void update(float deltaTime, float unscaledDeltaTime);

  // --- transforms (target: the transform) ---
  /// Moves the world position to `to`.
  Tween doMove(Transform& transform, Vec3 to, float duration);
  /// Moves the world x only; the other axes are left alone (to other tweens, say).
  Tween doMoveX(Transform& transform, float to, float duration);
  /// Moves the world y only.
  Tween doMoveY(Transform& transform, float to, float duration);
  /// Moves the world z only.
  Tween doMoveZ(Transform& transform, float to, float duration);
  /// Moves the local position to `to`.
  Tween doLocalMove(Transform& transform, Vec3 to, float duration);
  /// Moves the local x only.
  Tween doLocalMoveX(Transform& transform, float to, float duration);
  /// Moves the local y only.
  Tween doLocalMoveY(Transform& transform, float to, float duration);
  /// Moves the local z only.
  Tween doLocalMoveZ(Transform& transform, float to, float duration);
  /// Scales the local scale to `to`.
  Tween doScale(Transform& transform, Vec3 to, float duration);
  /// Scales uniformly to `to` on every axis.
  Tween doScale(Transform& transform, float to, float duration);
  /// Scales the local x only.
  Tween doScaleX(Transform& transform, float to, float duration);
  /// Scales the local y only.
  Tween doScaleY(Transform& transform, float to, float duration);
  /// Scales the local z only.
  Tween doScaleZ(Transform& transform, float to, float duration);
  /// Turns the world rotation to Euler degrees (or by them, with an axis-add mode).
  Tween doRotate(Transform& transform, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
  /// Turns the local rotation to Euler degrees (or by them, with an axis-add mode).
  Tween doLocalRotate(Transform& transform, Vec3 eulerDegrees, float duration,
                      RotateMode mode = RotateMode::Fast);
  /// Turns the world rotation so that forward faces `point` (worked out when the tween starts).
  Tween doLookAt(Transform& transform, Vec3 point, float duration,
                 AxisConstraint constraint = AxisConstraint::None, Vec3 up = Vec3::up());

  // --- values through a getter and a setter (target: as given) ---
  /// Tweens any float.
  Tween tweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                   const void* target = nullptr);
  /// Tweens any Vec2.
  Tween tweenVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                  const void* target = nullptr);
  /// Tweens any Vec3.
  Tween tweenVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
                  const void* target = nullptr);
  /// Tweens any Color, all four channels.
  Tween tweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                   const void* target = nullptr);
  /// Tweens an alpha (of a colour, a canvas group, ...) to `to`.
  Tween doFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
               const void* target = nullptr);
  /// Tweens a colour to `to`.
  Tween doColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                const void* target = nullptr);
  /// Tweens a size (width, height) to `to`.
  Tween doSize(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
               const void* target = nullptr);
  /// Tweens an anchored position to `to`.
  Tween doAnchorPos(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                    const void* target = nullptr);

  // --- timers and timelines ---
  /// Calls `fn` once `seconds` have passed (real seconds when `realTime`); a tween with no target.
  Tween delayedCall(float seconds, std::function<void()> fn, bool realTime = false);
  /// A new, empty sequence (ease Linear); fill it before the next frame.
  TweenSequence sequence();

  // --- by target (tweens inside a sequence are not found; their sequence is, by its own target) ---
  /// Kills the tweens of `target`, completing them first when asked; returns how many.
  int killTweensOf(const void* target, bool complete = false);
  /// Completes the tweens of `target`; returns how many.
  int completeTweensOf(const void* target);
  /// Pauses the tweens of `target`; returns how many were playing.
  int pauseTweensOf(const void* target);
  /// Resumes the paused tweens of `target`; returns how many.
  int playTweensOf(const void* target);
  /// True when a live, playing tween has this target.
  bool isTweening(const void* target) const;
  /// Kills every tween and sequence, completing them first when asked; returns how many.
  int killAll(bool complete = false);

  // --- counts and room ---
  /// Live tweens, nested ones and delayed calls included (sequences not).
  int activeTweenCount() const { return liveTweens_; }
  /// Live sequences.
  int activeSequenceCount() const { return liveSequences_; }
  /// Top-level tweens and sequences that are playing (not paused, not complete).
  int playingCount() const;
  /// Makes room for at least this many tweens and sequences without growing later.
  void setCapacity(int tweens, int sequences);
  /// Tweens the pool holds without growing.
  int tweenCapacity() const;
  /// Sequences the pool holds without growing.
  int sequenceCapacity() const;

 private:
  friend class TweenRef;
  friend class TweenPlayer;
  friend class TweenSequence;
  friend class Tween;
  template <class>
  friend class TweenHandle;

  // Keeps records from being recycled while callbacks may still be running on them.
  class Busy {
   public:
    explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
    ~Busy() {
      if (--m_.busy_ == 0) m_.sweep();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenManager& m_;
  };

  TweenRecord& create(TweenKind kind, double duration, const void* target);
  TweenRecord& transformTween(TweenKind kind, Transform& transform, Vec3 to, float duration, int axis);
  TweenRef refTo(TweenRecord& record) const;
  void kill(TweenRecord& record, bool complete);
  void complete(TweenRecord& record);
  void restart(TweenRecord& record);
  void bury(TweenRecord& record);
  void sweep();
  template <class Fn>
  int forEachOf(const void* target, Fn&& fn);

  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
  std::unique_ptr<TweenPool> tweenPool_;
  std::unique_ptr<TweenPool> sequencePool_;
  std::unique_ptr<TweenPlayer> player_;
  std::vector<TweenRecord*> active_;     // top-level records in creation order (may hold stale entries)
  std::vector<TweenRecord*> graveyard_;  // dead records waiting to be recycled
  std::vector<TweenRecord*> recycling_;  // the batch being recycled now
  int busy_ = 0;
  int liveTweens_ = 0;
  int liveSequences_ = 0;
  bool staleActive_ = false;
};

/// The current world's tween manager (asserts that a world is running).
TweenManager& tweens();

}  // namespace engine
