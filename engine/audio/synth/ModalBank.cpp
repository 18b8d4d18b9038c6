/*
 * Adding a mode works out its damped rotation once, so each sample costs one complex multiply per
 * mode and no sine call.
 */
#include "engine/audio/synth/ModalBank.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/SynthMath.h"

namespace engine {

void ModalBank::add(const Mode& mode) {
  // At 48 kHz this drops modes from 23040 Hz up.
  if (mode.hz <= 0 || mode.hz >= 0.48f * sampleRate_ || mode.level == 0) return;
  const double w = kTwoPiD * mode.hz / sampleRate_;
  // 60 dB in decaySeconds: r^(rate·T) = 10^-3.
  const double r = std::pow(10.0, -3.0 / (std::max(1e-3f, mode.decaySeconds) * sampleRate_));
  re_.push_back(1.0f);
  im_.push_back(0.0f);
  c_.push_back(static_cast<float>(r * std::cos(w)));
  s_.push_back(static_cast<float>(r * std::sin(w)));
  level_.push_back(mode.level);
}

float ModalBank::next() {
  float out = 0;
  const size_t n = re_.size();
  for (size_t i = 0; i < n; ++i) {
    // Both lines need the old pair, so neither is stored until both are computed.
    const float re = re_[i] * c_[i] - im_[i] * s_[i];
    const float im = re_[i] * s_[i] + im_[i] * c_[i];
    re_[i] = re;
    im_[i] = im;
    out += im * level_[i];
  }
  return out;
}

bool ModalBank::silent() const {
  // Compares squared amplitude, hence 1e-9 for -90 dB; an empty bank is silent.
  for (size_t i = 0; i < re_.size(); ++i)
    if ((re_[i] * re_[i] + im_[i] * im_[i]) * level_[i] * level_[i] > 1e-9f) return false;
  return true;
}

}  // namespace engine
