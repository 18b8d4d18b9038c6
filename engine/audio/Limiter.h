#pragma once
// The last stage of the mix: a peak limiter that pulls the gain down at once when the summed voices
// would go past the ceiling and lets it recover slowly, so stacked effects never clip.

namespace engine {

class Limiter {
 public:
  /// A limiter for interleaved stereo at `sampleRate`; `ceiling` is the highest output level.
  explicit Limiter(int sampleRate, float ceiling = 0.98f, float releaseSeconds = 0.12f);

  /// Limits `frames` interleaved stereo frames in place; afterwards every sample lies within the ceiling.
  void process(float* interleaved, int frames);
  /// The gain applied to the last frame (1 when nothing was limited).
  float gain() const { return gain_; }
  /// Forgets any gain reduction.
  void reset() { gain_ = 1.0f; }

 private:
  float ceiling_;
  float release_;
  float gain_ = 1.0f;
};

}  // namespace engine
