/*
 * Turns added states into a table in which each clip track carries the index of a channel shared
 * by all states, with tracks that write the same target on the same path given the same channel.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

namespace {

// Both rotation kinds write the same thing, the local rotation.
bool sameTarget(AnimProperty a, AnimProperty b) {
  auto isRotation = [](AnimProperty p) {
    return p == AnimProperty::Rotation || p == AnimProperty::EulerAngles;
  };
  return a == b || (isRotation(a) && isRotation(b));
}

}  // namespace

int AnimatorController::channelFor(const std::string& path, AnimProperty property) {
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].path == path && sameTarget(channels_[i].property, property)) return static_cast<int>(i);
  // Channels are appended and stay where they are, so indices already stored in trackChannels keep
  // their meaning.
  channels_.push_back({path, property});
  return static_cast<int>(channels_.size()) - 1;
}

void AnimatorController::addState(AnimatorState state) {
  Entry e;
  // The tracks are read before the move below empties `state`; a state without a clip gets no
  // track channels.
  if (state.clip)
    for (const AnimationTrack& t : state.clip->tracks())
      e.trackChannels.push_back(channelFor(t.path(), t.property()));
  e.state = std::move(state);
  if (defaultState_.empty()) defaultState_ = e.state.name;
  const int existing = findState(e.state.name);
  if (existing >= 0)
    states_[static_cast<size_t>(existing)] = std::move(e);
  else
    states_.push_back(std::move(e));
}

int AnimatorController::findState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].state.name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
