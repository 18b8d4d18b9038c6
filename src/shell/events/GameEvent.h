#pragma once
// The stage event codes. All of them travel on the integer channel of the event bus, so a listener
// of int receives every code and acts on the ones it handles.

#include <cstdint>

/// Named integer codes of the stage events; never instantiated.
class GameEvent {
 public:
  GameEvent() = delete;

  /// A stage begins play, after its set-up.
  static constexpr std::int32_t LEVEL_START = 100;
  /// The stage is won.
  static constexpr std::int32_t LEVEL_COMPLETE = 101;
  /// The stage is lost.
  static constexpr std::int32_t LEVEL_FAIL = 102;
  /// The game is paused.
  static constexpr std::int32_t LEVEL_PAUSE = 103;
  /// A paused game resumes.
  static constexpr std::int32_t LEVEL_RESUME = 104;
  /// The selected weapon changed (also when a picked-up weapon is added and selected).
  static constexpr std::int32_t WEAPON_SWITCHED = 105;
};
