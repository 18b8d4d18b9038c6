#pragma once
// The five modelled kinds of enemy.

#include <cstdint>

/// An enemy kind with a model of its own.
enum class EnemyKind : std::int32_t {
  Ghost = 0,     // a floating, see-through wraith
  Mummy = 1,     // a wrapped, stiff-armed corpse
  Orc = 2,       // a heavy brute with a spiked club
  Skeleton = 3,  // a bony swordsman that falls apart
  Werewolf = 4,  // a hunched, clawed beast
};
