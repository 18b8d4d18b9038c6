#include "engine/audio/synth/Reverb.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/SoundBuffer.h"

namespace engine {

namespace {
// Mutually prime lengths (at 48 kHz) so the echoes never line up into a pitch.
constexpr int kLengths[8] = {1433, 1601, 1867, 2053, 2251, 2399, 2617, 2797};
}  // namespace

Reverb::Reverb(int sampleRate, const Settings& settings)
    : damping_(std::clamp(settings.damping, 0.0f, 0.95f)),
      decaySeconds_(std::max(0.05f, settings.decaySeconds)) {
  const float rateScale = static_cast<float>(sampleRate) / 48000.0f;
  pre_.assign(static_cast<size_t>(std::max(1.0f, settings.preDelay * sampleRate)), 0.0f);
  for (int i = 0; i < kLines; ++i) {
    const auto len = static_cast<size_t>(std::max(16.0f, kLengths[i] * settings.size * rateScale));
    lines_[i].data.assign(len, 0.0f);
    // Each trip through a line loses its share of 60 dB over the decay time.
    const float seconds = static_cast<float>(len) / static_cast<float>(sampleRate);
    lines_[i].gain = std::pow(10.0f, -3.0f * seconds / std::max(0.05f, settings.decaySeconds));
  }
}

void Reverb::clear() {
  std::fill(pre_.begin(), pre_.end(), 0.0f);
  for (Line& l : lines_) {
    std::fill(l.data.begin(), l.data.end(), 0.0f);
    l.lowState = 0;
  }
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
  const float in = pre_[prePos_];
  pre_[prePos_] = 0.5f * (inLeft + inRight);
  if (++prePos_ == pre_.size()) prePos_ = 0;

  float out[kLines];
  float sum = 0;
  for (int i = 0; i < kLines; ++i) {
    Line& l = lines_[i];
    float v = l.data[l.pos];
    l.lowState += (1.0f - damping_) * (v - l.lowState);
    out[i] = l.lowState * l.gain;
    sum += out[i];
  }
  // Householder matrix: lossless, and every line feeds every other.
  const float h = sum * (2.0f / kLines);
  for (int i = 0; i < kLines; ++i) {
    Line& l = lines_[i];
    const float sign = (i & 1) ? -1.0f : 1.0f;
    l.data[l.pos] = out[i] - h + in * sign * 0.35f;
    if (++l.pos == l.data.size()) l.pos = 0;
  }
  outLeft = (out[0] - out[2] + out[4] - out[6]) * 0.5f;
  outRight = (out[1] - out[3] + out[5] - out[7]) * 0.5f;
}

void Reverb::apply(SoundBuffer& buffer, float wet) {
  const std::int64_t frames = buffer.frames();
  const int channels = buffer.channels();
  std::vector<float>& data = buffer.samples();
  std::vector<float> out(data.size(), 0.0f);
  auto run = [&](std::int64_t from, bool keep) {
    for (std::int64_t f = from; f < frames; ++f) {
      const float l = data[static_cast<size_t>(f * channels)];
      const float r = data[static_cast<size_t>(f * channels + channels - 1)];
      float ol, orr;
      process(l, r, ol, orr);
      if (!keep) continue;
      if (channels == 1) {
        out[static_cast<size_t>(f)] = 0.5f * (ol + orr);
      } else {
        out[static_cast<size_t>(2 * f)] = ol;
        out[static_cast<size_t>(2 * f + 1)] = orr;
      }
    }
  };
  if (buffer.wraps()) {
    // Warm up on the end of the loop, long enough for its tail to have died away by -100 dB, so
    // the kept pass starts with exactly the tail the loop's end leaves behind.
    const auto warm = static_cast<std::int64_t>(decaySeconds_ * 1.7 * buffer.sampleRate());
    run(std::max<std::int64_t>(0, frames - warm), false);
  }
  run(0, true);
  for (size_t i = 0; i < data.size(); ++i) data[i] += wet * out[i];
}

}  // namespace engine
