/*
 * Holds the options that only a single tween has. Each one edits the tween's record before it
 * starts and quietly does nothing when the record is gone or already started.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenValues.h"

namespace engine {

Tween& Tween::setRelative(bool relative) {
  if (TweenRecord* r = record(); r && !r->started) r->relative = relative;
  return *this;
}

Tween& Tween::setSpeedBased(bool speedBased) {
  TweenRecord* r = record();
  // The equality test matters: switching off a mode that was never on would overwrite the duration
  // with an unset speed.
  if (!r || r->started || r->parent || r->speedBased == speedBased) return *this;
  // The number given as the duration is the speed; the real duration is known at the start.
  if (speedBased)
    r->speed = r->duration;
  else
    r->duration = r->speed;
  r->speedBased = speedBased;
  return *this;
}

Tween& Tween::from(bool relative) {
  TweenRecord* r = record();
  if (!r || r->started || r->parent || r->fromSet) return *this;
  if (r->kind < TweenKind::Float || r->kind > TweenKind::Scale) {
    logLine("tween: from() works on positions, scales and getter/setter values only; ignored");
    return *this;
  }
  std::array<float, 4> present;
  if (!readTweenValue(*r, present)) return *this;
  std::array<float, 4> start = present;
  if (r->axis >= 0) {
    const auto a = static_cast<std::size_t>(r->axis);
    // A single-axis tween keeps its value in to[0] whatever the axis; the other components stay as
    // they are.
    start[a] = relative ? present[a] + r->to[0] : r->to[0];
  } else {
    for (std::size_t i = 0; i < 4; ++i) start[i] = relative ? present[i] + r->to[i] : r->to[i];
  }
  // The present value must be saved before the target is moved. A second call would take the moved
  // value for the end, hence fromSet.
  r->end = present;
  r->from = start;
  r->fromSet = true;
  writeTweenValue(*r, start);
  return *this;
}

}  // namespace engine
