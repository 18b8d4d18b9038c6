#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags, horizontally, vertically or
// both. After a drag the content keeps moving with its release velocity, slowing by the deceleration
// rate every second (inertia). At the edges it either stops hard (clamped), stretches with growing
// resistance and springs back within about `elasticity` seconds (elastic), or goes on (unrestricted).
// Positions are also readable and settable as normalized positions (0..1 per axis: 0 is the left or
// bottom end of the content, 1 the right or top end), and listeners hear every change.
//
// The drag handlers are public so that outside code can feed drags in (a pager sharing drags with
// the lists inside its pages). Switching the view off stops its per-frame movement but keeps its
// position and velocity; it goes on from there when switched on again. A view that scrolls along
// one axis hands a drag that starts across that axis to the nearest object above it that takes drags
// (a vertical list inside a horizontal pager), unless told not to.

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// What happens when the content is dragged past the viewport's edge.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public UiBehaviour {
  ENGINE_COMPONENT(ScrollView)
 public:
  /// The rectangle that moves (a child of the viewport).
  Handle<RectTransform> content;
  /// The visible area (none: the view's own rectangle).
  Handle<RectTransform> viewport;
  /// Whether the content moves sideways.
  bool horizontal = true;
  /// Whether the content moves up and down.
  bool vertical = true;
  /// Behaviour at the edges.
  ScrollMovement movementType = ScrollMovement::Elastic;
  /// Seconds the elastic spring takes, roughly, to bring the content back.
  float elasticity = 0.1f;
  /// Whether the content keeps moving after a drag.
  bool inertia = true;
  /// Share of the velocity kept after one second of coasting (0: stops at once, 1: never slows).
  float decelerationRate = 0.135f;
  /// Whether the view reacts to the pointer's drags by itself (off: only to drags fed in by code).
  bool reactsToDragEvents = true;
  /// Whether a single-axis view passes drags that start across its axis to the object above.
  bool handsOffCrossDrags = true;
  /// Runs with the normalized position whenever the content or the bounds moved during a frame.
  UiEvent<Vec2> onValueChanged;

  /// Content units per second the content is moving at.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  /// Stops the coasting.
  void stopMovement() { velocity_ = {0, 0}; }
  /// True between a drag's begin and end.
  bool isDragging() const { return dragging_; }

  /// The scroll position on both axes, 0..1 inside the range (outside it while overstretched).
  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float p) { setNormalizedAxis(0, p); }
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float p) { setNormalizedAxis(1, p); }

  /// The viewport's rectangle in its own space.
  Rect viewBounds() const;
  /// The content's bounds in the viewport's space, grown to the viewport's size when smaller.
  Rect contentBounds() const;

  /// Starts a drag at the event's position (the view's own handling of a drag begin).
  void beginDrag(const PointerEvent& e);
  /// Moves the content with the pointer (the view's own handling of a drag step).
  void drag(const PointerEvent& e);
  /// Ends the drag; the content coasts from here.
  void endDrag(const PointerEvent& e);
  /// Canvas units the content moves per notch of the mouse wheel.
  float wheelStep = 120;

 protected:
  void onEnable() override;
  void update() override;
  void remapReferences(const ReferenceMap& map) override;
  bool wantsDrag() const override { return reactsToDragEvents && content.get() != nullptr; }
  void dragBegan(const PointerEvent& e) override;
  void dragged(const PointerEvent& e) override;
  void dragEnded(const PointerEvent& e) override;
  bool wantsScroll() const override { return content.get() != nullptr; }
  /// Moves the content by the wheel's turn: along the view's axis, up the list for a turn away.
  void scrolled(const PointerEvent& e) override;

  /// The view's per-frame movement (coasting, springing back, notifying); update() runs it.
  void step(float dt);

 private:
  RectTransform& viewRect() const;
  Vec2 offsetFor(Vec2 delta) const;
  void setContentPosition(Vec2 p);
  void setNormalizedAxis(int axis, float p);
  bool localCursor(Vec2 screen, Vec2& out) const;
  void rememberState();

  bool dragging_ = false;
  Vec2 velocity_{};
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 prevPosition_{};
  Rect prevView_{};
  Rect prevContent_{};
};

}  // namespace engine
