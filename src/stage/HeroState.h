#pragma once
// What the hero is doing; input is accepted only while it is Idle.

#include <cstdint>

/// The hero's state.
enum class HeroState : std::int32_t { Idle = 0, Moving = 1, Defeated = 2 };
