#pragma once
// A button: a tap on it (press and release over it, with little movement) runs its click listeners
// while it is interactable. It tints its target graphic for its states and shrinks a little while it
// is held.

#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
  ENGINE_COMPONENT(Button)
 public:
  /// A button with no listeners.
  Button() = default;
  /// Copies the settings and the listeners; the copy starts unpressed.
  Button(const Button& other);

  /// Runs on every click.
  UiEvent<> onClick;
  /// Scale of the button while held, relative to its scale when the press began (1: no change).
  float pressScale = 0.94f;
  /// Seconds the press scale takes to go down (and, a little slower, back).
  float pressScaleDuration = 0.07f;

  /// Runs the click listeners as a tap would (when interactable).
  void click();

 protected:
  void onDisable() override;
  void pointerPressed(const PointerEvent& e) override;
  void pointerReleased(const PointerEvent& e) override;
  void pointerClicked(const PointerEvent& e) override;

 private:
  void scaleTo(float factor, float duration);

  Vec3 restScale_{1, 1, 1};
  bool scaled_ = false;
  Tween scaleTween_;
};

}  // namespace engine
