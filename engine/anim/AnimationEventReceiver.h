#pragma once
// The interface a component implements to hear the named events of the clips that the animator on
// its object plays (for example a chest calling for its lid sound as the lid opens).

#include <string_view>

namespace engine {

class AnimationEventReceiver {
 public:
  /// Receivers are deleted through their component.
  virtual ~AnimationEventReceiver() = default;
  /// Called when playback passes an event of the current clip.
  virtual void onAnimationEvent(std::string_view name) = 0;
};

}  // namespace engine
