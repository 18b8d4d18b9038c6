#pragma once
// Scene changes behind a full-screen cover: the cover of the global canvas fades in, stays, the
// scene is replaced, and the cover fades out. The change runs as a timed sequence of the global
// canvas, which survives the scene it replaces. One change runs at a time: a request made while one
// runs is ignored (logged), so a double tap never loads two scenes.

#include <functional>
#include <string>
#include <string_view>

/// Static scene switching.
class SceneHelper {
 public:
  SceneHelper() = delete;

  /// The home scene.
  static constexpr std::string_view SN_HOME = "Home";
  /// The game scene.
  static constexpr std::string_view SN_GAME = "Game";

  /// Switches to `scene` behind the cover: it fades in over `fadeInDuration`, stays `stayDuration`
  /// seconds, `onSwitch` (when present) runs, the scene is loaded, and the cover fades out over
  /// `fadeOutDuration`. Returns at once. Without a global canvas the switch happens at once. Returns
  /// false (and changes nothing) while another change is still running.
  static bool performSceneTransition(std::string_view scene, float fadeInDuration, float stayDuration,
                                     float fadeOutDuration, std::function<void()> onSwitch);
  /// True from the start of a change until its cover has faded out.
  static bool isSwitching();
};
