#include "stage/GameInput.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/World.h"

engine::Vec2 GameInput::axisForDrag(engine::Vec2 d, float screenWidth) {
  if (d.length() <= DRAG_THRESHOLD_RATE * screenWidth) return {0, 0};
  if (std::fabs(d.x) > std::fabs(d.y)) return {d.x > 0 ? 1.0f : -1.0f, 0};
  // A tie goes to the vertical axis.
  return {0, d.y >= 0 ? 1.0f : -1.0f};
}

void GameInput::awake() { inputAxis_ = {0, 0}; }

void GameInput::onPointerDown() { pressPosition = world()->input().pointerPosition(); }

void GameInput::onPointerDrag() {
  engine::World& w = *world();
  inputAxis_ = axisForDrag(w.input().pointerPosition() - pressPosition, w.screenSize().x);
}

void GameInput::onPointerUp() { inputAxis_ = {0, 0}; }
