#pragma once
// The global random generator: seedable, so tests and replays are repeatable.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  /// A generator seeded with `seed` (0 picks a fixed default seed).
  explicit Random(std::uint32_t seed = 0) { reseed(seed); }
  /// Restarts the sequence from `seed`.
  void reseed(std::uint32_t seed) { engine_.seed(seed == 0 ? 0x5eed1u : seed); }
  /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  /// A float in [minInclusive, maxInclusive]; both ends can come up.
  float range(float minInclusive, float maxInclusive);
  /// A float in [0, 1].
  float value() { return range(0.0f, 1.0f); }

  /// range() on the current world's generator.
  static int Range(int minInclusive, int maxExclusive);
  /// range() on the current world's generator.
  static float Range(float minInclusive, float maxInclusive);
  /// value() on the current world's generator.
  static float Value();
  /// Reseeds the current world's generator.
  static void InitState(std::uint32_t seed);

 private:
  std::mt19937 engine_;
};

}  // namespace engine
