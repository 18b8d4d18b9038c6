/*
 * Turns the pointer's press, release and click into a shrink animation and listener calls. A press
 * records the resting scale and tweens to pressScale of it; the release tweens back, and scaled_
 * stays set until that tween completes. Disabling in between ends the tween and restores the
 * resting scale at once.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Button::Button(const Button& other)
    : Selectable(other),
      onClick(other.onClick),
      pressScale(other.pressScale),
      pressScaleDuration(other.pressScaleDuration) {}

void Button::click() {
  if (isInteractable()) onClick.invoke();
}

void Button::scaleTo(float factor, float duration) {
  scaleTween_.kill();
  // The factor applies to the resting scale, not the current one: resting at 2, a factor of 0.94
  // aims at 1.88.
  Vec3 to = restScale_ * factor;
  if (!world() || duration <= 0) {
    transform().setLocalScale(to);
    return;
  }
  scaleTween_ =
      world()->tweens().doScale(transform(), to, duration).setEase(Ease::OutQuad).setUpdateRealTime();
}

void Button::onDisable() {
  Selectable::onDisable();
  if (scaled_) {
    scaleTween_.kill();
    transform().setLocalScale(restScale_);
    scaled_ = false;
  }
}

void Button::pointerPressed(const PointerEvent& e) {
  Selectable::pointerPressed(e);
  if (pressScale == 1.0f) return;
  // A press during the way back starts from the scale the button rests at, not where it is now.
  if (!scaled_) restScale_ = transform().localScale();
  scaled_ = true;
  scaleTo(pressScale, pressScaleDuration);
}

void Button::pointerReleased(const PointerEvent& e) {
  Selectable::pointerReleased(e);
  if (!scaled_) return;
  scaleTo(1.0f, pressScaleDuration * 1.5f);
  scaleTween_.onComplete([this] { scaled_ = false; });
}

void Button::pointerClicked(const PointerEvent& e) {
  (void)e;
  click();
}

}  // namespace engine
