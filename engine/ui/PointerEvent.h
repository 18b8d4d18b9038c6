#pragma once
// What a widget is told about the pointer. Positions are screen pixels of the canvas area (origin
// bottom left, y up), the same space Input reports.

#include "engine/core/Math.h"

namespace engine {

class EventRouter;
class GameObject;

struct PointerEvent {
  Vec2 position;          // where the pointer is now
  Vec2 pressPosition;     // where the gesture's press happened
  Vec2 delta;             // movement since the previous event of the gesture (this event's own movement)
  bool dragging = false;  // true once the gesture has become a drag
  GameObject* pressed = nullptr;  // the object that took the press, if any
  EventRouter* router = nullptr;  // the router delivering the event (null when fed in by code)
};

}  // namespace engine
