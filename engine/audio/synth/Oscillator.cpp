#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/SynthMath.h"

namespace engine {

namespace {

// Polynomial correction around a discontinuity at phase 0; dt is the phase step per sample.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float sinTurns(double turns) {
  // Fold the phase onto a quarter wave, then an odd polynomial (error below 1e-5, far under hearing).
  double y = turns - std::floor(turns) - 0.5;
  if (y > 0.25)
    y = 0.5 - y;
  else if (y < -0.25)
    y = -0.5 - y;
  const double z = kTwoPiD * y;
  const double z2 = z * z;
  const double s = z * (1.0 + z2 * (-1.0 / 6 + z2 * (1.0 / 120 + z2 * (-1.0 / 5040 + z2 * (1.0 / 362880)))));
  return static_cast<float>(-s);
}

Oscillator::Oscillator(Waveform wave, int sampleRate, float phase)
    : wave_(wave), invRate_(1.0 / sampleRate), phase_(phase) {}

void Oscillator::setPulseWidth(float width) { width_ = std::clamp(width, 0.05f, 0.95f); }

float Oscillator::next(float hz) {
  const double dt = std::min(0.49, std::fabs(static_cast<double>(hz)) * invRate_);
  const double t = phase_;
  double out = 0.0;
  switch (wave_) {
    case Waveform::Sine:
      out = sinTurns(t);
      break;
    case Waveform::Triangle:
      out = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
      break;
    case Waveform::Saw:
      out = 2.0 * t - 1.0 - polyBlep(t, dt);
      break;
    case Waveform::Square:
    case Waveform::Pulse: {
      const double w = wave_ == Waveform::Square ? 0.5 : width_;
      out = t < w ? 1.0 : -1.0;
      out += polyBlep(t, dt);
      double t2 = t + 1.0 - w;
      if (t2 >= 1.0) t2 -= 1.0;
      out -= polyBlep(t2, dt);
      // A pulse narrower than half has a DC offset; take it out so mixes stay centred.
      out -= 2.0 * w - 1.0;
      break;
    }
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(out);
}

}  // namespace engine
