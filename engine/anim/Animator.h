#pragma once
// Plays the states of an animator controller on the parts of a model: each frame, after every
// component's update, the current state's clip advances by the frame's time times the animator's
// and the state's speeds, and its tracks set the local placement of the child transforms they name.
//
// Timing: a state started during a frame shows its start pose in that frame and advances from the
// next frame on, so n frames after play(name, 0) its clip time is n × frame time × speed. A part
// that the current state does not animate rests in the pose it had when the animator first bound
// it (the pose the model was built with); cross-fades blend towards that rest pose likewise.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  /// The start time that keeps a state going when it is already playing (and starts it from the
  /// beginning otherwise).
  static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();
  /// Which clock drives the animator.
  enum class UpdateMode { GameTime, RealTime };

  /// An animator without a controller.
  Animator() = default;
  /// Copies the controller, speed and update mode; playback starts afresh in the copy.
  Animator(const Animator& other);
  /// Releases the animator.
  ~Animator() override;

  /// The states to play; the animator goes to the default state.
  void setController(std::shared_ptr<const AnimatorController> controller);
  /// The controller, or nullptr.
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  /// Overall playback speed (0 freezes; negative speeds count as 0).
  float speed() const { return speed_; }
  /// Sets the overall speed.
  void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0.0f; }
  /// Game time (follows the time scale) or real time.
  UpdateMode updateMode() const { return mode_; }
  /// Chooses the clock.
  void setUpdateMode(UpdateMode mode) { mode_ = mode; }

  /// Switches to `state` at once. A negative `normalizedTime` (the default) keeps a state that is
  /// already playing where it is and starts any other from its beginning; 0..1 starts at that share
  /// of the clip. False (and one log line) when there is no such state.
  bool play(std::string_view state, float normalizedTime = kDefaultTime);
  /// Fades from the current pose into `state` over `seconds`, starting it at `normalizedTime`.
  bool crossFade(std::string_view state, float seconds, float normalizedTime = 0.0f);
  /// Name of the current state (empty before any).
  std::string_view currentState() const;
  /// True when the current state has this name.
  bool isPlaying(std::string_view state) const { return !state.empty() && currentState() == state; }
  /// True when the controller has this state.
  bool hasState(std::string_view state) const;
  /// Clip time of the current state divided by the clip's length; looping states count on past 1.
  float normalizedTime() const;
  /// Seconds of clip time into the current state.
  float stateTime() const { return current_.time; }
  /// True while a cross-fade is under way.
  bool isInTransition() const { return previous_.state >= 0; }
  /// Called, besides every AnimationEventReceiver on the object, for each clip event passed.
  void setEventListener(std::function<void(std::string_view)> listener) { listener_ = std::move(listener); }

  /// Advances playback by `seconds` of the animator's clock and poses the parts (the frame loop
  /// calls this; tools may too).
  void advance(float seconds);
  /// Poses the parts for the current playback without advancing it.
  void applyPose();

 protected:
  /// Starts the default state and joins the frame loop.
  void onEnable() override;
  /// Leaves the frame loop.
  void onDisable() override;

 private:
  struct Playback {
    int state = -1;
    float time = 0;  // clip seconds, counting on past the length for looping clips
  };
  struct Binding {
    Handle<Transform> target;
    bool resolved = false;
    bool missing = false;
    Vec3 restPosition, restScale{1, 1, 1};
    Quat restRotation;
    bool restActive = true;
    bool written = false;
  };
  friend class AnimatorSystem;
  /// Makes `state` the current one, at `normalizedTime` of its clip.
  void enterState(int state, float normalizedTime);
  void step(Playback& p, float seconds, std::vector<const AnimationEvent*>* events);
  Binding* bind(int channel);
  float clipLength(const Playback& p) const;
  float clipTime(const Playback& p) const;
  void frameStep();

  std::shared_ptr<const AnimatorController> controller_;
  float speed_ = 1.0f;
  UpdateMode mode_ = UpdateMode::GameTime;
  Playback current_;
  Playback previous_;
  float fadeElapsed_ = 0;
  float fadeDuration_ = 0;
  bool holdThisFrame_ = false;
  long long lastFrame_ = -1;
  std::vector<Binding> bindings_;
  std::function<void(std::string_view)> listener_;
  bool registered_ = false;
};

}  // namespace engine
