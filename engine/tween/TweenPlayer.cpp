#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValues.h"

namespace engine {

namespace {

// Notices that a callback killed, restarted or otherwise moved the record it ran for.
class Watch {
 public:
  explicit Watch(const TweenRecord& r) : r_(r), generation_(r.generation), version_(r.version) {}
  bool stale() const { return r_.generation != generation_ || r_.version != version_; }

 private:
  const TweenRecord& r_;
  std::uint32_t generation_;
  std::uint32_t version_;
};

double fractionAt(const TweenRecord& r, int loop, double local) {
  double f = r.duration > 0 ? local / r.duration : 1.0;
  if (r.loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.0 - f;
  return std::clamp(f, 0.0, 1.0);
}

bool atStart(const TweenRecord& r) { return r.loop == 0 && r.local == 0 && !r.complete; }

bool isEnd(const TweenRecord& r, int loop, double local) {
  return r.loops > 0 && loop >= r.loops - 1 && local >= r.duration;
}

void sortByTime(std::vector<SequenceItem>& items) {
  // Insertion sort: stable, allocation-free, and the items usually arrive in order already.
  for (std::size_t i = 1; i < items.size(); ++i) {
    for (std::size_t j = i; j > 0 && items[j].at < items[j - 1].at; --j) std::swap(items[j], items[j - 1]);
  }
}

}  // namespace

void TweenPlayer::fire(std::function<void()>& slot) {
  if (!slot) return;
  // Run a moved-out copy: the callback may replace itself, or kill its tween, while it runs.
  std::function<void()> fn = std::move(slot);
  slot = nullptr;
  fn();
  if (!slot) slot = std::move(fn);
}

float TweenPlayer::easedAt(const TweenRecord& r, int loop, double local) {
  return evaluate(r.ease, static_cast<float>(fractionAt(r, loop, local)));
}

double TweenPlayer::timelineAt(const TweenRecord& r, int loop, double local) {
  const bool mirrored = r.loopType == LoopType::Yoyo && loop % 2 == 1;
  // Linear timelines stay in double so that callbacks land on the frame their time says.
  if (r.ease == Ease::Linear) return std::clamp(mirrored ? r.duration - local : local, 0.0, r.duration);
  return r.duration * static_cast<double>(easedAt(r, loop, local));
}

TweenPlayer::Place TweenPlayer::placeAt(const TweenRecord& r, double position) {
  const int loops = std::max(r.loops, 1);
  if (r.duration <= 0) return {loops - 1, 0.0};
  if (position >= r.duration * loops) return {loops - 1, r.duration};
  const int loop = static_cast<int>(std::floor(std::max(position, 0.0) / r.duration));
  if (loop >= loops) return {loops - 1, r.duration};
  return {loop, std::clamp(position - loop * r.duration, 0.0, r.duration)};
}

void TweenPlayer::advance(TweenRecord& r, double dt) {
  if (r.delayElapsed < r.delay) {
    r.delayElapsed += dt;
    if (r.delayElapsed < r.delay) return;
    // The part of this frame left after the delay counts towards the tween.
    dt = r.delayElapsed - r.delay;
    r.delayElapsed = r.delay;
  }
  if (!r.started && !start(r, true)) return;
  if (!r.alive || r.complete) return;
  if (r.duration <= 0) {
    // A zero-length tween ends at once, however many loops it was given.
    seek(r, {r.loops > 0 ? r.loops - 1 : r.loop, 0.0}, true, true, r.loops < 0);
    return;
  }
  Place to{r.loop, r.local + dt};
  if (to.local >= r.duration) {
    const double laps = std::min(std::floor(to.local / r.duration), 1.0e6);
    to.loop += static_cast<int>(laps);
    to.local = std::clamp(to.local - laps * r.duration, 0.0, r.duration);
  }
  if (r.loops > 0 && to.loop >= r.loops) to = {r.loops - 1, r.duration};
  seek(r, to, true, true, false);
}

void TweenPlayer::complete(TweenRecord& r) {
  if (!r.alive || r.complete || r.parent) return;
  r.delayElapsed = r.delay;
  if (!r.started && !start(r, true)) return;
  if (!r.alive || r.complete) return;
  if (r.loops < 0)
    seek(r, {r.loop, r.duration}, true, false, true);
  else
    seek(r, {r.loops - 1, r.duration}, true, false, false);
}

void TweenPlayer::restart(TweenRecord& r) {
  if (r.started)
    rewind(r);
  else
    ++r.version;
  r.delayElapsed = 0;
  r.playing = true;
}

bool TweenPlayer::start(TweenRecord& r, bool callbacks) {
  r.started = true;
  if (r.isSequence()) {
    sortByTime(r.items);
  } else if (!captureTweenStart(r)) {
    // The target went away before the tween could start. A nested tween simply has nothing to move.
    if (!r.parent) {
      manager_.bury(r);
      return false;
    }
  } else if (r.speedBased && !r.parent) {
    r.duration = r.speed > 0 ? tweenDistance(r) / r.speed : 0.0;
  }
  if (callbacks && r.onStart) {
    const Watch watch(r);
    fire(r.onStart);
    if (watch.stale()) return false;
  }
  return true;
}

void TweenPlayer::seek(TweenRecord& r, Place to, bool ownCallbacks, bool itemCallbacks, bool forceEnd) {
  ++r.version;
  const Watch watch(r);
  const Place from{r.loop, r.local};
  const bool forward = to.loop > from.loop || (to.loop == from.loop && to.local >= from.local);
  r.loop = to.loop;
  r.local = to.local;
  const bool atEnd = forceEnd || isEnd(r, to.loop, to.local);
  if (!atEnd) r.complete = false;

  if (r.isSequence()) {
    if (!renderLoops(r, from, to, forward, itemCallbacks)) return;
  } else {
    applyTweenValue(r, easedAt(r, to.loop, to.local), to.loop);
  }

  if (ownCallbacks) {
    fire(r.onUpdate);
    if (watch.stale()) return;
    if (forward) {
      for (int i = from.loop; i < to.loop; ++i) {
        fire(r.onStepComplete);
        if (watch.stale()) return;
      }
    }
  }
  if (atEnd && forward && !r.complete) {
    r.complete = true;
    if (ownCallbacks) {
      fire(r.onStepComplete);
      if (watch.stale()) return;
      fire(r.onComplete);
      if (watch.stale()) return;
    }
    if (r.autoKill && !r.parent) manager_.bury(r);
  }
}

bool TweenPlayer::renderLoops(TweenRecord& r, Place from, Place to, bool forward, bool callbacks) {
  const Watch watch(r);
  const double d = r.duration;
  // Incremental loops have no meaning for a timeline; they replay like Restart.
  const bool restarts = r.loopType != LoopType::Yoyo;
  if (forward) {
    for (int loop = from.loop; loop <= to.loop; ++loop) {
      const double a = loop == from.loop ? from.local : 0.0;
      const double b = loop == to.loop ? to.local : d;
      if (loop != from.loop && restarts) rewindChildren(r);
      // Callbacks at the very start of a loop fire when the loop begins.
      const bool includeFrom = a == 0.0 && (!r.rendered || (loop != from.loop && restarts));
      r.rendered = true;
      render(r, timelineAt(r, loop, a), timelineAt(r, loop, b), includeFrom, callbacks);
      if (watch.stale()) return false;
    }
  } else {
    for (int loop = from.loop; loop >= to.loop; --loop) {
      const double a = loop == from.loop ? from.local : d;
      const double b = loop == to.loop ? to.local : 0.0;
      // Going back over a restart means arriving at the end of the previous pass.
      if (loop != from.loop && restarts) render(r, 0.0, d, false, false);
      render(r, timelineAt(r, loop, a), timelineAt(r, loop, b), false, callbacks);
      if (watch.stale()) return false;
    }
  }
  return true;
}

void TweenPlayer::render(TweenRecord& seq, double from, double to, bool includeFrom, bool callbacks) {
  const Watch watch(seq);
  std::vector<SequenceItem>& items = seq.items;
  const std::size_t n = items.size();
  if (to >= from) {
    for (std::size_t i = 0; i < n; ++i) {
      SequenceItem& it = items[i];
      if (!it.child) {
        if (callbacks && it.at <= to && (it.at > from || (includeFrom && it.at == from))) {
          fire(it.callback);
          if (watch.stale()) return;
        }
        continue;
      }
      TweenRecord& c = *it.child;
      if (!c.alive || to < it.at) continue;
      seekChild(c, to - it.at, callbacks);
      if (watch.stale()) return;
    }
  } else {
    for (std::size_t i = n; i-- > 0;) {
      SequenceItem& it = items[i];
      if (!it.child) {
        if (callbacks && it.at >= to && it.at < from) {
          fire(it.callback);
          if (watch.stale()) return;
        }
        continue;
      }
      TweenRecord& c = *it.child;
      if (!c.alive || !c.started) continue;
      if (to < it.at) {
        if (!atStart(c)) rewind(c);
      } else {
        seekChild(c, to - it.at, callbacks);
      }
      if (watch.stale()) return;
    }
  }
}

void TweenPlayer::seekChild(TweenRecord& c, double position, bool callbacks) {
  if (!c.started && !start(c, callbacks)) return;
  const Place p = placeAt(c, position);
  // Nothing moves: skip the work and the update callback.
  if (p.loop == c.loop && p.local == c.local && (c.complete || !isEnd(c, p.loop, p.local))) return;
  seek(c, p, callbacks, callbacks, false);
}

void TweenPlayer::rewind(TweenRecord& r) {
  ++r.version;
  if (r.isSequence())
    rewindChildren(r);
  else if (r.started)
    applyTweenValue(r, easedAt(r, 0, 0.0), 0);
  r.loop = 0;
  r.local = 0;
  r.complete = false;
  r.rendered = false;
}

void TweenPlayer::rewindChildren(TweenRecord& seq) {
  // Last placed first, so that tweens sharing a target leave it at the earliest start value.
  for (std::size_t i = seq.items.size(); i-- > 0;) {
    TweenRecord* c = seq.items[i].child;
    if (c && c->alive && c->started && !atStart(*c)) rewind(*c);
  }
}

}  // namespace engine
