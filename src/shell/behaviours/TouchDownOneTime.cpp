/*
 * Moves the action into a local, so it may safely reassign onTouchDown.
 */
#include "shell/behaviours/TouchDownOneTime.h"

#include <utility>

void TouchDownOneTime::onPointerDown() {
  if (!onTouchDown) return;
  std::function<void()> action = std::move(onTouchDown);
  onTouchDown = nullptr;
  action();
}
