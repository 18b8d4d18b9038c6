#pragma once
// A critically damped spring towards a target, for motion that settles smoothly whatever the frame
// rate (the elastic edge of scroll views).

namespace engine {

/// Moves `current` towards `target` so that it arrives in about `smoothTime` seconds without
/// overshooting; `velocity` carries the spring's speed between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine
