#pragma once
// Routes the primary pointer to widgets, one gesture at a time. A press is offered to the interface
// first: when it lands on a widget graphic the interface takes it (the world never sees it), the
// nearest object at or above the graphic that takes presses gets the press, and the nearest one that
// takes drags gets the drag. A gesture that moves past the drag threshold becomes a drag and is no
// longer a click; the drag events' movements add up to the movement from the press. The release goes
// to the pressed object, followed by a click when the pointer stayed within the threshold and came up
// over it, and by the drag end. Between gestures the router follows the pointer for hovering (the
// nearest object that takes presses under it is told when the pointer comes and goes) and sends the
// mouse wheel to the nearest object under the pointer that takes it. Hovering begins only when the
// pointer moves while not held, so a lifted finger leaves nothing hovered.

#include "engine/core/Object.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Component;
class GameObject;
class Input;
class UiSystem;

class EventRouter {
 public:
  /// A router for the canvases of `system`.
  explicit EventRouter(UiSystem& system) : system_(system) {}

  /// Decides whether the interface takes a press at `position`, delivering the press when it does.
  bool claimPress(Vec2 position);
  /// Follows the pointer of a taken press: moves, drags and the release; between presses the
  /// hovering and the wheel (every frame after input).
  void followPointer(const Input& input);
  /// Sends a wheel turn of `notches` at `position` to the nearest object there that takes it; false
  /// when none does.
  bool scrollWheel(Vec2 position, Vec2 notches);
  /// The object the pointer hovers over, or nullptr.
  GameObject* hoveredObject() const { return hover_.get(); }
  /// Hands the running drag from `from`'s object to the nearest object above it that takes drags,
  /// which receives a drag begin with `e`; false (and nothing changes) when there is none.
  bool passDragToParent(const Component& from, const PointerEvent& e);
  /// Ends the running gesture without telling anyone.
  void cancel();

  /// True while a press taken by the interface is held.
  bool hasGesture() const { return active_; }
  /// True once the running gesture has become a drag.
  bool isDragging() const { return active_ && dragging_; }
  /// The object that took the running press, or nullptr.
  GameObject* pressedObject() const { return press_.get(); }
  /// The object receiving the running drag, or nullptr.
  GameObject* dragObject() const { return drag_.get(); }

 private:
  enum class Kind { Press, Release, Click, BeginDrag, Drag, EndDrag, Enter, Exit };
  static GameObject* findHandler(GameObject* start, bool drag);
  void hoverAt(Vec2 position);
  void deliver(GameObject* target, Kind kind, PointerEvent e);
  void move(Vec2 position);
  void release(Vec2 position);
  PointerEvent event(Vec2 position, Vec2 delta) const;

  UiSystem& system_;
  bool active_ = false;
  bool dragging_ = false;
  Handle<GameObject> press_;
  Handle<GameObject> drag_;
  Handle<GameObject> hover_;
  Vec2 hoverPosition_{-1, -1};
  Vec2 pressPosition_{};
  Vec2 lastPosition_{};
  float farthest_ = 0;
};

}  // namespace engine
