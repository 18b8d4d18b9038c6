/*
 * Builds a clip whose length stays above zero, since playback divides by it, and files its events
 * by time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.001f)), loop_(loop) {}

void AnimationClip::addEvent(AnimationEvent event) {
  // Events with equal times keep the order they were added in.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

}  // namespace engine
