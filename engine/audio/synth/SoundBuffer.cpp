/*
 * Collects synthesised sound in one float array and then shapes it as a whole. The writing methods
 * translate frame numbers through index(), which settles looping and out-of-range frames, and they
 * raise used_ so that clearUsed() can wipe just the written front. The shaping passes then run
 * over the samples in place, and several of them measure peak() or loudestRms() first to choose
 * their gain. Finally toClip() hands the samples on under a name.
 */
#include "engine/audio/synth/SoundBuffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/synth/SynthMath.h"

namespace engine {

// Rounds up so that a fractional last frame still fits: 0.5 s at 11025 Hz gives 5513 frames.
SoundBuffer::SoundBuffer(int sampleRate, int channels, double seconds)
    : SoundBuffer(sampleRate, channels, static_cast<std::int64_t>(std::ceil(seconds * sampleRate))) {}

// At least one frame is kept even for a zero or negative length, because index() divides by
// frames_ when wrapping.
SoundBuffer::SoundBuffer(int sampleRate, int channels, std::int64_t frames)
    : sampleRate_(sampleRate), channels_(channels), frames_(std::max<std::int64_t>(frames, 1)) {
  assert(channels == 1 || channels == 2);
  data_.assign(static_cast<size_t>(frames_ * channels_), 0.0f);
}

// Wrapping folds a frame into the loop: with 100 frames, 250 becomes 50 and -30 becomes 70, the
// addition being needed because % keeps the sign. Without wrapping, -1 marks a frame outside the
// buffer, and callers must test for it before indexing.
std::int64_t SoundBuffer::index(std::int64_t frame) const {
  if (wrap_) {
    frame %= frames_;
    if (frame < 0) frame += frames_;
    return frame;
  }
  return frame >= 0 && frame < frames_ ? frame : -1;
}

float SoundBuffer::get(std::int64_t frame, int channel) const {
  const std::int64_t i = index(frame);
  // The channel is capped, so asking a mono buffer for the right channel returns its only one.
  return i < 0 ? 0.0f : data_[static_cast<size_t>(i * channels_ + std::min(channel, channels_ - 1))];
}

void SoundBuffer::add(std::int64_t frame, float value, float pan) {
  const std::int64_t i = index(frame);
  if (i < 0) return;
  // A looping write past the end lands near the start, but the cap then marks the whole buffer as
  // used, which covers it.
  used_ = std::max(used_, std::min(frame + 1, frames_));
  if (channels_ == 1) {
    data_[static_cast<size_t>(i)] += value;
    return;
  }
  // The cache starts out holding the gains for pan 0, so centred writes need no trigonometry at
  // first.
  if (pan != panCached_) {
    // Instruments add many samples at one pan; the gains are worked out once per change.
    panGains(pan, panLeft_, panRight_);
    panCached_ = pan;
  }
  data_[static_cast<size_t>(2 * i)] += value * panLeft_;
  data_[static_cast<size_t>(2 * i + 1)] += value * panRight_;
}

void SoundBuffer::addStereo(std::int64_t frame, float left, float right) {
  const std::int64_t i = index(frame);
  if (i < 0) return;
  used_ = std::max(used_, std::min(frame + 1, frames_));
  if (channels_ == 1) {
    data_[static_cast<size_t>(i)] += 0.5f * (left + right);
    return;
  }
  data_[static_cast<size_t>(2 * i)] += left;
  data_[static_cast<size_t>(2 * i + 1)] += right;
}

void SoundBuffer::mixIn(const SoundBuffer& other, std::int64_t frame, float gain, float pan,
                        std::int64_t count) {
  assert(other.sampleRate_ == sampleRate_);
  if (count < 0 || count > other.frames_) count = other.frames_;
  float pl = 1, pr = 1;
  // Pan matters just for a mono source entering a stereo buffer; a stereo source keeps its own
  // balance.
  if (other.channels_ == 1 && channels_ == 2) panGains(pan, pl, pr);
  std::int64_t f = 0;
  // Without wrapping, the part before the buffer is skipped: at frame -10, source frame 10 lands
  // on frame 0. The count is then clipped at the end, so 100 frames mixed at frame 80 of a
  // 100-frame buffer shrink to 20.
  if (!wrap_ && frame < 0) f = -frame;
  if (!wrap_) count = std::min(count, frames_ - frame);
  if (f >= count) return;
  used_ = std::max(used_, std::min(frame + count, frames_));
  std::int64_t dst = index(frame + f);
  const float* src = other.data_.data();
  float* out = data_.data();
  for (; f < count; ++f) {
    if (channels_ == 2) {
      const float l = other.channels_ == 2 ? src[2 * f] : src[f] * pl;
      const float r = other.channels_ == 2 ? src[2 * f + 1] : src[f] * pr;
      out[2 * dst] += l * gain;
      out[2 * dst + 1] += r * gain;
    } else {
      out[dst] += gain * (other.channels_ == 2 ? 0.5f * (src[2 * f] + src[2 * f + 1]) : src[f]);
    }
    if (++dst == frames_) dst = 0;  // only reached when wrapping, since count was clipped otherwise
  }
}

void SoundBuffer::clearUsed() {
  // Writes made directly through samples() do not raise used_, so they are cleared only where they
  // fall inside the used range.
  std::fill(data_.begin(), data_.begin() + used_ * channels_, 0.0f);
  used_ = 0;
}

void SoundBuffer::scale(float gain) {
  for (float& s : data_) s *= gain;
}

void SoundBuffer::normalize(float targetPeak, float maxRms) {
  const float p = peak();
  if (p <= 1e-9f) return;
  float g = targetPeak / p;
  const float loud = loudestRms();
  // The loudest window wins over the peak target: a peak of 0.5 aimed at 0.8 asks for a gain of
  // 1.6, but a loudest RMS of 0.2 with a cap of 0.2 brings it back to 1.
  if (loud * g > maxRms) g = maxRms / loud;
  scale(g);
}

void SoundBuffer::fadeIn(double seconds) {
  const auto n = std::min<std::int64_t>(frames_, static_cast<std::int64_t>(seconds * sampleRate_));
  for (std::int64_t f = 0; f < n; ++f) {
    // Over four frames the gains are 0, 0.25, 0.5 and 0.75, and the following frame is already at
    // full level.
    const float g = static_cast<float>(f) / static_cast<float>(n);
    for (int c = 0; c < channels_; ++c) data_[static_cast<size_t>(f * channels_ + c)] *= g;
  }
}

void SoundBuffer::fadeOut(double seconds) {
  const auto n = std::min<std::int64_t>(frames_, static_cast<std::int64_t>(seconds * sampleRate_));
  for (std::int64_t k = 0; k < n; ++k) {
    // Counts backwards from the end, so the very last frame is exactly zero.
    const std::int64_t f = frames_ - 1 - k;
    const float g = static_cast<float>(k) / static_cast<float>(n);
    for (int c = 0; c < channels_; ++c) data_[static_cast<size_t>(f * channels_ + c)] *= g;
  }
}

void SoundBuffer::saturate(float drive) {
  const float p = peak();
  if (p <= 1e-9f || drive <= 0) return;
  // Dividing by tanh(drive) maps the old peak onto itself while quieter samples rise: with a peak
  // of 1 and a drive of 2, 0.5 becomes about 0.79.
  const float norm = p / std::tanh(drive);
  for (float& s : data_) s = std::tanh(drive * s / p) * norm;
}

void SoundBuffer::removeDc() {
  // An 8 Hz one-pole low-pass tracks the slow offset of each channel, and subtracting it leaves
  // the rest. It starts from zero, so a constant offset fades out over a time constant of about 20
  // ms.
  const float coeff = 1.0f - std::exp(-6.2831853f * 8.0f / static_cast<float>(sampleRate_));
  for (int c = 0; c < channels_; ++c) {
    float low = 0;
    for (std::int64_t f = 0; f < frames_; ++f) {
      float& s = data_[static_cast<size_t>(f * channels_ + c)];
      low += coeff * (s - low);
      s -= low;
    }
  }
}

void SoundBuffer::trimSilence(float threshold, double keepSeconds) {
  // One loud channel is enough to keep a frame. The search stops at frame 0, so a silent buffer
  // still keeps that frame plus the requested tail.
  std::int64_t last = frames_ - 1;
  while (last > 0) {
    bool quiet = true;
    for (int c = 0; c < channels_; ++c)
      if (std::fabs(data_[static_cast<size_t>(last * channels_ + c)]) > threshold) quiet = false;
    if (!quiet) break;
    --last;
  }
  const std::int64_t keep =
      std::min(frames_, last + 1 + static_cast<std::int64_t>(keepSeconds * sampleRate_));
  frames_ = std::max<std::int64_t>(keep, 1);
  data_.resize(static_cast<size_t>(frames_ * channels_));
}

float SoundBuffer::peak() const {
  float p = 0;
  for (float s : data_) p = std::max(p, std::fabs(s));
  return p;
}

float SoundBuffer::rms() const {
  double sum = 0;
  for (float s : data_) sum += static_cast<double>(s) * s;
  return data_.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(data_.size())));
}

float SoundBuffer::loudestRms(double seconds) const {
  // The window counts interleaved samples, so 0.05 s of 48 kHz stereo is 4800 of them. Adding the
  // newest square and dropping the oldest keeps the cost independent of window length.
  const auto window = std::max<std::int64_t>(1, static_cast<std::int64_t>(seconds * sampleRate_)) * channels_;
  const auto n = static_cast<std::int64_t>(data_.size());
  double sum = 0, best = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    sum += static_cast<double>(data_[static_cast<size_t>(i)]) * data_[static_cast<size_t>(i)];
    if (i >= window)
      sum -= static_cast<double>(data_[static_cast<size_t>(i - window)]) *
             data_[static_cast<size_t>(i - window)];
    best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(0.0, best) / static_cast<double>(std::min(window, n))));
}

ClipRef SoundBuffer::toClip(std::string name) const {
  return AudioClip::fromFloats(std::move(name), sampleRate_, channels_, data_);
}

}  // namespace engine
