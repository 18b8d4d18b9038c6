/*
 * Implements the chainable options shared by tweens and sequences. Each setter looks up the
 * record, changes it if it still exists and returns the handle either way, so a chain on a dead
 * tween does no harm. Timing and playback options also skip tweens with a parent, since their
 * sequence drives them.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

template <class Self>
Self& TweenHandle<Self>::setEase(Ease ease) {
  if (TweenRecord* r = record()) r->ease = ease;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::setDelay(float seconds) {
  // A sequence has already turned a nested tween's delay into a gap on its timeline.
  if (TweenRecord* r = record(); r && !r->started && !r->parent) r->delay = std::max(0.0f, seconds);
  // Negative delays were raised to 0.
  return self();
}

template <class Self>
Self& TweenHandle<Self>::setLoops(int loops, LoopType type) {
  if (TweenRecord* r = record(); r && !r->parent) {
    // Any negative count means endless: -3 becomes -1, 0 becomes 1 and 3 stays 3.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::setAutoKill(bool autoKill) {
  if (TweenRecord* r = record()) r->autoKill = autoKill;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::setUpdateRealTime(bool realTime) {
  if (TweenRecord* r = record()) r->realTime = realTime;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::setLink(GameObject& object, LinkBehaviour behaviour) {
  if (TweenRecord* r = record()) {
    r->link.reset(&object);
    // Kept apart from the pointer because a link whose object has died reads as null, just like
    // one never set; TweenManager::update kills only the former.
    r->hasLink = true;
    r->linkBehaviour = behaviour;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::setTarget(const void* target) {
  // Replaces the target set by the builder, so a transform tween is then no longer found by its
  // transform.
  if (TweenRecord* r = record()) r->target = target;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::onStart(std::function<void()> fn) {
  // Each event holds one function; setting it again drops the earlier one.
  if (TweenRecord* r = record()) r->onStart = std::move(fn);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::onUpdate(std::function<void()> fn) {
  if (TweenRecord* r = record()) r->onUpdate = std::move(fn);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::onStepComplete(std::function<void()> fn) {
  if (TweenRecord* r = record()) r->onStepComplete = std::move(fn);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::onComplete(std::function<void()> fn) {
  if (TweenRecord* r = record()) r->onComplete = std::move(fn);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::onKill(std::function<void()> fn) {
  if (TweenRecord* r = record()) r->onKill = std::move(fn);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::pause() {
  if (TweenRecord* r = record(); r && !r->parent) r->playing = false;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::play() {
  // A completed tween is left alone, as its playhead has nowhere further to go.
  if (TweenRecord* r = record(); r && !r->parent && !r->complete) r->playing = true;
  return self();
}

// The bodies above are visible only here, and the header declares these instantiations extern.
// Another Self type needs a line in both places or it will not link.
template class TweenHandle<Tween>;
template class TweenHandle<TweenSequence>;

}  // namespace engine
