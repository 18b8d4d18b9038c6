/*
 * Moves a content rectangle under a viewport by drags, wheel turns, normalized positions and
 * per-frame coasting. Measurements are made in the viewport's local space through viewBounds() and
 * contentBounds(), and drags, the wheel and step() ask offsetFor() how far a move would pull the
 * content past an edge. A drag places the content from the two positions saved at its start, while
 * step() turns each frame's movement into velocity_ and spends it once the drag is over. step()
 * also compares position and bounds with the remembered ones, so a move made between frames
 * reaches the listeners there.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Damping.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

namespace {

float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a drag past the edge: less and less the further it is stretched,
// never more than the viewport's size.
float rubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // With a view of 200, an overstretch of 100 gives about 43 and one of 1000 about 147; the sign
  // follows overStretch.
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform& ScrollView::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return rectTransform();
}

Rect ScrollView::viewBounds() const { return viewRect().rect(); }

Rect ScrollView::contentBounds() const {
  RectTransform* c = content.get();
  Rect view = viewBounds();
  // Without content the bounds equal the view, so both normalized positions read 0.
  if (!c) return view;
  Mat4 toView = viewRect().worldToLocalMatrix();
  auto corners = c->worldCorners();
  Vec3 p = toView.transformPoint(corners[0]);
  float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
  // Taking the extremes of all the corners gives an upright box even when the content is rotated
  // relative to the view.
  for (const Vec3& w : corners) {
    Vec3 q = toView.transformPoint(w);
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  Rect b{x0, y0, x1 - x0, y1 - y0};
  // Content smaller than the view is treated as view-sized, placed by its pivot, so it has nowhere
  // to scroll and rests where its pivot puts it.
  Vec2 pivot = c->pivot();
  // Growing the box leaves its pivot point where it was: with a view 300 wide, content 100 wide
  // and pivot 0.5, x moves left by 100 and the middle stays put.
  if (view.w > b.w) {
    b.x -= (view.w - b.w) * pivot.x;
    b.w = view.w;
  }
  if (view.h > b.h) {
    b.y -= (view.h - b.h) * pivot.y;
    b.h = view.h;
  }
  return b;
}

// Returns the correction to add to a move by `delta` so that the content still covers the view.
// With a view from 0 to 100 and content from 0 to 300, a delta of 20 gives -20 and a delta of -250
// gives 50. Because contentBounds() is never smaller than the view, at most one edge per axis can
// be uncovered; gaps up to 0.001 count as rounding.
Vec2 ScrollView::offsetFor(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType == ScrollMovement::Unrestricted) return offset;
  Rect view = viewBounds();
  Rect b = contentBounds();
  if (horizontal) {
    float minOffset = view.x - (b.x + delta.x);
    float maxOffset = (view.x + view.w) - (b.x + b.w + delta.x);
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    float minOffset = view.y - (b.y + delta.y);
    float maxOffset = (view.y + view.h) - (b.y + b.h + delta.y);
    // A vertical list rests against its top.
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollView::setContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  // An axis that does not scroll keeps its present coordinate, so callers may pass a position
  // computed for both.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (!(p == cur)) c->setAnchoredPosition(p);
}

float ScrollView::horizontalNormalizedPosition() const {
  Rect view = viewBounds(), b = contentBounds();
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (b.w <= view.w + 0.001f) return view.x > b.x ? 1.0f : 0.0f;
  return (view.x - b.x) / (b.w - view.w);
}

float ScrollView::verticalNormalizedPosition() const {
  Rect view = viewBounds(), b = contentBounds();
  if (b.h <= view.h + 0.001f) return view.y > b.y ? 1.0f : 0.0f;
  return (view.y - b.y) / (b.h - view.h);
}

void ScrollView::setNormalizedPosition(Vec2 p) {
  setNormalizedAxis(0, p.x);
  setNormalizedAxis(1, p.y);
}

void ScrollView::setNormalizedAxis(int axis, float p) {
  RectTransform* c = content.get();
  if (!c) return;
  Rect view = viewBounds(), b = contentBounds();
  float viewMin = axis == 0 ? view.x : view.y;
  float hidden = axis == 0 ? b.w - view.w : b.h - view.h;
  float contentMin = axis == 0 ? b.x : b.y;
  float wantedMin = viewMin - p * hidden;
  Vec2 ap = c->anchoredPosition();
  float next = axisOf(ap, axis) + wantedMin - contentMin;
  if (std::fabs(axisOf(ap, axis) - next) > 0.01f) {
    axisOf(ap, axis) = next;
    c->setAnchoredPosition(ap);
    // Coasting left on this axis would carry the content away from the position just set.
    axisOf(velocity_, axis) = 0;
  }
}

bool ScrollView::localCursor(Vec2 screen, Vec2& out) const {
  auto p = UiGeometry::screenToLocal(viewRect(), screen);
  if (!p) return false;
  out = *p;
  return true;
}

void ScrollView::beginDrag(const PointerEvent& e) {
  if (!isActiveAndEnabled() || !content) return;
  if (!localCursor(e.position, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  // Set last, so a begin that fails to find the cursor does not start a drag without its start
  // positions.
  dragging_ = true;
}

void ScrollView::drag(const PointerEvent& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vec2 cursor;
  if (!localCursor(e.position, cursor)) return;
  // Measured from the drag's start rather than added up step by step, so the resistance at an edge
  // does not accumulate and the content returns with the pointer.
  Vec2 position = contentStart_ + (cursor - pointerStart_);
  Vec2 offset = offsetFor(position - content->anchoredPosition());
  // This puts the content exactly on the edge; an elastic view then gives back the damped part of
  // the overshoot. Pulled 100 past the left edge of a 200 wide view, it ends about 43 past it.
  position += offset;
  if (movementType == ScrollMovement::Elastic) {
    Rect view = viewBounds();
    if (offset.x != 0) position.x -= rubberDelta(offset.x, view.w);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, view.h);
  }
  setContentPosition(position);
}

void ScrollView::endDrag(const PointerEvent& e) {
  (void)e;
  // velocity_ is left alone, since step() coasts on it from the next frame.
  dragging_ = false;
}

void ScrollView::scrolled(const PointerEvent& e) {
  RectTransform* c = content.get();
  if (!c || !isActiveAndEnabled()) return;
  // A turn away from the user shows what lies above (or, sideways, before).
  Vec2 move{0, 0};
  if (vertical) {
    move.y = -e.delta.y * wheelStep;
    if (horizontal) move.x = e.delta.x * wheelStep;
  } else if (horizontal) {
    // A view that only scrolls sideways also takes the ordinary wheel turn, so both deltas count.
    move.x = (e.delta.y + e.delta.x) * wheelStep;
  }
  const Vec2 from = c->anchoredPosition();
  Vec2 to = from + move;
  // The wheel stops at the edge even in an elastic view, which stretches only under drags and
  // coasting.
  to += offsetFor(to - from);
  stopMovement();
  setContentPosition(to);
}

void ScrollView::dragBegan(const PointerEvent& e) {
  // Only a single-axis view has a direction to hand off. For a vertical list a first movement of
  // (8, 3) runs across and is offered to the parent; a tie stays here, as does a drag that
  // passDragToParent() turns down.
  if (handsOffCrossDrags && horizontal != vertical && e.router) {
    bool across = horizontal ? std::fabs(e.delta.y) > std::fabs(e.delta.x)
                             : std::fabs(e.delta.x) > std::fabs(e.delta.y);
    if (across && e.router->passDragToParent(*this, e)) return;
  }
  beginDrag(e);
}

void ScrollView::dragged(const PointerEvent& e) { drag(e); }

void ScrollView::dragEnded(const PointerEvent& e) { endDrag(e); }

void ScrollView::rememberState() {
  prevPosition_ = content ? content->anchoredPosition() : Vec2{};
  prevView_ = viewBounds();
  prevContent_ = contentBounds();
}

void ScrollView::onEnable() {
  // Velocity and position are kept across a switch-off; movement is measured from here on.
  if (!content) return;
  // prevView_ and prevContent_ are not refreshed, so bounds that changed while the view was off
  // still trigger a notification.
  prevPosition_ = content->anchoredPosition();
}

// Unscaled time keeps scrolling independent of the game's time scale.
void ScrollView::update() { step(world()->clock().unscaledDeltaTime); }

void ScrollView::step(float dt) {
  RectTransform* c = content.get();
  // A zero dt would also break the division that yields the drag velocity.
  if (!c || dt <= 0) return;
  // A zero delta asks how far the content lies past an edge right now.
  Vec2 offset = offsetFor({0, 0});
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (!(axis == 0 ? horizontal : vertical)) {
        axisOf(velocity_, axis) = 0;
        continue;
      }
      float& v = axisOf(velocity_, axis);
      float off = axisOf(offset, axis);
      if (movementType == ScrollMovement::Elastic && off != 0) {
        float& p = axisOf(position, axis);
        // The target p + off is the edge itself, and the spring starts from the current velocity,
        // so coasting runs into it smoothly.
        p = smoothDamp(p, p + off, v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // speed of 1000 is about 135 after one second. Speeds below 1 are cut to 0, as the decay
        // alone would never get there.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        axisOf(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == ScrollMovement::Clamped) {
      Vec2 back = offsetFor(position - c->anchoredPosition());
      position += back;
      // Coasting into a hard edge ends there.
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
    }
    setContentPosition(position);
  }
  if (dragging_ && inertia) {
    // The release velocity is a smoothed average of the last frames' movement.
    Vec2 now = (c->anchoredPosition() - prevPosition_) / dt;
    // At 60 frames per second k is about 0.17; from a dt of 0.1 up it is capped at 1, so the
    // average cannot overshoot. Holding the pointer still lets the velocity fade before the
    // release.
    float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (now - velocity_) * k;
  }
  Rect view = viewBounds(), bounds = contentBounds();
  if (!(c->anchoredPosition() == prevPosition_) || !(view == prevView_) || !(bounds == prevContent_)) {
    // Remembered before the listeners run, so a listener that moves the content causes another
    // notification on the next step.
    rememberState();
    onValueChanged.invoke(normalizedPosition());
  }
}

void ScrollView::remapReferences(const ReferenceMap& map) {
  map.remap(content);
  map.remap(viewport);
}

}  // namespace engine
