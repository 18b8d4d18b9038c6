#pragma once
// One move of the player and what it led to: a swipe in one of the four directions, or a press of
// the weapon button, which the solver counts as a move of its own.

#include <cstdint>
#include <string>

#include "board/BoardData.h"
#include "levels/LevelState.h"

/// What the player does: swipe up, right, down or left, or switch the weapon.
enum class LevelAction : std::uint8_t { Up, Right, Down, Left, SwitchWeapon };

/// The five actions, in the order the solver tries them.
inline constexpr LevelAction kLevelActions[] = {LevelAction::Up, LevelAction::Right, LevelAction::Down,
                                                LevelAction::Left, LevelAction::SwitchWeapon};

/// How a move ends for the stage.
enum class MoveEnd : std::uint8_t {
  Unchanged,  // nothing on the board changed (a swipe into a wall, an arrow into a wall ...)
  Continue,   // the stage goes on from a new state
  Won,        // no live enemy is left
  Lost,       // the hero fell or was struck
  Undecided,  // the rules do not settle what happens (the board must not allow it)
};

/// What the hero did, for hints and for reading a solution.
enum class MoveEffect : std::uint8_t {
  None,          // a swipe that changes nothing
  Slide,         // slid to a stop on floor
  Pickup,        // slid onto a weapon pickup and took it
  Lever,         // slid onto a lever and pulled it (or onto one already pulled)
  Fall,          // slid or walked into a hole
  SwordKill,     // struck an enemy down and walked into its cell
  SwordLoss,     // struck a stronger enemy, which hit back
  ArrowKill,     // shot an enemy dead
  ArrowOnWall,   // the arrow met a wall before its enemy
  ChargeFall,    // shot a stronger enemy, which charged and fell off the board
  ChargeStop,    // shot a stronger enemy, which charged and stopped short of the hero
  ChargeStrike,  // shot a stronger enemy, which charged and struck the hero
  Switch,        // pressed the weapon button
};

/// A move and its outcome.
struct LevelMove {
  /// What the player did.
  LevelAction action = LevelAction::Up;
  /// How it ended.
  MoveEnd end = MoveEnd::Unchanged;
  /// What the hero did.
  MoveEffect effect = MoveEffect::None;
  /// The state afterwards (for Won and Lost: at the moment the stage ended).
  LevelState after;
  /// The swipe as a hint step sees it: move, bow or sword.
  BoardData::HintAction kind = BoardData::HintAction::Move;
  /// How many cells from the hero the planned target lies.
  int cells = 0;
  /// The planned target cell (the enemy's cell for an attack).
  int target = LevelBoard::kOutside;
  /// The enemy attacked, or -1.
  int enemy = -1;
  /// The enemies killed by this move, bit per enemy (a lever can drop several).
  std::uint16_t killed = 0;
  /// Why the rules do not settle the move (Undecided only).
  std::string why;
};

/// The word of a swipe direction or "switch".
std::string actionWord(LevelAction action);
/// The board direction of a swipe; the action must not be SwitchWeapon.
BoardData::Direction directionOf(LevelAction action);
/// The swipe of a board direction.
LevelAction actionOf(BoardData::Direction direction);
