#pragma once
// The board hook of the enemies: it completes each enemy's object with its Enemy (or EnemyBoss)
// and its model as a board is built; the model is the one the enemy's `kind` names
// (EnemyModelAssets).

#include "stage/board/BoardHooks.h"

/// Installs the enemy hook; static only.
class EnemyBoardHooks {
 public:
  EnemyBoardHooks() = delete;

  /// Sets the Enemy hook of `hooks` (other kinds are left as they are).
  static void install(BoardHooks& hooks);
};
