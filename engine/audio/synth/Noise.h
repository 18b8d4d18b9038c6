#pragma once
// Deterministic noise for the synthesiser: white, pink and brown, from a seeded xorshift generator,
// so every rendered sound is the same on every run.

#include <cstdint>

namespace engine {

class Noise {
 public:
  /// A generator with its own seed (0 is replaced by a fixed non-zero seed).
  explicit Noise(std::uint32_t seed = 1) : state_(seed ? seed : 0x9e3779b9u) {}

  /// Uniform white noise in [-1, 1).
  float white() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
  }
  /// Uniform value in [0, 1).
  float uniform() { return (white() + 1.0f) * 0.5f; }
  /// Uniform value in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  /// Pink noise (-3 dB per octave), roughly within ±1.
  float pink();
  /// Brown noise (-6 dB per octave), roughly within ±1.
  float brown();

 private:
  std::uint32_t state_;
  float b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
  float brown_ = 0;
};

}  // namespace engine
