#pragma once
// A bank of decaying sine modes rendered with damped rotating phasors: the cheap way to make bells,
// chimes, coins, metal rings and plucked strings, each mode with its own pitch, level and decay.

#include <vector>

namespace engine {

class ModalBank {
 public:
  /// One mode: frequency, level and the time it takes to fall by 60 dB.
  struct Mode {
    float hz = 440.0f;
    float level = 1.0f;
    float decaySeconds = 1.0f;
  };

  /// An empty bank at `sampleRate`.
  explicit ModalBank(int sampleRate) : sampleRate_(sampleRate) {}
  /// Adds a mode that starts sounding now (modes at or above the Nyquist limit are dropped).
  void add(const Mode& mode);
  /// The next sample: the sum of every mode.
  float next();
  /// True once every mode has faded below -90 dB.
  bool silent() const;

 private:
  // One array per quantity, so the per-sample loop over the modes vectorises.
  int sampleRate_;
  std::vector<float> re_, im_;  // phasors; output is the imaginary part, so each mode starts at zero
  std::vector<float> c_, s_;    // damped rotation per sample
  std::vector<float> level_;
};

}  // namespace engine
