#pragma once
// Completes the hint of a board as the board is built: a HintController on the hint object, a
// HintStep on each step with its before-action and after-conditions, and an arrow sprite on each
// marker. The enemy hook must run before (the board builder runs hooks in that order), so that a
// kill condition finds the enemy's component.

class BoardHooks;

/// Static installer of the hint's board hooks.
class HintBoardHooks {
 public:
  HintBoardHooks() = delete;

  /// Size of a marker sprite on the board, in world units.
  static constexpr float MARKER_SIZE = 3.5f;

  /// Sets the HintMarker, HintStep and Hint hooks of `hooks`.
  static void install(BoardHooks& hooks);
};
