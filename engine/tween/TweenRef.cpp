/*
 * Answers queries and carries commands for a tween through a pointer that may have gone stale.
 * Each of them first asks record(), which compares the generation noted at construction with the
 * record's present one, so a record that has moved on reads as dead. Commands act only on a record
 * without a parent, which leaves nested tweens to their sequence. Complete, kill and restart are
 * handed to the owning manager, while the pause toggle flips the flag directly.
 */
#include "engine/tween/TweenRef.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

TweenRef::TweenRef(TweenRecord& record, std::weak_ptr<const bool> managerLife)
    : managerLife_(std::move(managerLife)), record_(&record), generation_(record.generation) {}

TweenRecord* TweenRef::record() const {
  // The manager's life is checked first: once it is gone the record's memory is too.
  if (!record_ || managerLife_.expired() || record_->generation != generation_) return nullptr;
  return record_;
}

bool TweenRef::isPlaying() const {
  const TweenRecord* r = record();
  if (!r || r->complete) return false;
  // A nested tween plays when the sequence at the top plays.
  while (r->parent) r = r->parent;
  return r->playing && !r->complete;
}

bool TweenRef::isComplete() const {
  const TweenRecord* r = record();
  return r && r->complete;
}

bool TweenRef::isInSequence() const {
  const TweenRecord* r = record();
  return r && r->parent;
}

float TweenRef::elapsed() const {
  const TweenRecord* r = record();
  // In loop index 2 of a 0.5 second tween, with 0.2 seconds played in that loop, this gives 1.2.
  return r ? static_cast<float>(r->loop * r->duration + r->local) : 0.0f;
}

float TweenRef::duration() const {
  const TweenRecord* r = record();
  if (!r || (r->speedBased && !r->started)) return 0.0f;
  return static_cast<float>(r->duration);
}

float TweenRef::delay() const {
  const TweenRecord* r = record();
  return r ? static_cast<float>(r->delay) : 0.0f;
}

int TweenRef::loops() const {
  const TweenRecord* r = record();
  return r ? r->loops : 0;
}

int TweenRef::completedLoops() const {
  const TweenRecord* r = record();
  if (!r) return 0;
  // An infinite tween has no count to report, so the loop it ended in is counted as finished:
  // ended in loop index 3, it answers 4.
  if (r->complete) return r->loops > 0 ? r->loops : r->loop + 1;
  return r->loop;
}

const void* TweenRef::target() const {
  const TweenRecord* r = record();
  return r ? r->target : nullptr;
}

void TweenRef::complete() {
  if (TweenRecord* r = record(); r && !r->parent) r->owner->complete(*r);
}

void TweenRef::kill(bool complete) {
  if (TweenRecord* r = record(); r && !r->parent) r->owner->kill(*r, complete);
}

void TweenRef::restart() {
  if (TweenRecord* r = record(); r && !r->parent) r->owner->restart(*r);
}

void TweenRef::togglePause() {
  if (TweenRecord* r = record(); r && !r->parent) r->playing = !r->playing;
}

}  // namespace engine
