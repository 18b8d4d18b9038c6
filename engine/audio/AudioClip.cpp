/*
 * Converts sound samples to 16-bit, holds them and measures their level, and lets a clip made
 * without samples receive them later from another thread. claim() picks the one caller that may
 * write, fulfil() fills the fields, and ready_ is set last. Reads such as frames() and sample()
 * check ready_ first and treat an unready clip as empty.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
constexpr float kToFloat = 1.0f / 32768.0f;
}

ClipRef AudioClip::fromFloats(std::string name, int sampleRate, int channels,
                              std::span<const float> samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Rounding (not truncation) keeps quiet tails symmetric around zero.
    float v = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
    // Scaling by 32767 keeps 1.0 within 16 bits; 0.5 becomes 16383.5, rounds to 16384 and reads
    // back through kToFloat as 0.5.
    pcm[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(pcm));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
  assert(channels == 1 || channels == 2);
  assert(sampleRate > 0);
  frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
}

// claimed_ starts false here even if a fulfil() of `other` has begun, so the copy of a pending
// clip can be completed by itself.
AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_), sampleRate_(other.sampleRate_), channels_(other.channels_), ready_(other.ready()) {
  if (!ready()) return;
  frames_ = other.frames_;
  loopStart_ = other.loopStart_;
  samples_ = other.samples_;
}

std::shared_ptr<AudioClip> AudioClip::pending(std::string name, int sampleRate) {
  auto clip = std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::vector<std::int16_t>{});
  clip->ready_.store(false, std::memory_order_relaxed);
  return clip;
}

bool AudioClip::claim(const AudioClip& source) {
  if (&source == this || !source.ready() || source.sampleRate_ != sampleRate_) return false;
  // Only the first caller writes; readers look at the samples only after they see ready_.
  return !ready() && !claimed_.exchange(true);
}

bool AudioClip::fulfil(const AudioClip& source) {
  if (!claim(source)) return false;
  samples_ = source.samples_;
  channels_ = source.channels_;
  frames_ = source.frames_;
  loopStart_ = source.loopStart_;
  // The release store pairs with the acquire load in ready(), so it must stay last: a thread that
  // sees true also sees the fields written above.
  ready_.store(true, std::memory_order_release);
  return true;
}

bool AudioClip::fulfil(AudioClip&& source) {
  if (!claim(source)) return false;
  samples_ = std::move(source.samples_);
  channels_ = source.channels_;
  frames_ = source.frames_;
  loopStart_ = source.loopStart_;
  // The emptied source still counts as ready, so its frame count must drop to zero to keep
  // sample() from indexing an empty vector.
  source.samples_.clear();
  source.frames_ = source.loopStart_ = 0;
  ready_.store(true, std::memory_order_release);
  return true;
}

float AudioClip::sample(std::int64_t frame, int channel) const {
  if (frame < 0 || frame >= frames()) return 0.0f;
  const int ch = std::clamp(channel, 0, channels_ - 1);
  return samples_[static_cast<size_t>(frame * channels_ + ch)] * kToFloat;
}

void AudioClip::setLoopStart(std::int64_t frame) {
  loopStart_ = std::clamp<std::int64_t>(frame, 0, frames_ > 0 ? frames_ - 1 : 0);
}

float AudioClip::peak() const {
  if (!ready()) return 0.0f;
  int m = 0;
  // Widening to int first lets abs(-32768) give 32768, which scales to exactly 1.
  for (std::int16_t s : samples_) m = std::max(m, std::abs(static_cast<int>(s)));
  return m * kToFloat;
}

float AudioClip::rms() const {
  if (!ready() || samples_.empty()) return 0.0f;
  double sum = 0;
  for (std::int16_t s : samples_) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / samples_.size()) * kToFloat);
}

}  // namespace engine
