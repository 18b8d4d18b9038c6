/*
 * Draws integers and floats from a seeded generator, with static forms that forward to the current
 * world's generator, so draws through them advance one shared sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the - 1: range(0, 6) yields 0 to 5.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
  // Dividing by the largest draw makes both ends reachable.
  std::uint32_t u = engine_();
  // Doubles hold every 32-bit draw exactly; t runs from 0 to 1 inclusive.
  double t = static_cast<double>(u) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

int Random::Range(int minInclusive, int maxExclusive) {
  return World::current().random().range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
  return World::current().random().range(minInclusive, maxInclusive);
}
float Random::Value() { return World::current().random().value(); }
void Random::InitState(std::uint32_t seed) { World::current().random().reseed(seed); }

}  // namespace engine
