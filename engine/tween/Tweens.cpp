/*
 * Passes free functions on to the tween manager of whichever world is current at the moment of the
 * call. Each one fetches the manager anew through tweens() and keeps no state, so a world has to
 * be current whenever one is called. The builders return the manager's handle for further set-up,
 * and the functions at the end act on tweens by their target. Arguments are passed on without
 * checks.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"

namespace engine {

// The world is looked up on each call, but a reference the caller keeps stays tied to the world it
// came from, even after another becomes current.
TweenManager& tweens() { return World::current().tweens(); }

Tween doMove(Transform& t, Vec3 to, float duration) { return tweens().doMove(t, to, duration); }
// Single-axis tweens leave the other axes as they find them, so an x and a y move can run together
// on one transform; doMove() writes all three.
Tween doMoveX(Transform& t, float to, float duration) { return tweens().doMoveX(t, to, duration); }
Tween doMoveY(Transform& t, float to, float duration) { return tweens().doMoveY(t, to, duration); }
Tween doMoveZ(Transform& t, float to, float duration) { return tweens().doMoveZ(t, to, duration); }
Tween doLocalMove(Transform& t, Vec3 to, float duration) { return tweens().doLocalMove(t, to, duration); }
Tween doLocalMoveX(Transform& t, float to, float duration) { return tweens().doLocalMoveX(t, to, duration); }
Tween doLocalMoveY(Transform& t, float to, float duration) { return tweens().doLocalMoveY(t, to, duration); }
Tween doLocalMoveZ(Transform& t, float to, float duration) { return tweens().doLocalMoveZ(t, to, duration); }
Tween doScale(Transform& t, Vec3 to, float duration) { return tweens().doScale(t, to, duration); }
// The type of `to` picks the overload: a plain float scales uniformly, a Vec3 sets each axis.
Tween doScale(Transform& t, float to, float duration) { return tweens().doScale(t, to, duration); }
Tween doScaleX(Transform& t, float to, float duration) { return tweens().doScaleX(t, to, duration); }
Tween doScaleY(Transform& t, float to, float duration) { return tweens().doScaleY(t, to, duration); }
Tween doScaleZ(Transform& t, float to, float duration) { return tweens().doScaleZ(t, to, duration); }

// In Fast mode the angles are a destination, so 360 degrees from an unturned start leaves nothing
// to travel; a full turn needs FastBeyond360 or an axis-add mode.
Tween doRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  return tweens().doRotate(t, eulerDegrees, duration, mode);
}

Tween doLocalRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  return tweens().doLocalRotate(t, eulerDegrees, duration, mode);
}

// `point` is a world position. The direction to it is taken when the tween starts, not when this
// is called.
Tween doLookAt(Transform& t, Vec3 point, float duration, AxisConstraint constraint, Vec3 up) {
  return tweens().doLookAt(t, point, duration, constraint, up);
}

// The value passes through the two functions alone; `target` is the key for finding the tween by
// object. Whatever the functions capture by reference has to outlive the tween.
Tween tweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 const void* target) {
  return tweens().tweenFloat(std::move(getter), std::move(setter), to, duration, target);
}

Tween tweenVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                const void* target) {
  return tweens().tweenVec2(std::move(getter), std::move(setter), to, duration, target);
}

Tween tweenVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
                const void* target) {
  return tweens().tweenVec3(std::move(getter), std::move(setter), to, duration, target);
}

Tween tweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 const void* target) {
  return tweens().tweenColor(std::move(getter), std::move(setter), to, duration, target);
}

// Only a bare alpha passes through here, so the setter has to keep the other colour channels
// itself.
Tween doFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
             const void* target) {
  return tweens().doFade(std::move(getter), std::move(setter), to, duration, target);
}

// Alpha is blended along with red, green and blue, so a doFade() running on the same colour would
// compete for it.
Tween doColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
              const void* target) {
  return tweens().doColor(std::move(getter), std::move(setter), to, duration, target);
}

Tween doSize(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
             const void* target) {
  return tweens().doSize(std::move(getter), std::move(setter), to, duration, target);
}

Tween doAnchorPos(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                  const void* target) {
  return tweens().doAnchorPos(std::move(getter), std::move(setter), to, duration, target);
}

// Keep the returned handle if the call may have to be cancelled with kill().
Tween delayedCall(float seconds, std::function<void()> fn, bool realTime) {
  return tweens().delayedCall(seconds, std::move(fn), realTime);
}

// Fill it before its first frame and with tweens of the same world, as place() refuses others.
TweenSequence tweenSequence() { return tweens().sequence(); }

// Targets are untyped addresses, so pass the same pointer the tweens were given; a pointer to
// another base of the same object may differ.
int killTweensOf(const void* target, bool complete) { return tweens().killTweensOf(target, complete); }
int completeTweensOf(const void* target) { return tweens().completeTweensOf(target); }
bool isTweening(const void* target) { return tweens().isTweening(target); }

}  // namespace engine
