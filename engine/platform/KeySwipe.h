#pragma once
// The keyboard as a finger: an arrow key (or W, A, S, D) presses the pointer at the centre of the
// play area and, one frame later, drags it just past the swipe threshold in that direction; letting
// go of the key releases the pointer. The game's swipe detection sees an ordinary swipe.
// One step is sent per frame, so the press, the drag and the release always land in separate frames.

#include <deque>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class KeySwipe {
 public:
  /// Where and how far the virtual finger moves, in design canvas units (1080 x 1920).
  struct Config {
    Vec2 centre{540, 960};  // the press point: the centre of the play area
    float threshold = 60;   // the game's swipe threshold
    float overshoot = 12;   // how far past the threshold the drag goes
    std::string scene;      // the only scene the keys swipe in (empty: every scene)
  };

  KeySwipe() = default;
  explicit KeySwipe(Config config) : config_(config) {}

  /// The settings in use.
  const Config& config() const { return config_; }
  /// Changes the settings (a swipe in progress finishes with the old ones).
  void setConfig(Config config) { config_ = config; }

  /// The direction a key swipes in (canvas y up), or zero for other keys.
  static Vec2 directionOf(Key key);
  /// Handles a key going down or up; true when it is a swipe key. A second swipe key pressed while
  /// one is held, or a key while the real pointer is held, is ignored.
  bool onKey(Key key, bool down, const Input& input);
  /// Sends the next pending step to `input`, with design units scaled by `scale` (canvas pixels per
  /// design unit). Call once per frame before the frame runs.
  void beginFrame(Input& input, float scale);
  /// True from a swipe key's press until its release has been sent.
  bool active() const { return heldKey_ != Key::Count || !steps_.empty(); }

 private:
  struct Step {
    enum class Kind { Down, Move, Up } kind;
    Vec2 position;  // design units
  };
  Config config_;
  Key heldKey_ = Key::Count;
  std::deque<Step> steps_;
};

}  // namespace engine
