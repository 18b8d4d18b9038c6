#pragma once
// A sound held in memory, ready for the mixer: 16-bit samples, mono or interleaved stereo, at one
// sample rate. Clips never change once made and are shared by every voice that plays them.
//
// A clip can also be a promise of one (pending()): it has its name and rate but no frames until
// whoever renders it hands the samples over with fulfil(), once, from any thread. Voices
// started on a pending clip wait silently at its start and fade in when the samples arrive.

#include <atomic>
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
  /// A clip without samples yet; they (and their channels) come with fulfil().
  static std::shared_ptr<AudioClip> pending(std::string name, int sampleRate);
  /// A copy (of a pending clip: another pending clip, which its own fulfil() completes).
  AudioClip(const AudioClip& other);
  AudioClip& operator=(const AudioClip&) = delete;

  /// True once the clip has its samples (always, for a clip made with them).
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  /// Gives a pending clip the samples, channels and loop start of `source` (at the same rate);
  /// false, changing nothing, when the clip already has samples or `source` has another rate.
  bool fulfil(const AudioClip& source);
  /// The same, moving the samples out of `source` (left empty) instead of copying them.
  bool fulfil(AudioClip&& source);

  /// The name the clip was made under (for logs and tests).
  const std::string& name() const { return name_; }
  /// Frames per second.
  int sampleRate() const { return sampleRate_; }
  /// 1 (mono) or 2 (stereo); 1 while the clip is pending.
  int channels() const { return ready() ? channels_ : 1; }
  /// Number of frames (one sample per channel each).
  std::int64_t frames() const { return ready() ? frames_ : 0; }
  /// Length in seconds.
  double length() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }
  /// The raw interleaved samples.
  const std::int16_t* data() const { return ready() ? samples_.data() : nullptr; }
  /// One sample as a float in -1..1; `channel` is clamped to the clip's channels.
  float sample(std::int64_t frame, int channel) const;

  /// The frame a looping voice jumps back to at the end (0 unless set).
  std::int64_t loopStart() const { return ready() ? loopStart_ : 0; }
  /// Sets where looping resumes, for loops with a lead-in; clamped into the clip (before the clip is
  /// shared: a pending clip takes its loop start from fulfil()).
  void setLoopStart(std::int64_t frame);

  /// Largest absolute sample value, 0..1.
  float peak() const;
  /// Root mean square over every sample, 0..1.
  float rms() const;

 private:
  /// True when `source` may fulfil this clip and this caller is the one to do it.
  bool claim(const AudioClip& source);

  std::string name_;
  int sampleRate_ = 0;
  int channels_ = 1;
  std::int64_t frames_ = 0;
  std::int64_t loopStart_ = 0;
  std::vector<std::int16_t> samples_;
  std::atomic<bool> ready_{true};
  std::atomic<bool> claimed_{false};  // a fulfil() has begun
};

}  // namespace engine
