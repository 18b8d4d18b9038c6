/*
 * Turns raw pointer positions into press, drag, click, hover and wheel calls on widgets.
 * claimPress starts a gesture by choosing a press target and a drag target from the graphic that
 * was hit; followPointer then feeds it movement until the pointer is up, when release ends it. The
 * two targets are chosen separately and may be different objects. They are kept in handles and
 * looked up again as events go out, because handlers can change them in the middle of a gesture.
 */
#include "engine/ui/EventRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Climbs from the start object to the first one with an active component that wants the event; a
// null start gives null.
GameObject* EventRouter::findHandler(GameObject* start, bool drag) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* b = dynamic_cast<UiBehaviour*>(c.get());
      if (b && b->isActiveAndEnabled() && (drag ? b->wantsDrag() : b->wantsPress())) return &t->gameObject();
    }
  }
  return nullptr;
}

PointerEvent EventRouter::event(Vec2 position, Vec2 delta) const {
  PointerEvent e;
  e.position = position;
  e.pressPosition = pressPosition_;
  e.delta = delta;
  e.dragging = dragging_;
  e.pressed = press_.get();
  e.router = const_cast<EventRouter*>(this);
  return e;
}

void EventRouter::deliver(GameObject* target, Kind kind, PointerEvent e) {
  if (!target) return;
  bool drag = kind == Kind::BeginDrag || kind == Kind::Drag || kind == Kind::EndDrag;
  // The handle ends the loop if a handler destroys the target while its components are being
  // called.
  Handle<GameObject> keep(target);
  // Handlers may add components or hand the drag on; index by position and stop once the drag has
  // moved elsewhere.
  for (size_t i = 0; keep && i < target->components().size(); ++i) {
    auto* b = dynamic_cast<UiBehaviour*>(target->components()[i].get());
    if (!b || !b->isActiveAndEnabled() || !(drag ? b->wantsDrag() : b->wantsPress())) continue;
    switch (kind) {
      case Kind::Press:
        b->pointerPressed(e);
        break;
      case Kind::Release:
        b->pointerReleased(e);
        break;
      case Kind::Click:
        b->pointerClicked(e);
        break;
      case Kind::BeginDrag:
        b->dragBegan(e);
        break;
      case Kind::Drag:
        b->dragged(e);
        break;
      case Kind::EndDrag:
        b->dragEnded(e);
        break;
      case Kind::Enter:
        b->pointerEntered(e);
        break;
      case Kind::Exit:
        b->pointerExited(e);
        break;
    }
    // EndDrag is exempt, so every component that wants drags hears the end.
    if (drag && kind != Kind::EndDrag && drag_.get() != target) break;
  }
}

bool EventRouter::claimPress(Vec2 position) {
  // Two presses inside one frame: the first one ends where it is before the second begins.
  if (active_) release(lastPosition_);
  // A held pointer hovers over nothing.
  if (GameObject* hovered = hover_.get()) deliver(hovered, Kind::Exit, event(position, {0, 0}));
  hover_.reset();
  Graphic* hit = system_.raycast(position);
  if (!hit) return false;
  active_ = true;
  dragging_ = false;
  pressPosition_ = lastPosition_ = position;
  // Reset for each gesture, since release compares it with the threshold to decide on a click.
  farthest_ = 0;
  GameObject* hitObject = &hit->gameObject();
  press_.reset(findHandler(hitObject, false));
  drag_.reset(findHandler(hitObject, true));
  deliver(press_.get(), Kind::Press, event(position, {0, 0}));
  return true;
}

void EventRouter::followPointer(const Input& input) {
  if (!active_) {
    // The wheel is read only between gestures; while a press is held, this branch is not reached.
    if (input.wheelDelta().x != 0 || input.wheelDelta().y != 0)
      scrollWheel(input.pointerPosition(), input.wheelDelta());
    hoverAt(input.pointerPosition());
    return;
  }
  Vec2 p = input.pointerPosition();
  if (!input.pointerHeld()) {
    release(p);
    return;
  }
  if (!(p == lastPosition_)) move(p);
}

void EventRouter::move(Vec2 position) {
  Vec2 delta = position - lastPosition_;
  lastPosition_ = position;
  // Keeps the greatest distance, not the current one: with a threshold of 10, moving 15 away and
  // back to the start still rules out a click, even when nothing takes the drag.
  farthest_ = std::max(farthest_, (position - pressPosition_).length());
  if (!dragging_) {
    if (farthest_ <= system_.dragThresholdPixels() || !drag_) return;
    dragging_ = true;
    // The drag's first movement is everything since the press, so the steps add up.
    Vec2 sincePress = position - pressPosition_;
    deliver(drag_.get(), Kind::BeginDrag, event(position, sincePress));
    // Looks the drag target up again: if the BeginDrag handler passed the drag to a parent, the
    // parent gets this first movement.
    deliver(drag_.get(), Kind::Drag, event(position, sincePress));
    return;
  }
  deliver(drag_.get(), Kind::Drag, event(position, delta));
}

void EventRouter::release(Vec2 position) {
  // Movement that arrives together with the release is handled first, so a quick flick can still
  // become a drag before it ends.
  if (!(position == lastPosition_)) move(position);
  active_ = false;
  // Built before the state is cleared, so release, click and drag end all carry the same dragging
  // flag and pressed object.
  PointerEvent e = event(position, {0, 0});
  GameObject* pressed = press_.get();
  deliver(pressed, Kind::Release, e);
  if (pressed && farthest_ <= system_.dragThresholdPixels()) {
    Graphic* hit = system_.raycast(position);
    // The hit graphic may be a child of the pressed object, such as a label on a button, and still
    // count as a click.
    if (hit && hit->transform().isChildOf(pressed->transform())) deliver(pressed, Kind::Click, e);
  }
  if (dragging_) deliver(drag_.get(), Kind::EndDrag, e);
  dragging_ = false;
  // A lifted finger hovers over nothing: hovering starts again when the pointer moves on its own.
  hoverPosition_ = position;
  press_.reset();
  drag_.reset();
}

void EventRouter::hoverAt(Vec2 position) {
  GameObject* now = hover_.get();
  // Nothing moved: the widget under the pointer stays (it may still change, so look again when the
  // hovered one went away).
  if (position == hoverPosition_ && (now || !hover_.identity())) return;
  hoverPosition_ = position;
  Graphic* hit = system_.raycast(position);
  GameObject* next = hit ? findHandler(&hit->gameObject(), false) : nullptr;
  if (next == now) return;
  // The old target hears Exit before the new one hears Enter, and hover_ changes in between.
  if (now) deliver(now, Kind::Exit, event(position, {0, 0}));
  hover_.reset(next);
  if (next) deliver(next, Kind::Enter, event(position, {0, 0}));
}

bool EventRouter::scrollWheel(Vec2 position, Vec2 notches) {
  Graphic* hit = system_.raycast(position);
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* b = dynamic_cast<UiBehaviour*>(c.get());
      if (!b || !b->isActiveAndEnabled() || !b->wantsScroll()) continue;
      // The wheel notches travel in the event's delta. Unlike deliver, this calls just the first
      // component that wants the scroll, then stops.
      PointerEvent e = event(position, notches);
      e.pressed = nullptr;
      b->scrolled(e);
      return true;
    }
  }
  return false;
}

bool EventRouter::passDragToParent(const Component& from, const PointerEvent& e) {
  Transform* parent = from.transform().parent();
  GameObject* next = parent ? findHandler(&parent->gameObject(), true) : nullptr;
  if (!next) return false;
  // Set before delivering, because deliver stops after one component when the drag belongs to
  // another object. The change also ends the former owner's delivery loop, and no EndDrag is sent
  // to it here.
  drag_.reset(next);
  deliver(next, Kind::BeginDrag, e);
  return true;
}

// The hovered object is left as it is; only the press and drag are dropped.
void EventRouter::cancel() {
  active_ = false;
  dragging_ = false;
  press_.reset();
  drag_.reset();
}

}  // namespace engine
