#pragma once
// Input state for the frame: the primary pointer (mouse or first touch) and the keys the game uses.
// Devices and scripts push events through the inject calls; they take effect at the input phase of
// the next frame, in the order they were injected.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class World;
class GameObject;

/// Keys the game reacts to (desktop shortcuts and the virtual swipe).
enum class Key {
  Up,
  Down,
  Left,
  Right,
  W,
  A,
  S,
  D,
  Space,
  P,
  R,
  H,
  Q,
  Tab,
  Escape,
  F11,
  F12,
  Enter,
  Num1,
  Num2,
  Num3,
  Num4,
  Count
};

class Input {
 public:
  explicit Input(World& world);

  /// The pointer's position in canvas pixels (origin bottom left, y up).
  Vec2 pointerPosition() const { return position_; }
  /// True while the pointer is down.
  bool pointerHeld() const { return held_; }
  /// True in the frame the pointer went down.
  bool pointerPressed() const { return pressed_; }
  /// True in the frame the pointer came up.
  bool pointerReleased() const { return released_; }
  /// True in the frame the back key (Escape, Android back) was pressed.
  bool backPressed() const { return back_; }
  /// True while a key is down.
  bool keyHeld(Key k) const { return keys_[static_cast<int>(k)]; }
  /// True in the frame a key went down.
  bool keyPressed(Key k) const { return keysPressed_[static_cast<int>(k)]; }
  /// True once any key event has been seen (the interface shows shortcuts then).
  bool keyboardSeen() const { return keyboardSeen_; }
  /// True in the frame the window lost its focus or was minimised.
  bool focusLost() const { return focusLost_; }
  /// The mouse wheel's turn this frame, in notches (y positive: away from the user; x: tilt right).
  Vec2 wheelDelta() const { return wheel_; }

  /// Queues a pointer press at a canvas position.
  void injectPointerDown(Vec2 position);
  /// Queues a pointer move.
  void injectPointerMove(Vec2 position);
  /// Queues a pointer release at a canvas position.
  void injectPointerUp(Vec2 position);
  /// Queues a back-key press.
  void injectBack();
  /// Queues a key going down or up.
  void injectKey(Key key, bool down);
  /// Queues the window losing its focus (or being minimised).
  void injectFocusLost();
  /// Queues a turn of the mouse wheel, in notches.
  void injectWheel(Vec2 notches);

  /// Lets the interface layer take a press before the world sees it: the function returns true
  /// when a widget under `position` takes the press (then no collider receives it).
  void setInterfaceClaim(std::function<bool(Vec2 position)> claim) { claim_ = std::move(claim); }
  /// The object whose collider received the current press, if any.
  GameObject* pressedObject() const;

  /// Applies the queued events and routes the pointer to colliders (the world's input phase).
  void beginFrame();

  /// Pointer position of the current world's input.
  static Vec2 mousePosition();
  /// Pointer held, for button 0.
  static bool getMouseButton(int button);
  /// Pointer pressed this frame, for button 0.
  static bool getMouseButtonDown(int button);
  /// Pointer released this frame, for button 0.
  static bool getMouseButtonUp(int button);

 private:
  struct Event {
    enum class Type { Down, Move, Up, Back, Key, FocusLost, Wheel } type;
    Vec2 position;
    Key key = Key::Count;
    bool down = false;
  };
  void routePress();
  void sendToPressed(int which);

  World& world_;
  std::vector<Event> queue_;
  Vec2 position_{};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool back_ = false;
  bool focusLost_ = false;
  Vec2 wheel_{};
  bool keyboardSeen_ = false;
  bool keys_[static_cast<int>(Key::Count)] = {};
  bool keysPressed_[static_cast<int>(Key::Count)] = {};
  std::function<bool(Vec2)> claim_;
  Handle<GameObject> pressedObject_;
};

}  // namespace engine
