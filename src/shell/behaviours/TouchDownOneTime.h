#pragma once
// Runs an action on the first press on the object's collider, and never again.

#include <functional>

#include "engine/core/Component.h"

/// Runs `onTouchDown` on the first press and clears it; later presses do nothing.
class TouchDownOneTime : public engine::Component {
  ENGINE_COMPONENT(TouchDownOneTime)
 public:
  /// The action of the first press; cleared once it has run.
  std::function<void()> onTouchDown;

 protected:
  /// Takes the action out before running it, so that a press inside it finds nothing to run.
  void onPointerDown() override;
};
