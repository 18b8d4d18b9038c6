#pragma once
// The base of widgets that can be used or not (buttons, sliders): it tints its target graphic for
// the normal, hovered, pressed and disabled states, fading between them, and takes presses only while it is
// interactable and every canvas group above it is.

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

/// The look a selectable is showing.
enum class SelectableState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public UiBehaviour {
 public:
  /// An interactable widget with the default tints.
  Selectable() = default;
  /// Copies the settings; the copy starts unpressed with no fade running.
  Selectable(const Selectable& other);

  /// Whether the widget reacts to the pointer.
  bool interactable = true;
  /// The graphic that shows the state (default: the first graphic on the same object).
  Handle<Graphic> targetGraphic;
  /// Tint while idle.
  Color normalColor = Color::white();
  /// Tint while the pointer hovers over it (above 1 brightens).
  Color highlightedColor{1.1f, 1.1f, 1.1f, 1};
  /// Tint while held down.
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  /// Tint while not interactable.
  Color disabledColor{0.62f, 0.62f, 0.62f, 0.6f};
  /// Seconds a tint change takes (real time).
  float fadeDuration = 0.08f;

  /// Interactable here and in every canvas group above.
  bool isInteractable() const { return interactable && isInteractableInTree(); }
  /// The state shown now.
  SelectableState state() const;
  /// True while a press on the widget is held.
  bool isPressed() const { return pressed_; }
  /// True while the pointer hovers over it.
  bool isHovered() const { return hovered_; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void remapReferences(const ReferenceMap& map) override;
  bool wantsPress() const override { return isInteractable(); }
  void pointerPressed(const PointerEvent& e) override;
  void pointerReleased(const PointerEvent& e) override;
  void pointerEntered(const PointerEvent& e) override;
  void pointerExited(const PointerEvent& e) override;
  /// Called when the shown state changes (after the tint starts moving).
  virtual void stateChanged(SelectableState from, SelectableState to) {
    (void)from;
    (void)to;
  }

 private:
  void showState(bool instant);
  Color tintFor(SelectableState s) const;

  bool pressed_ = false;
  bool hovered_ = false;
  SelectableState shown_ = SelectableState::Normal;
  Tween tintTween_;
};

}  // namespace engine
