#pragma once
// The options every tween and tween sequence takes, chainable:
//   engine::tweens().doMove(t, to, 0.5f).setEase(Ease::Linear).setDelay(0.2f).onComplete([] { ... });
// Options set after the tween has started apply from then on where that makes sense (ease,
// callbacks, loops); the delay and the link are read while it waits. A tween placed in a sequence
// takes its timing options at the moment it is placed.

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class GameObject;

template <class Self>
class TweenHandle : public TweenRef {
 public:
  /// The easing curve (tweens start with kDefaultEase, sequences with Linear).
  Self& setEase(Ease ease);
  /// Seconds to wait before starting; the start values are captured when the wait ends.
  Self& setDelay(float seconds);
  /// Number of loops (-1: infinite, 0 counts as 1) and how each next loop begins.
  Self& setLoops(int loops, LoopType type = LoopType::Restart);
  /// Whether the tween dies when it completes (the default); a kept one can be restarted.
  Self& setAutoKill(bool autoKill = true);
  /// Runs on real time, ignoring the time scale.
  Self& setUpdateRealTime(bool realTime = true);
  /// Ties the tween to an object: killed when the object is destroyed; see LinkBehaviour.
  Self& setLink(GameObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
  /// The object kill-by-target and complete-by-target find the tween by.
  Self& setTarget(const void* target);

  /// Runs once, when the tween starts after its delay (before its first update).
  Self& onStart(std::function<void()> fn);
  /// Runs after every update of the value.
  Self& onUpdate(std::function<void()> fn);
  /// Runs whenever a loop ends, the last one included.
  Self& onStepComplete(std::function<void()> fn);
  /// Runs when the tween reaches its end, after the last update.
  Self& onComplete(std::function<void()> fn);
  /// Runs when the tween dies, whether it completed or was killed.
  Self& onKill(std::function<void()> fn);

  /// Stops the playhead where it is.
  Self& pause();
  /// Resumes a paused tween.
  Self& play();

 protected:
  TweenHandle() = default;
  explicit TweenHandle(const TweenRef& ref) : TweenRef(ref) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween;
class TweenSequence;
extern template class TweenHandle<Tween>;
extern template class TweenHandle<TweenSequence>;

}  // namespace engine
