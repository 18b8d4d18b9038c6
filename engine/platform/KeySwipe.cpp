/*
 * Turns swipe-key presses into queued pointer steps and plays them into Input, oldest first. onKey
 * appends a press and a drag, then a release when the same key comes up; beginFrame sends one step
 * per call, so a key tapped within a single frame still plays all three.
 */
#include "engine/platform/KeySwipe.h"

namespace engine {

Vec2 KeySwipe::directionOf(Key key) {
  switch (key) {
    case Key::Up:
    case Key::W:
      return {0, 1};
    case Key::Down:
    case Key::S:
      return {0, -1};
    case Key::Left:
    case Key::A:
      return {-1, 0};
    case Key::Right:
    case Key::D:
      return {1, 0};
    default:
      return {0, 0};
  }
}

bool KeySwipe::onKey(Key key, bool down, const Input& input) {
  Vec2 dir = directionOf(key);
  if (dir == Vec2{0, 0}) return false;
  if (down) {
    // A pointer already held by the mouse or by an earlier key keeps the gesture it started.
    if (active() || input.pointerHeld()) return true;
    heldKey_ = key;
    // With the default settings Key::Up drags to (540, 960 + 60 + 12) = (540, 1032).
    Vec2 target = config_.centre + dir * (config_.threshold + config_.overshoot);
    steps_.push_back({Step::Kind::Down, config_.centre});
    steps_.push_back({Step::Kind::Move, target});
  } else if (key == heldKey_) {
    // Cleared so that a repeated release queues nothing; active() stays true until the queue is
    // empty.
    heldKey_ = Key::Count;
    Vec2 target = config_.centre + dir * (config_.threshold + config_.overshoot);
    steps_.push_back({Step::Kind::Up, target});
  }
  return true;
}

void KeySwipe::beginFrame(Input& input, float scale) {
  if (steps_.empty()) return;
  Step s = steps_.front();
  steps_.pop_front();
  Vec2 p = s.position * scale;
  switch (s.kind) {
    case Step::Kind::Down:
      input.injectPointerDown(p);
      break;
    case Step::Kind::Move:
      input.injectPointerMove(p);
      break;
    case Step::Kind::Up:
      input.injectPointerUp(p);
      break;
  }
}

}  // namespace engine
