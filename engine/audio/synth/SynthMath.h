#pragma once
// Small helpers shared by the synthesiser: pitch, level and smoothing maths.

#include <cmath>

namespace engine {

/// 2π, as the synthesiser uses it for phases.
inline constexpr double kTwoPiD = 6.283185307179586476925;

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz), fractional notes allowed.
inline float midiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }
/// Linear gain of a level in decibels.
inline float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
/// Level in decibels of a linear gain (very small gains read as -200 dB).
inline float gainToDb(float gain) { return gain > 1e-10f ? 20.0f * std::log10(gain) : -200.0f; }
/// Smoothstep from 0 to 1 as x goes from a to b.
inline float smoothStep(float a, float b, float x) {
  float t = (x - a) / (b - a);
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return t * t * (3 - 2 * t);
}
/// Gentle saturation that keeps small signals linear and never exceeds ±1 (a rational curve close
/// to tanh, much cheaper per sample).
inline float softClip(float x) {
  if (x > 3.0f) return 1.0f;
  if (x < -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}
/// Left and right gains of a constant-power pan (-1 left, 0 centre at -3 dB each, 1 right).
inline void panGains(float pan, float& left, float& right) {
  const float a = (pan + 1.0f) * 0.78539816f;
  left = std::cos(a);
  right = std::sin(a);
}

}  // namespace engine
