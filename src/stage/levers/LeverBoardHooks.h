#pragma once
// The board hooks of the levers and decorations: they complete trapdoors, sinking blocks, levers,
// the water and the pulsing decorations with their components and looks as a board is built.

#include "stage/board/BoardHooks.h"

/// Installs the lever, trapdoor, sinking block, water and pulse hooks; static only.
class LeverBoardHooks {
 public:
  LeverBoardHooks() = delete;

  /// Sets those hooks of `hooks` (other kinds are left as they are).
  static void install(BoardHooks& hooks);
};
