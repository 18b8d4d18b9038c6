#pragma once
// A state-variable filter in the topology-preserving form: stable while its cutoff sweeps on every
// sample, which the whooshes and vowel sounds rely on. The band-pass output peaks at unity gain.

namespace engine {

/// Which response a state-variable filter gives.
enum class FilterMode { LowPass, BandPass, HighPass, Notch };

class SvFilter {
 public:
  /// A filter at `sampleRate` with a cutoff in Hz and a resonance `q` (0.707 is flat).
  SvFilter(int sampleRate, FilterMode mode, float cutoff, float q = 0.707f);

  /// Changes cutoff and resonance (cutoff is kept below the Nyquist limit).
  void set(float cutoff, float q);
  /// Changes the cutoff only.
  void setCutoff(float cutoff) { set(cutoff, q_); }
  /// Filters one sample.
  float process(float x);
  /// Clears the filter's memory.
  void reset() { ic1_ = ic2_ = 0; }

 private:
  FilterMode mode_;
  float invRate_;
  float q_ = 0.707f;
  float k_ = 1.414f;
  float a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

}  // namespace engine
