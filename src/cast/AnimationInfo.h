#pragma once
// The name and timing of one animation of a model, shared by the hero and enemy models.

#include <string>

/// An animator state to play, its speed, and when its callback fires.
struct AnimationInfo {
  /// Name of the animator state to play.
  std::string name;
  /// Animator speed while this animation plays.
  float speed = 1;
  /// Seconds after the start of the animation at which its callback fires.
  float callbackDelay = 0;
};
