#pragma once
// The ways out of a stage popup that leave the game scene: home, or on to the next chapter.

class Popup;

/// Scene changes started from the stage popups; static only.
class StageExits {
 public:
  StageExits() = delete;

  /// True when the game has its home scene.
  static bool hasHome();

  /// To "Home" behind the cover (0.5 / 0.5 / 0.3 s), closing `popup` at the switch, then fades the
  /// music out over 0.5 s. While the game has no home scene the popup stays open and nothing
  /// changes (logged once per press).
  static void goHome(Popup& popup);
  /// Closes `popup`, then "Home" behind the cover (0.5 / 0.5 / 0.3 s); the music plays on. While
  /// the game has no home scene the popup stays open and nothing changes.
  static void giveUp(Popup& popup);
  /// The coming-soon dialog when the selected chapter is not released yet (the popup stays);
  /// otherwise "Game" behind the cover (0.5 / 1 / 0.3 s), closing `popup` at the switch.
  static void nextChapter(Popup& popup);
};
