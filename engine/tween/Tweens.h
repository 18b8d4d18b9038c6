#pragma once
// Shortcuts that build tweens on the current world's tween manager, so that game code can write
//   engine::doMove(transform(), target, 0.5f).setEase(Ease::Linear).onComplete([this] { arrive(); });
// Each one asserts that a world is running. See TweenManager for what the tweens promise.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Transform;

/// The current world's tween manager.
TweenManager& tweens();

/// Moves the world position to `to`.
Tween doMove(Transform& transform, Vec3 to, float duration);
/// Moves the world x only.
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
/// Scales uniformly to `to`.
Tween doScale(Transform& transform, float to, float duration);
/// Scales the local x only.
Tween doScaleX(Transform& transform, float to, float duration);
/// Scales the local y only.
Tween doScaleY(Transform& transform, float to, float duration);
/// Scales the local z only.
Tween doScaleZ(Transform& transform, float to, float duration);
/// Turns the world rotation to (or, with an axis-add mode, by) Euler degrees.
Tween doRotate(Transform& transform, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
/// Turns the local rotation to (or by) Euler degrees.
Tween doLocalRotate(Transform& transform, Vec3 eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
/// Turns the transform to face `point`.
Tween doLookAt(Transform& transform, Vec3 point, float duration,
               AxisConstraint constraint = AxisConstraint::None, Vec3 up = Vec3::up());

/// Tweens any float through a getter and a setter.
Tween tweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 const void* target = nullptr);
/// Tweens any Vec2 through a getter and a setter.
Tween tweenVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                const void* target = nullptr);
/// Tweens any Vec3 through a getter and a setter.
Tween tweenVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
                const void* target = nullptr);
/// Tweens any Color through a getter and a setter.
Tween tweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 const void* target = nullptr);
/// Tweens an alpha to `to`.
Tween doFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
             const void* target = nullptr);
/// Tweens a colour to `to`.
Tween doColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
              const void* target = nullptr);
/// Tweens a size to `to`.
Tween doSize(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
             const void* target = nullptr);
/// Tweens an anchored position to `to`.
Tween doAnchorPos(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                  const void* target = nullptr);

/// Calls `fn` after `seconds` of game time (real time when `realTime`).
Tween delayedCall(float seconds, std::function<void()> fn, bool realTime = false);
/// A new, empty tween sequence.
TweenSequence tweenSequence();

/// Kills the tweens of `target` (completing them first when asked); returns how many.
int killTweensOf(const void* target, bool complete = false);
/// Completes the tweens of `target`; returns how many.
int completeTweensOf(const void* target);
/// True when a playing tween has this target.
bool isTweening(const void* target);

}  // namespace engine
