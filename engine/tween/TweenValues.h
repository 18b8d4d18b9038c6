#pragma once
// Reading, capturing and writing the value a tween animates, whatever its kind.

#include <array>

#include "engine/tween/TweenRecord.h"

namespace engine {

/// The target's present value (position, scale, getter result...); false when it cannot be read
/// (the transform is gone, no getter, or a rotation kind).
bool readTweenValue(const TweenRecord& record, std::array<float, 4>& out);
/// Writes a value to the target; axis tweens change only their axis. Does nothing once the target
/// transform is gone.
void writeTweenValue(TweenRecord& record, const std::array<float, 4>& value);
/// Captures the start value and works out the end value as the tween starts; false when the target
/// is gone.
bool captureTweenStart(TweenRecord& record);
/// Sets the value for an eased fraction `eased` of loop `loop` (Incremental loops add a change per
/// loop). A fraction of exactly 0 or 1 gives exactly the start or end value.
void applyTweenValue(TweenRecord& record, float eased, int loop);
/// How far the tween travels in one loop, for speed-based durations (degrees for rotations).
float tweenDistance(const TweenRecord& record);

}  // namespace engine
