#pragma once
// The hero's two weapons, used by the pickups on a board, the chapters' start weapons and the
// stage controller.

#include <cstdint>

/// A weapon the hero can hold.
enum class WeaponType : std::int32_t { Sword = 0, Bow = 1 };
