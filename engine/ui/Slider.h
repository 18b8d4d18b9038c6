#pragma once
// A slider: a value between a minimum and a maximum (0..1 unless told otherwise) set by pressing or
// dragging along its track. The fill rectangle stretches from the track's start to the value and the
// handle sits at the value; listeners hear every change.

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  ENGINE_COMPONENT(Slider)
 public:
  /// The value at the start of the track.
  float minValue = 0;
  /// The value at the end of the track.
  float maxValue = 1;
  /// Rounds the value to whole numbers.
  bool wholeNumbers = false;
  /// Which way the value grows.
  SliderDirection direction = SliderDirection::LeftToRight;
  /// The rectangle that stretches to the value (its parent is the track), or none.
  Handle<RectTransform> fillRect;
  /// The rectangle that sits at the value (its parent is the track), or none.
  Handle<RectTransform> handleRect;
  /// Runs with the new value whenever it changes.
  UiEvent<float> onValueChanged;
  /// Runs with the value when the pointer that pressed the slider comes up (the end of a change).
  UiEvent<float> onReleased;

  /// The value.
  float value() const { return value_; }
  /// Sets the value (clamped and rounded as configured) and notifies when it changed.
  void setValue(float v);
  /// Sets the value without telling the listeners.
  void setValueWithoutNotify(float v);
  /// The value as 0..1 along the track.
  float normalizedValue() const;
  void setNormalizedValue(float t);

 protected:
  void onEnable() override;
  void remapReferences(const ReferenceMap& map) override;
  bool wantsDrag() const override { return isInteractable(); }
  void pointerPressed(const PointerEvent& e) override;
  void pointerReleased(const PointerEvent& e) override;
  void dragged(const PointerEvent& e) override;

 private:
  float constrain(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  void setFromPointer(Vec2 screen);
  RectTransform& track() const;

  float value_ = 0;
};

}  // namespace engine
