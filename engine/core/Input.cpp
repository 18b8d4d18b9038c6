/*
 * Turns queued device events into input state for one frame and delivers pointer hooks to the
 * pressed object. The inject calls only append to the queue; beginFrame() clears the one-frame
 * flags, replays the events in order and then sends a drag if the pointer is still held. A press
 * is offered to the interface claim first and otherwise cast as a ray from the main camera. The
 * object it hits stays in pressedObject_ and gets the later drags and the release, wherever the
 * pointer has moved.
 */
#include "engine/core/Input.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

Input::Input(World& world) : world_(world) {}

void Input::injectPointerDown(Vec2 p) { queue_.push_back({Event::Type::Down, p}); }
void Input::injectPointerMove(Vec2 p) { queue_.push_back({Event::Type::Move, p}); }
void Input::injectPointerUp(Vec2 p) { queue_.push_back({Event::Type::Up, p}); }
void Input::injectBack() { queue_.push_back({Event::Type::Back, {}}); }
void Input::injectKey(Key key, bool down) { queue_.push_back({Event::Type::Key, {}, key, down}); }
void Input::injectFocusLost() { queue_.push_back({Event::Type::FocusLost, {}}); }
void Input::injectWheel(Vec2 notches) { queue_.push_back({Event::Type::Wheel, notches}); }

GameObject* Input::pressedObject() const { return pressedObject_.get(); }

void Input::beginFrame() {
  // These flags last one frame; held_, keys_ and position_ carry over until an event changes them.
  pressed_ = released_ = back_ = focusLost_ = false;
  wheel_ = {0, 0};
  for (bool& k : keysPressed_) k = false;
  // The queue may grow while hooks run (a script injecting from a callback): take it first.
  auto events = std::move(queue_);
  // Anything a hook injects during the loop below lands in this emptied queue and waits for the
  // next frame.
  queue_.clear();
  for (const Event& e : events) {
    switch (e.type) {
      case Event::Type::Down:
        position_ = e.position;
        if (held_) break;  // a second press without a release is the same press
        held_ = true;
        pressed_ = true;
        routePress();
        break;
      case Event::Type::Move:
        position_ = e.position;
        break;
      case Event::Type::Up:
        position_ = e.position;
        if (!held_) break;
        held_ = false;
        // A press and release queued for the same frame leave pressed_ and released_ both true and
        // held_ false, so that frame sends no drag.
        released_ = true;
        // Must precede the reset, because sendToPressed() finds its target through pressedObject_.
        sendToPressed(2);
        pressedObject_.reset();
        break;
      case Event::Type::Back:
        back_ = true;
        break;
      case Event::Type::FocusLost:
        focusLost_ = true;
        break;
      case Event::Type::Wheel:
        // Turns add up within a frame: events of 1 and 2 notches read as 3.
        wheel_ = wheel_ + e.position;
        break;
      case Event::Type::Key: {
        keyboardSeen_ = true;
        int i = static_cast<int>(e.key);
        // Rejects Key::Count, the default of Event::key, which would index past the arrays.
        if (i < 0 || i >= static_cast<int>(Key::Count)) break;
        // Compares with the old state, so it must run before keys_ is updated. Repeated downs of a
        // held key do not count as new presses.
        if (e.down && !keys_[i]) keysPressed_[i] = true;
        keys_[i] = e.down;
        if (e.down && e.key == Key::Escape) back_ = true;
        break;
      }
    }
  }
  // Runs after the whole queue, so hooks get one drag per frame at the latest position, however
  // many moves arrived.
  if (held_) sendToPressed(1);
}

void Input::routePress() {
  // Cleared first so that a claimed press, or one that hits nothing, leaves no target from before.
  pressedObject_.reset();
  if (claim_ && claim_(position_)) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  Ray ray = cam->screenPointToRay(position_);
  // The far clip distance limits the ray, so a collider beyond it cannot be pressed.
  auto hit = world_.physics().raycast(ray.origin, ray.direction, cam->farClip);
  if (!hit || !hit->collider) return;
  pressedObject_.reset(&hit->collider->gameObject());
  sendToPressed(0);
}

void Input::sendToPressed(int which) {
  GameObject* go = pressedObject_.get();
  if (!go) return;
  // Hooks may add components; index by position and re-check the size each time.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (which == 0)
      c->onPointerDown();
    else if (which == 1)
      c->onPointerDrag();
    else
      c->onPointerUp();
    // A hook can change what the handle refers to; the loop stops before it touches go again.
    if (pressedObject_.get() != go) break;
  }
}

Vec2 Input::mousePosition() { return World::current().input().pointerPosition(); }
// Other buttons read as false without looking up the current world, because the comparison
// short-circuits.
bool Input::getMouseButton(int button) { return button == 0 && World::current().input().pointerHeld(); }
bool Input::getMouseButtonDown(int button) {
  return button == 0 && World::current().input().pointerPressed();
}
bool Input::getMouseButtonUp(int button) { return button == 0 && World::current().input().pointerReleased(); }

}  // namespace engine
