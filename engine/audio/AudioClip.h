#pragma once
// A sound held in memory, ready for the mixer: 16-bit samples, mono or interleaved stereo, at one
// sample rate. Clips never change once made and are shared by every voice that plays them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
/// How clips are passed around: shared and immutable.
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  /// Makes a clip from float samples in -1..1 (values beyond are clamped), interleaved when stereo.
  static ClipRef fromFloats(std::string name, int sampleRate, int channels, std::span<const float> samples);
  /// Takes ownership of 16-bit samples (interleaved when stereo); `channels` is 1 or 2.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

  /// The name the clip was made under (for logs and tests).
  const std::string& name() const { return name_; }
  /// Frames per second.
  int sampleRate() const { return sampleRate_; }
  /// 1 (mono) or 2 (stereo).
  int channels() const { return channels_; }
  /// Number of frames (one sample per channel each).
  std::int64_t frames() const { return frames_; }
  /// Length in seconds.
  double length() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }
  /// The raw interleaved samples.
  const std::int16_t* data() const { return samples_.data(); }
  /// One sample as a float in -1..1; `channel` is clamped to the clip's channels.
  float sample(std::int64_t frame, int channel) const;

  /// The frame a looping voice jumps back to at the end (0 unless set).
  std::int64_t loopStart() const { return loopStart_; }
  /// Sets where looping resumes, for loops with a lead-in; clamped into the clip.
  void setLoopStart(std::int64_t frame);

  /// Largest absolute sample value, 0..1.
  float peak() const;
  /// Root mean square over every sample, 0..1.
  float rms() const;

 private:
  std::string name_;
  int sampleRate_ = 0;
  int channels_ = 1;
  std::int64_t frames_ = 0;
  std::int64_t loopStart_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
