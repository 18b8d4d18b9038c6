#pragma once
// The states an animator can be in: each plays one clip at its own speed and may hand over to a
// next state when a non-looping clip ends. A controller is built once (usually from a model file)
// and shared, unchanged, by every animator of that model.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// One state of a controller.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;      // multiplies the animator's own speed
  std::string next;        // state to go to when a non-looping clip ends; empty: hold the last pose
  float nextBlend = 0.0f;  // seconds of cross-fade into `next`
};

/// A part and property that some clip of the controller animates.
struct AnimatorChannel {
  std::string path;
  AnimProperty property;
};

class AnimatorController {
 public:
  /// A controller without states.
  AnimatorController() = default;

  /// Adds a state; a state with the same name replaces the earlier one. The first state added is
  /// the default until another is chosen.
  void addState(AnimatorState state);
  /// Chooses the state an animator starts in.
  void setDefaultState(std::string name) { defaultState_ = std::move(name); }
  /// The state an animator starts in (empty when there are no states).
  const std::string& defaultState() const { return defaultState_; }

  /// Index of the state with this name, or -1.
  int findState(std::string_view name) const;
  /// The state at `index` (0..stateCount()-1).
  const AnimatorState& state(int index) const { return states_[static_cast<size_t>(index)].state; }
  /// Number of states.
  int stateCount() const { return static_cast<int>(states_.size()); }
  /// Every part and property any state animates, each once.
  const std::vector<AnimatorChannel>& channels() const { return channels_; }
  /// For state `index`, the channel each of its clip's tracks drives.
  const std::vector<int>& trackChannels(int index) const {
    return states_[static_cast<size_t>(index)].trackChannels;
  }

 private:
  struct Entry {
    AnimatorState state;
    std::vector<int> trackChannels;
  };
  int channelFor(const std::string& path, AnimProperty property);

  std::vector<Entry> states_;
  std::vector<AnimatorChannel> channels_;
  std::string defaultState_;
};

}  // namespace engine
