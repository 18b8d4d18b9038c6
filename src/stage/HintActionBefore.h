#pragma once
// The swipe that completes a hint step when the player releases it.

#include <cstdint>

/// What the hero must do, which way, and how far away the planned target must lie.
struct HintActionBefore {
  /// What the hero must do.
  enum class Type : std::int32_t { Move = 0, AttackBow = 1, AttackSword = 2 };
  /// The swipe direction.
  enum class Forward : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

  /// What the hero must do.
  Type type = Type::Move;
  /// The swipe direction.
  Forward forward = Forward::Up;
  /// World units from the hero, along `forward`, at which the planned target must lie.
  float distance = 0;
};
