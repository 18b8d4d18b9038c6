/*
 * Translates player actions to words and to board directions and back, case by case, so the two
 * enums need not share an order or numeric values.
 */
#include "levels/LevelMove.h"

#include <cassert>

std::string actionWord(LevelAction action) {
  switch (action) {
    case LevelAction::Up:
      return "up";
    case LevelAction::Right:
      return "right";
    case LevelAction::Down:
      return "down";
    case LevelAction::Left:
      return "left";
    case LevelAction::SwitchWeapon:
      return "switch";
  }
  return "?";
}

BoardData::Direction directionOf(LevelAction action) {
  assert(action != LevelAction::SwitchWeapon);
  switch (action) {
    case LevelAction::Up:
      return BoardData::Direction::Up;
    case LevelAction::Right:
      return BoardData::Direction::Right;
    case LevelAction::Down:
      return BoardData::Direction::Down;
    // Left shares the default branch, which a weapon switch would also reach when asserts are
    // compiled out.
    default:
      return BoardData::Direction::Left;
  }
}

LevelAction actionOf(BoardData::Direction direction) {
  switch (direction) {
    case BoardData::Direction::Up:
      return LevelAction::Up;
    case BoardData::Direction::Right:
      return LevelAction::Right;
    case BoardData::Direction::Down:
      return LevelAction::Down;
    case BoardData::Direction::Left:
      return LevelAction::Left;
  }
  // Reached only by a value outside the four directions.
  return LevelAction::Up;
}
