#pragma once
// What the stage tells the hint player of its board: the hero reports each released swipe and the
// end of each action, and the controller starts the hint. The hint player of the board built last
// registers itself as `instance`, so the stage needs nothing of the hints' own code.

#include "engine/core/Math.h"
#include "stage/HintActionBefore.h"

/// The hint player as the stage sees it.
class StageHints {
 public:
  virtual ~StageHints() = default;

  /// The hint player of the board built last, or nullptr.
  static inline StageHints* instance = nullptr;

  /// True while a hint is playing.
  virtual bool isShowing() const = 0;
  /// Starts playing at the current step; nothing when a hint is already playing.
  virtual void startHint() = 0;
  /// The hero released a swipe of `actionType` whose plan ends at `targetPoint`.
  virtual void checkStepBeforeCompleted(HintActionBefore::Type actionType, engine::Vec3 targetPoint) = 0;
  /// The hero's action is over.
  virtual void checkStepAfterCompleted() = 0;
};
