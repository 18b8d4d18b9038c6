#pragma once
// The board hooks of stage play: they complete the hero's object with its Hero and each weapon
// pickup with its Weapon as a board is built, and give both their looks.

#include "stage/board/BoardHooks.h"

/// Installs the hero and weapon hooks; static only.
class StageBoardHooks {
 public:
  StageBoardHooks() = delete;

  /// Sets the Hero and Weapon hooks of `hooks` (other kinds are left as they are).
  static void install(BoardHooks& hooks);
};
