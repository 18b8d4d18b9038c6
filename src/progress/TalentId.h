#pragma once
// Which bonus a hero's talent gives.

#include <cstdint>

/// A talent's bonus: a percentage of stage gold, or seconds of countdown.
enum class TalentId : std::int32_t { Gold = 0, Duration = 1 };
