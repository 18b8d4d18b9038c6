/*
 * Keeps a value between two limits and shows it through the anchors of the fill and the handle.
 * Presses and drags become a fraction of the track in setFromPointer() and pass through
 * setNormalizedValue() and setValue() to set(), which constrains, stores, draws and reports.
 * onEnable() constrains and draws as well, but without notifying.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

namespace {
bool isVertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool isReversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::constrain(float v) const {
  // std::clamp needs its limits in order, while minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A backwards range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  v = constrain(v);
  if (v == value_) {
    // Limits, direction or rectangles may have changed although the value has not, so the visuals
    // are still refreshed.
    updateVisuals();
    return;
  }
  value_ = v;
  // The value is stored and drawn before the listeners run, so they find the slider up to date.
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  int axis = isVertical(direction) ? 1 : 0;
  bool reversed = isReversed(direction);
  // At t = 0.25 the fill's anchors span 0 to 0.25 of its parent, or 0.75 to 1 when reversed. The
  // zero size delta and position make it cover exactly that span.
  if (RectTransform* fill = fillRect.get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    if (reversed) {
      (axis == 0 ? mn.x : mn.y) = 1 - t;
    } else {
      (axis == 0 ? mx.x : mx.y) = t;
    }
    fill->setAnchors(mn, mx);
    fill->setSizeDelta({0, 0});
    fill->setAnchoredPosition({0, 0});
  }
  if (RectTransform* handle = handleRect.get()) {
    float at = reversed ? 1 - t : t;
    Vec2 mn = handle->anchorMin(), mx = handle->anchorMax();
    // Both anchors meet at the value along the slider's axis and span the parent across it. Only
    // the offset along the axis is cleared below, so an offset across it survives.
    if (axis == 0) {
      mn = {at, 0};
      mx = {at, 1};
    } else {
      mn = {0, at};
      mx = {1, at};
    }
    handle->setAnchors(mn, mx);
    Vec2 ap = handle->anchoredPosition();
    handle->setAnchoredPosition(axis == 0 ? Vec2{0, ap.y} : Vec2{ap.x, 0});
  }
}

// The pointer has to be measured in the rectangle the visuals are anchored to, hence the parent of
// the fill or, failing that, of the handle.
RectTransform& Slider::track() const {
  if (RectTransform* f = fillRect.get())
    if (RectTransform* p = f->parentRect()) return *p;
  if (RectTransform* h = handleRect.get())
    if (RectTransform* p = h->parentRect()) return *p;
  return rectTransform();
}

void Slider::setFromPointer(Vec2 screen) {
  RectTransform& tr = track();
  auto local = UiGeometry::screenToLocal(tr, screen);
  if (!local) return;
  Rect r = tr.rect();
  bool vertical = isVertical(direction);
  float len = vertical ? r.h : r.w;
  if (len <= 0) return;
  // The rectangle's own origin is subtracted: on a track 200 wide starting at -100, a local x of
  // -50 gives 0.25, or 0.75 when reversed. Points beyond the ends are clamped by
  // setNormalizedValue().
  float t = vertical ? (local->y - r.y) / len : (local->x - r.x) / len;
  if (isReversed(direction)) t = 1 - t;
  setNormalizedValue(t);
}

void Slider::onEnable() {
  Selectable::onEnable();
  // The limits may have been set after the value, so it is brought into range before it is drawn.
  value_ = constrain(value_);
  updateVisuals();
}

void Slider::remapReferences(const ReferenceMap& map) {
  Selectable::remapReferences(map);
  map.remap(fillRect);
  map.remap(handleRect);
}

void Slider::pointerPressed(const PointerEvent& e) {
  Selectable::pointerPressed(e);
  setFromPointer(e.position);
}

void Slider::pointerReleased(const PointerEvent& e) {
  Selectable::pointerReleased(e);
  // Runs on every release, whether or not the value changed.
  onReleased.invoke(value_);
}

void Slider::dragged(const PointerEvent& e) { setFromPointer(e.position); }

}  // namespace engine
