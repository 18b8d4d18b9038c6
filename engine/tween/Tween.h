#pragma once
// A handle to one tween: a value moving from where it is to where it is told, over a duration,
// along an easing curve. Made by the builders of TweenManager (or the free functions in Tweens.h).

#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween final : public TweenHandle<Tween> {
 public:
  /// A handle to no tween.
  Tween() = default;

  /// The value given to the builder is an offset from the start value (taken when the tween starts).
  Tween& setRelative(bool relative = true);
  /// The duration given to the builder is a speed in units (degrees for rotations) per second; the
  /// duration becomes distance / speed when the tween starts. Not for tweens placed in a sequence.
  Tween& setSpeedBased(bool speedBased = true);
  /// Plays backwards: the target jumps at once to the value given to the builder (an offset from its
  /// present value when `relative`) and tweens back to its present value. Positions, scales and
  /// getter/setter values only; call it before placing the tween in a sequence.
  Tween& from(bool relative = false);

 private:
  friend class TweenManager;
  explicit Tween(const TweenRef& ref) : TweenHandle<Tween>(ref) {}
};

}  // namespace engine
