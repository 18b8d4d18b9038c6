/*
 * Builds a sequence's timeline as a list of items, each holding a start time and either a child
 * record or a callback. Tweens go through place(), which checks both records, ties the child to
 * its parent and stretches the duration; callbacks go through addCallback(). The end and the last
 * insertion time kept in the record tell append() and join() where to put the next tween.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {

// The walk begins at `of` itself, so a sequence counts as its own ancestor.
bool isAncestor(const TweenRecord* candidate, const TweenRecord* of) {
  for (const TweenRecord* p = of; p; p = p->parent)
    if (p == candidate) return true;
  return false;
}

// Items, end and last insertion time move together, so a later append() or join() still lines up.
// A negative `by` takes back an earlier shift.
void shiftItems(TweenRecord& seq, double by) {
  for (SequenceItem& item : seq.items) item.at += by;
  seq.duration += by;
  seq.lastInsert += by;
}

}  // namespace

bool TweenSequence::place(double atTime, const TweenRef& tween, const char* what) {
  TweenRecord* seq = record();
  if (!seq) return false;
  auto refuse = [what](const char* why) {
    logLine(std::string("tween sequence: ") + what + " refused: " + why);
    return false;
  };
  // All refusals come before the first change to either record, so a refused tween can still be
  // used on its own.
  if (seq->started) return refuse("the sequence has already started");
  TweenRecord* child = tween.record();
  if (!child) return refuse("the tween is not alive");
  if (child->owner != seq->owner) return refuse("the tween belongs to another world");
  if (child->parent) return refuse("the tween is already in a sequence");
  if (child->started) return refuse("the tween has already started");
  // The child has no parent at this point, so a cycle could arise only if it is this sequence or
  // the top of the chain above it.
  if (isAncestor(child, seq)) return refuse("a sequence cannot contain itself");
  if (child->speedBased) {
    logLine(
        "tween sequence: a speed-based tween cannot be timed in a sequence; its speed is used as its "
        "duration");
    // The speed figure is read as seconds: a speed of 3 becomes a loop of 3 seconds.
    child->speedBased = false;
    child->duration = child->speed;
  }
  if (child->loops < 0) {
    logLine("tween sequence: infinite loops cannot be nested; the tween plays once");
    child->loops = 1;
  }
  child->parent = seq;
  // A child paused earlier is set playing, because togglePause() no longer acts on it once it has
  // a parent.
  child->playing = true;
  // The nested tween's delay becomes a gap before it on the timeline.
  const double at = std::max(0.0, atTime) + child->delay;
  // The gap is now part of `at`, so the delay is cleared to keep it from counting twice: inserted
  // at 2 with a delay of 0.5, the child sits at 2.5.
  child->delay = 0;
  child->delayElapsed = 0;
  seq->items.push_back(SequenceItem{at, child, {}});
  seq->duration = std::max(seq->duration, at + child->fullDuration());
  // Noted without the delay, so a joined tween lines up with the start of the gap, not with the
  // child's first movement.
  seq->lastInsert = std::max(0.0, atTime);
  seq->owner->staleActive_ = true;
  return true;
}

TweenSequence& TweenSequence::append(const TweenRef& tween) {
  if (TweenRecord* seq = record()) place(seq->duration, tween, "append");
  return *this;
}

TweenSequence& TweenSequence::join(const TweenRef& tween) {
  if (TweenRecord* seq = record()) place(seq->lastInsert, tween, "join");
  return *this;
}

TweenSequence& TweenSequence::insert(float atTime, const TweenRef& tween) {
  place(atTime, tween, "insert");
  return *this;
}

TweenSequence& TweenSequence::prepend(const TweenRef& tween) {
  TweenRecord* seq = record();
  TweenRecord* child = tween.record();
  if (!seq || !child || seq->started || child->parent || child->started) {
    place(0, tween, "prepend");  // reports why
    return *this;
  }
  // The room made includes the delay, and an infinite tween counts as one loop, as place() will
  // nest it: a delay of 0.5 and a 1 second loop move the rest by 1.5.
  const double length = child->delay + (child->loops < 0 ? child->duration : child->fullDuration());
  shiftItems(*seq, length);
  // place() can still refuse here, for example a tween of another world; the shift is then taken
  // back.
  if (!place(0, tween, "prepend")) shiftItems(*seq, -length);
  seq->lastInsert = 0;
  return *this;
}

TweenSequence& TweenSequence::appendInterval(float seconds) {
  // The last insertion time stays put, so a join() after a wait still lines up with the tween
  // placed before it.
  if (TweenRecord* seq = record(); seq && !seq->started) seq->duration += std::max(0.0f, seconds);
  return *this;
}

TweenSequence& TweenSequence::prependInterval(float seconds) {
  if (TweenRecord* seq = record(); seq && !seq->started) shiftItems(*seq, std::max(0.0f, seconds));
  return *this;
}

TweenSequence& TweenSequence::appendCallback(std::function<void()> fn) {
  // The end of the timeline is kept in double; going through float could put the callback past it.
  if (TweenRecord* seq = record()) addCallback(seq->duration, std::move(fn));
  return *this;
}

TweenSequence& TweenSequence::insertCallback(float atTime, std::function<void()> fn) {
  addCallback(atTime, std::move(fn));
  return *this;
}

void TweenSequence::addCallback(double atTime, std::function<void()> fn) {
  TweenRecord* seq = record();
  if (!seq) return;
  if (seq->started) {
    logLine("tween sequence: callback refused: the sequence has already started");
    return;
  }
  const double at = std::max(0.0, atTime);
  // A callback leaves the last insertion time alone, so join() looks past it to the last tween.
  // Placed beyond the end it stretches the timeline: at 3 on a 2 second sequence, the duration
  // becomes 3.
  seq->items.push_back(SequenceItem{at, nullptr, std::move(fn)});
  seq->duration = std::max(seq->duration, at);
}

}  // namespace engine
