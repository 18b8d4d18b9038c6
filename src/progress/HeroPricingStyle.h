#pragma once
// How a hero is obtained.

#include <cstdint>

/// Owned from the start, unlocked by collecting cards, or bought with diamonds.
enum class HeroPricingStyle : std::int32_t { Free = 0, Card = 1, Diamond = 2 };
