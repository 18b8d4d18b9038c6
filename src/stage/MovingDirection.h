#pragma once
// The four move directions as yaws about the vertical axis (0 faces world +z, 90 faces +x), and
// None for no direction.

#include <cstdint>

/// A swipe direction; except for None, the value is the yaw in degrees that faces it.
enum class MovingDirection : std::int32_t { None = 999, Up = 0, Right = 90, Down = 180, Left = -90 };
