#pragma once
// One-pole low-pass and DC-blocking high-pass filters: the cheapest smoothing there is.

#include <cmath>

namespace engine {

class OnePole {
 public:
  /// A low-pass at `cutoff` Hz.
  OnePole(int sampleRate, float cutoff) { setCutoff(sampleRate, cutoff); }
  /// Moves the cutoff.
  void setCutoff(int sampleRate, float cutoff) {
    coeff_ = 1.0f - std::exp(-6.2831853f * cutoff / static_cast<float>(sampleRate));
  }
  /// Low-passed sample.
  float lowPass(float x) { return state_ += coeff_ * (x - state_); }
  /// High-passed sample (the input minus its low-passed part).
  float highPass(float x) { return x - lowPass(x); }

 private:
  float coeff_ = 1.0f;
  float state_ = 0.0f;
};

}  // namespace engine
