#pragma once
// The states of the stage controller.

#include <cstdint>

/// Where the current stage stands.
enum class GameState : std::int32_t { Waiting = 0, Playing = 1, Paused = 2, Failed = 3, Completed = 4 };
