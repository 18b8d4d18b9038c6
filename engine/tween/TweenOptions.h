#pragma once
// The small option types shared by tweens and tween sequences.

namespace engine {

/// How a tween with more than one loop starts its next loop.
enum class LoopType {
  Restart,      // jump back to the start value and play again
  Yoyo,         // play backwards, then forwards again, and so on
  Incremental,  // carry on from the end value by the same change (sequences treat it as Restart)
};

/// How a rotation tween turns towards its value.
enum class RotateMode {
  Fast,           // the shortest way to the given Euler angles, never more than 180 degrees
  FastBeyond360,  // each Euler angle moves from its present value to the given one, so 360 turns fully
  WorldAxisAdd,   // the value is a turn added about the world axes
  LocalAxisAdd,   // the value is a turn added about the transform's own axes
};

/// The one axis a look-at tween may turn about (None: any).
enum class AxisConstraint { None, X, Y, Z };

/// What a tween linked to an object does as the object's life changes.
enum class LinkBehaviour {
  KillOnDestroy,       // keeps running while the object is inactive; killed when it is destroyed
  PauseWhileInactive,  // also stands still while the object is inactive in the hierarchy
  KillOnInactive,      // also killed as soon as the object is inactive in the hierarchy
};

}  // namespace engine
