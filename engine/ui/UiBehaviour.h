#pragma once
// The base of interface components. Widget authors override the protected pointer hooks; the event
// router calls them on the top-most widget that takes each event. A component takes presses (press,
// release, click) when wantsPress() says so and drags (begin, drag, end) when wantsDrag() does;
// disabled, inactive and non-interactable components take nothing, so the event goes on to the next
// object up the hierarchy.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class RectTransform;

class UiBehaviour : public Component {
 public:
  /// The object's rectangle; every interface object has one.
  RectTransform& rectTransform() const;
  /// True when this component and every canvas group above it allow interaction.
  bool isInteractableInTree() const;

 protected:
  friend class EventRouter;
  /// True when this component handles press, release and click on its object.
  virtual bool wantsPress() const { return false; }
  /// True when this component handles drags on its object.
  virtual bool wantsDrag() const { return false; }
  /// The pointer went down on this object (or a child that does not take presses).
  virtual void pointerPressed(const PointerEvent& e) { (void)e; }
  /// The pointer that pressed this object came up (wherever it is now).
  virtual void pointerReleased(const PointerEvent& e) { (void)e; }
  /// A press and release on this object with little movement in between.
  virtual void pointerClicked(const PointerEvent& e) { (void)e; }
  /// The pointer moved past the drag threshold after a press on this object.
  virtual void dragBegan(const PointerEvent& e) { (void)e; }
  /// The pointer moved during a drag; `e.delta` is this step's movement.
  virtual void dragged(const PointerEvent& e) { (void)e; }
  /// The pointer came up at the end of a drag.
  virtual void dragEnded(const PointerEvent& e) { (void)e; }
  /// True when this component handles the mouse wheel over its object.
  virtual bool wantsScroll() const { return false; }
  /// The mouse wheel turned over this object; `e.delta` is the turn in notches.
  virtual void scrolled(const PointerEvent& e) { (void)e; }
  /// The pointer, not held, came over this object (the nearest one above it that takes presses).
  virtual void pointerEntered(const PointerEvent& e) { (void)e; }
  /// The pointer, not held, left this object.
  virtual void pointerExited(const PointerEvent& e) { (void)e; }
};

}  // namespace engine
