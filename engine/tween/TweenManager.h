#pragma once
// Runs every tween of a world once per frame (being written; the full facility follows shortly).

namespace engine {

class TweenManager {
 public:
  TweenManager() = default;
  /// Advances every running tween by this frame's game time (or real time for real-time tweens).
  void update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
