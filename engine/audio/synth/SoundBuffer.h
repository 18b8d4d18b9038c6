#pragma once
// The synthesiser's render target: float samples, mono or interleaved stereo, at one sample rate.
// A looping buffer wraps writes past its end back to its start, which is how music loops join
// seamlessly: a note ringing over the loop point continues at the top.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundBuffer {
 public:
  /// A silent buffer of `seconds` at `sampleRate` with 1 or 2 channels.
  SoundBuffer(int sampleRate, int channels, double seconds);
  /// A silent buffer of exactly `frames` frames.
  SoundBuffer(int sampleRate, int channels, std::int64_t frames);

  /// Frames per second.
  int sampleRate() const { return sampleRate_; }
  /// 1 or 2.
  int channels() const { return channels_; }
  /// Number of frames.
  std::int64_t frames() const { return frames_; }
  /// Length in seconds.
  double length() const { return static_cast<double>(frames_) / sampleRate_; }
  /// The frame at `seconds` (rounded down).
  std::int64_t frameAt(double seconds) const { return static_cast<std::int64_t>(seconds * sampleRate_); }
  /// Writes past the end wrap to the start when set (for loops).
  void setWrap(bool wrap) { wrap_ = wrap; }
  /// True for a looping buffer.
  bool wraps() const { return wrap_; }

  /// Raw interleaved samples.
  std::vector<float>& samples() { return data_; }
  /// Raw interleaved samples, read only.
  const std::vector<float>& samples() const { return data_; }
  /// One sample (0 outside the buffer, unless wrapping).
  float get(std::int64_t frame, int channel) const;
  /// Adds a mono value at `frame`: to the one channel, or to both with a constant-power pan.
  void add(std::int64_t frame, float value, float pan = 0.0f);
  /// Adds a stereo pair at `frame` (a mono buffer gets their average).
  void addStereo(std::int64_t frame, float left, float right);
  /// Adds the first `count` frames of `other` (same sample rate; all of it when negative) starting
  /// at `frame`, scaled by `gain`, a mono source panned.
  void mixIn(const SoundBuffer& other, std::int64_t frame, float gain = 1.0f, float pan = 0.0f,
             std::int64_t count = -1);
  /// Frames from the start up to the last one written by add() or addStereo().
  std::int64_t usedFrames() const { return used_; }
  /// Silences the used frames again, so the buffer can be reused as scratch space.
  void clearUsed();

  /// Multiplies every sample.
  void scale(float gain);
  /// Scales so that the peak is `peak`, but never so far that the RMS exceeds `maxRms`.
  void normalize(float peak, float maxRms = 1.0f);
  /// Ramps the first `seconds` up from silence.
  void fadeIn(double seconds);
  /// Ramps the last `seconds` down to silence.
  void fadeOut(double seconds);
  /// Rounds off peaks with a tanh curve (`drive` above 1 squeezes harder), keeping the peak level;
  /// makes sharp, clicky sounds denser and louder for their peak.
  void saturate(float drive);
  /// Removes any constant offset (a DC-blocking high-pass at a few Hz).
  void removeDc();
  /// Cuts trailing frames quieter than `threshold`, keeping `keepSeconds` of tail.
  void trimSilence(float threshold = 1e-4f, double keepSeconds = 0.01);

  /// Largest absolute sample.
  float peak() const;
  /// Root mean square of all samples.
  float rms() const;
  /// Largest RMS over windows of `seconds` (how loud the loudest moment is).
  float loudestRms(double seconds = 0.05) const;

  /// A clip holding this sound (clamped to -1..1).
  ClipRef toClip(std::string name) const;

 private:
  std::int64_t index(std::int64_t frame) const;

  int sampleRate_;
  int channels_;
  std::int64_t frames_;
  bool wrap_ = false;
  std::int64_t used_ = 0;
  float panCached_ = 0.0f;
  float panLeft_ = 0.70710678f;
  float panRight_ = 0.70710678f;
  std::vector<float> data_;
};

}  // namespace engine
