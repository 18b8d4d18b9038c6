#pragma once
// A phase-accumulating oscillator with band-limited (polyBLEP) saw, square and pulse waves, so
// bright tones do not alias; the frequency may change on every sample for sweeps and vibrato.

namespace engine {

/// sin(2π·turns), computed quickly for synthesis.
float sinTurns(double turns);

/// The shapes an oscillator can make.
enum class Waveform { Sine, Triangle, Saw, Square, Pulse };

class Oscillator {
 public:
  /// An oscillator at `sampleRate` starting at `phase` (0..1 of a cycle).
  Oscillator(Waveform wave, int sampleRate, float phase = 0.0f);

  /// The next sample at frequency `hz` (advances the phase by one sample).
  float next(float hz);
  /// Duty cycle of the pulse wave, 0.05..0.95.
  void setPulseWidth(float width);
  /// Current phase, 0..1.
  double phase() const { return phase_; }
  /// Moves the phase (0..1).
  void setPhase(double phase) { phase_ = phase; }

 private:
  Waveform wave_;
  double invRate_;
  double phase_;
  float width_ = 0.5f;
};

}  // namespace engine
