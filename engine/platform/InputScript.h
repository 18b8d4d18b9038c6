#pragma once
// Scripted play: a text file of timed input, played into the running game (in the real window or
// headless). One action per line, `#` starts a comment:
//
//   <when> down <x> <y>        press the pointer at canvas point (x, y)
//   <when> move <x> <y>        move the pointer
//   <when> up <x> <y>          release the pointer
//   <when> key <name> down|up  a key (up, down, left, right, w, a, s, d, space, p, r, h, q, tab,
//                              escape, enter, f11, f12, 1, 2, 3, 4)
//   <when> tap <name>          a key pressed and released one frame later
//   <when> back                the back key
//   <when> wheel <x> <y> <n>   the pointer at (x, y) and the mouse wheel turned n notches (positive:
//                              away from the user)
//   <when> screenshot <file>   writes the frame as a PNG
//   <when> advance-clock <d>   moves the local clock on by the duration d: a number with its unit,
//                              s, m, h or d (`7h`, `90m`, `1.5d`); a minus moves it back (`-2h`).
//                              At most 36500 days either way. Without --clock the clock starts at
//                              the device's time first.
//   <when> quit                ends the run
//
// <when> is seconds since the start (`1.5`, at most 1e9) or a frame number (`f90`, a whole number
// from 0 to 1000000000). A script file is read only when it is a regular file of at most 4 MiB.
// Coordinates are in design
// canvas units (1080 x 1920, origin bottom left, y up) and are scaled to the window's canvas.
// Actions must come in time order.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

/// One scripted action.
struct ScriptAction {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Key,
    Tap,
    Back,
    Wheel,
    Screenshot,
    AdvanceClock,
    Quit
  };
  Kind kind = Kind::Quit;
  bool atFrame = false;  // `when` is a frame number instead of seconds
  double when = 0;
  Vec2 position;            // pointer actions: design canvas units
  Key key = Key::Count;     // key and tap actions
  bool down = false;        // key actions: pressed or released
  Vec2 wheel;               // wheel actions: notches turned
  std::string path;         // screenshot actions: the file
  double clockSeconds = 0;  // advance-clock actions: seconds to move the clock (negative: back)
  int line = 0;             // where it was read, for messages
};

class InputScript {
 public:
  /// The largest frame number a script may name (about 190 days at 60 frames a second).
  static constexpr long long kMaxFrame = 1'000'000'000;
  /// The latest time in seconds a script may name.
  static constexpr double kMaxSeconds = 1e9;
  /// The largest script file read.
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

  /// Reads a script; on failure returns none and sets `error` to "<source>:<line>: <what is wrong>".
  static std::optional<InputScript> parse(std::string_view text, const std::string& source,
                                          std::string& error);
  /// Reads a script file; on failure returns none with `error` naming the file.
  static std::optional<InputScript> load(const std::string& path, std::string& error);

  /// The actions in order.
  const std::vector<ScriptAction>& actions() const { return actions_; }

  /// Reads the digits after a frame's 'f' as a whole number from 0 to kMaxFrame; false with `why`
  /// saying what is wrong otherwise.
  static bool parseFrameNumber(std::string_view digits, long long& frame, std::string& why);

  /// The most days advance-clock moves the clock either way.
  static constexpr double kMaxClockDays = 36500;
  /// Reads a duration such as `7h`, `90m`, `-2h`, `30s` or `1.5d` into seconds; false with `why`
  /// saying what is wrong otherwise.
  static bool parseDuration(std::string_view text, double& seconds, std::string& why);

  /// The key named in a script (case-insensitive), or none.
  static std::optional<Key> keyFromName(std::string_view name);

 private:
  std::vector<ScriptAction> actions_;
};

/// Hands out a script's actions as their time comes.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}
  /// Appends every action due at `seconds` since the start or at frame `frame` to `out`.
  void due(double seconds, long long frame, std::vector<ScriptAction>& out);
  /// True once every action has been handed out.
  bool finished() const { return next_ >= script_.actions().size(); }

 private:
  InputScript script_;
  size_t next_ = 0;
};

}  // namespace engine
