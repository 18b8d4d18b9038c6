/*
 * Turns cutoff and resonance into three coefficients in set(), which process() combines with two
 * remembered values to form the low, band, high or notch output of each sample.
 */
#include "engine/audio/synth/SvFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

SvFilter::SvFilter(int sampleRate, FilterMode mode, float cutoff, float q)
    : mode_(mode), invRate_(1.0f / static_cast<float>(sampleRate)) {
  set(cutoff, q);
}

void SvFilter::set(float cutoff, float q) {
  q_ = std::max(q, 0.05f);
  k_ = 1.0f / q_;
  // The tangent below runs to infinity at a fraction of 0.5, so the cutoff stops at 0.49.
  const float fc = std::clamp(cutoff * invRate_, 1e-5f, 0.49f);
  const float g = std::tan(3.14159265f * fc);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float SvFilter::process(float x) {
  const float v3 = x - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (mode_) {
    case FilterMode::LowPass:
      return v2;
    case FilterMode::BandPass:
      return k_ * v1;
    case FilterMode::HighPass:
      return x - k_ * v1 - v2;
    case FilterMode::Notch:
      return x - k_ * v1;
  }
  return v2;
}

}  // namespace engine
