#pragma once
// The rules of stage play on the solver's grid, move by move, as the game plays them: the hero's
// 16-cell path scan (the sword walks into the first hole, the bow looks past holes for a live
// enemy until a wall edge in front of a hole ends the look), the fight rule (equal stars win),
// the arrow that a wall stops, the charge of a stronger enemy after an arrow (halting before a
// wall or the hero, falling off the board as a kill), a boss's two lanes, pickups, and levers that
// open trapdoors and sink blocks once all their levers are pulled. A sinking block counts as sunk
// at once after the pull; in the game it sinks for a second, and a plan made during that second
// still meets the wall.
//
// Applying a move never changes the state it was given.

#include <array>

#include "levels/LevelBoard.h"
#include "levels/LevelMove.h"
#include "levels/LevelState.h"
#include "levels/LevelTrace.h"

/// Static rule model of one stage.
class LevelRules {
 public:
  LevelRules() = delete;

  /// The outcome of `action` in `state`; when `trace` is given, marks the cells and wall edges the
  /// move touched in it.
  static LevelMove apply(const LevelBoard& board, const LevelState& state, LevelAction action,
                         LevelTrace* trace = nullptr);

  /// What the hero's down ray meets first in a cell.
  enum class Probe : std::uint8_t { Nothing, Floor, Wall, Enemy, StandOn };
  /// The hero's reading of `cell`; `own` is true for the hero's own cell, where the hero's collider
  /// is met first. Sets `enemy` for Probe::Enemy.
  static Probe probe(const LevelBoard& board, const LevelState& state, int cell, bool own, int& enemy);

  /// The live enemy covering `cell` other than `except`, or -1.
  static int liveEnemyAt(const LevelBoard& board, const LevelState& state, int cell, int except = -1);
  /// True when `cell` holds a wall: a wall block, or a sinking block that has not sunk.
  static bool isWall(const LevelBoard& board, const LevelState& state, int cell);
  /// True when `cell` has floor under it: ground, a closed trapdoor or a sunk block.
  static bool hasGround(const LevelBoard& board, const LevelState& state, int cell);
  /// True when an untaken weapon pickup or a lever stands on `cell`.
  static bool hasPickupOrLever(const LevelBoard& board, const LevelState& state, int cell);
  /// True when trapdoor `t` is open (a trapdoor that no lever works starts open).
  static bool trapdoorOpen(const LevelBoard& board, const LevelState& state, int t);
  /// True when sinking block `b` has sunk.
  static bool blockSunk(const LevelBoard& board, const LevelState& state, int b);
  /// True when the hero's sideways probe from `cell` meets a wall: a wall edge ahead of the cell or
  /// a wall in the next cell.
  static bool wallFront(const LevelBoard& board, const LevelState& state, int cell, BoardData::Direction d);

 private:
  struct Plan;
  static Plan scan(const LevelBoard& board, const LevelState& state, BoardData::Direction d,
                   LevelTrace* trace);
  static void attack(const LevelBoard& board, const Plan& plan, BoardData::Direction d, LevelMove& move,
                     LevelTrace* trace);
  static void charge(const LevelBoard& board, int enemy, LevelMove& move, LevelTrace* trace);
  static void chargeBoss(const LevelBoard& board, int enemy, LevelMove& move, LevelTrace* trace);
  static void endCharge(const LevelBoard& board, int enemy, int stopCell, bool struck, LevelMove& move);
  static void pullLever(const LevelBoard& board, int lever, LevelMove& move, LevelTrace* trace);
  static void openTrapdoor(const LevelBoard& board, int t, LevelMove& move);
  static void decideEdge(const LevelBoard& board, const LevelState& state, int cell, BoardData::Direction d,
                         LevelTrace& trace);
  static bool enemyMeetsNothing(const LevelBoard& board, const LevelState& state, int cell, int self);
};
