/*
 * Derives one of four states from the interactable flags and the pointer flags and tints the
 * target graphic to match. The pointer hooks only set pressed_ and hovered_; update() compares
 * state() with shown_ and, on a difference, starts a fade and then calls stateChanged(). Changes
 * that cancel out between two updates therefore go unseen. Enabling and disabling set the tint at
 * once and do not call stateChanged().
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Members not listed here keep their defaults, so a new setting must be added or copies lose it.
Selectable::Selectable(const Selectable& other)
    : UiBehaviour(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      highlightedColor(other.highlightedColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      fadeDuration(other.fadeDuration) {}

SelectableState Selectable::state() const {
  // The order is the priority: a widget switched off while held looks disabled, and looks pressed
  // again if switched on before the release.
  if (!isInteractable()) return SelectableState::Disabled;
  if (pressed_) return SelectableState::Pressed;
  return hovered_ ? SelectableState::Highlighted : SelectableState::Normal;
}

Color Selectable::tintFor(SelectableState s) const {
  switch (s) {
    case SelectableState::Highlighted:
      return highlightedColor;
    case SelectableState::Pressed:
      return pressedColor;
    case SelectableState::Disabled:
      return disabledColor;
    case SelectableState::Normal:
      break;
  }
  return normalColor;
}

void Selectable::awake() {
  if (!targetGraphic) targetGraphic.reset(gameObject().getComponent<Graphic>());
}

void Selectable::onEnable() {
  // showState() tints for shown_, so it has to be set first; the next update() then finds no
  // change to report.
  shown_ = state();
  showState(true);
}

void Selectable::onDisable() {
  // Without this, a widget disabled while held would come back looking pressed.
  pressed_ = false;
  hovered_ = false;
  // The fade must end before the tint is reset, or it would go on writing over it.
  tintTween_.kill();
  shown_ = SelectableState::Normal;
  if (Graphic* g = targetGraphic.get()) g->tint = normalColor;
}

void Selectable::update() {
  SelectableState now = state();
  if (now == shown_) return;
  SelectableState was = shown_;
  shown_ = now;
  showState(false);
  stateChanged(was, now);
}

void Selectable::showState(bool instant) {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color to = tintFor(shown_);
  // Two fades must not write the same tint; the new one reads the tint as it stands.
  tintTween_.kill();
  if (instant || fadeDuration <= 0 || !world()) {
    g->tint = to;
    return;
  }
  // The callbacks hold a handle and test it on each call, because the graphic may be gone before
  // the fade ends.
  Handle<Graphic> target = targetGraphic;
  tintTween_ = world()
                   ->tweens()
                   .tweenColor([target] { return target ? target->tint : Color::white(); },
                               [target](Color c) {
                                 if (target) target->tint = c;
                               },
                               to, fadeDuration, g)
                   .setEase(Ease::Linear)
                   .setUpdateRealTime()
                   .setLink(g->gameObject());
}

void Selectable::remapReferences(const ReferenceMap& map) { map.remap(targetGraphic); }

void Selectable::pointerPressed(const PointerEvent& e) {
  (void)e;
  pressed_ = true;
}

void Selectable::pointerReleased(const PointerEvent& e) {
  (void)e;
  pressed_ = false;
}

void Selectable::pointerEntered(const PointerEvent& e) {
  (void)e;
  hovered_ = true;
}

void Selectable::pointerExited(const PointerEvent& e) {
  (void)e;
  hovered_ = false;
}

}  // namespace engine
