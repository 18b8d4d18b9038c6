#pragma once
// Turns a swipe of the primary pointer over the play area into one of four axis directions, or
// none. The component sits on the object whose collider covers the play area and hears the
// pointer's press, hold and release on it. The axis follows the finger while it is held: a swipe
// can turn, and drawing the finger back inside the threshold returns the axis to zero.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// The swipe detector of the game scene.
class GameInput : public engine::Component {
  ENGINE_COMPONENT(GameInput)
 public:
  /// The swipe threshold as a fraction of the screen width.
  static constexpr float DRAG_THRESHOLD_RATE = 0.12f;

  /// The current axis: (1, 0), (-1, 0), (0, 1), (0, -1) or (0, 0); x is right and y is up on screen.
  static engine::Vec2 inputAxis() { return inputAxis_; }

  /// Screen position of the last press, in pixels (origin at the bottom left, y up).
  engine::Vec2 pressPosition{};

  /// The axis for a drag `d` (pointer minus press, pixels) on a screen `screenWidth` pixels wide.
  static engine::Vec2 axisForDrag(engine::Vec2 d, float screenWidth);

 protected:
  /// Starts with no axis.
  void awake() override;
  /// Remembers where the press began.
  void onPointerDown() override;
  /// Follows the finger.
  void onPointerDrag() override;
  /// Returns the axis to zero.
  void onPointerUp() override;

 private:
  static inline engine::Vec2 inputAxis_{};
};
