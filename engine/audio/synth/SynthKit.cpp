/*
 * Generates short sounds sample by sample and adds them to whatever the buffer already holds, so a
 * recipe can layer several calls into one effect. Most functions turn the start time into a frame,
 * run generators local to the call, shape the result with a level curve and pass it to out.add(),
 * which deals with looping and frames outside the buffer. Cries are rendered separately and mixed
 * in, while the two mode tables supply partials for addModes().
 */
#include "engine/audio/synth/SynthKit.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/SynthMath.h"

namespace engine {

void addTone(SoundBuffer& out, const ToneLayer& tone) {
  const int rate = out.sampleRate();
  Oscillator osc(tone.wave, rate);
  // The 20000 Hz value is just a placeholder, since an unfiltered tone never passes through this
  // filter.
  SvFilter low(rate, FilterMode::LowPass, tone.lowPass > 0 ? tone.lowPass : 20000.0f, 0.707f);
  const std::int64_t start = out.frameAt(tone.start);
  const auto frames = static_cast<std::int64_t>(tone.seconds * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    float s = osc.next(tone.pitch.at(t)) * tone.amplitude.at(t) * tone.gain;
    if (tone.lowPass > 0) s = low.process(s);
    out.add(start + i, s, tone.pan);
  }
}

void addNoise(SoundBuffer& out, const NoiseBand& band) {
  const int rate = out.sampleRate();
  Noise noise(band.seed);
  SvFilter filter(rate, band.mode, band.cutoff.at(0), band.q);
  const std::int64_t start = out.frameAt(band.start);
  const auto frames = static_cast<std::int64_t>(band.seconds * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Each cutoff change costs a tangent, so the sweep is followed on every eighth sample, which
    // is 6000 times a second at 48 kHz.
    if ((i & 7) == 0) filter.set(band.cutoff.at(t), band.q);
    float n = 0;
    switch (band.color) {
      case NoiseColor::White:
        n = noise.white();
        break;
      case NoiseColor::Pink:
        n = noise.pink();
        break;
      case NoiseColor::Brown:
        n = noise.brown();
        break;
    }
    const float s = filter.process(n) * band.amplitude.at(t) * band.gain;
    // Beyond ±1 the pan law would turn one gain negative: a pan of 1.5 would give a left gain of
    // about -0.38.
    out.add(start + i, s, band.panned ? std::clamp(band.pan.at(t), -1.0f, 1.0f) : 0.0f);
  }
}

void addModes(SoundBuffer& out, double start, double seconds, const std::vector<ModalBank::Mode>& modes,
              float gain, float pan, double attack, double fade) {
  const int rate = out.sampleRate();
  ModalBank bank(rate);
  for (const auto& m : modes) bank.add(m);
  const std::int64_t first = out.frameAt(start);
  const auto frames = static_cast<std::int64_t>(seconds * rate);
  // At least one frame each, so the ramps never divide by zero. At 48 kHz the default attack is 24
  // frames and the default fade 2400; in a sound shorter than both together, the two ramps
  // multiply where they overlap.
  const auto attackFrames = std::max<std::int64_t>(1, static_cast<std::int64_t>(attack * rate));
  const auto fadeFrames = std::max<std::int64_t>(1, static_cast<std::int64_t>(fade * rate));
  for (std::int64_t i = 0; i < frames; ++i) {
    float g = gain;
    if (i < attackFrames) g *= static_cast<float>(i) / static_cast<float>(attackFrames);
    if (frames - i < fadeFrames) g *= static_cast<float>(frames - i) / static_cast<float>(fadeFrames);
    out.add(first + i, bank.next() * g, pan);
  }
}

void addThud(SoundBuffer& out, double start, float fromHz, float toHz, double decay, float gain, float pan,
             std::uint32_t seed) {
  const int rate = out.sampleRate();
  Oscillator body(Waveform::Sine, rate);
  Noise noise(seed);
  OnePole soft(rate, 1800.0f);
  const std::int64_t first = out.frameAt(start);
  // Long enough to fall by 60 dB, with the last stretch faded so the tail never stops abruptly.
  const auto frames = static_cast<std::int64_t>((decay * 7.0 + 0.01) * rate);
  // A decay of 0.1 s makes the thud 0.71 s long, and the linear fade covers the last fifth, about
  // 0.14 s.
  const float fadeFrom = 0.8f * static_cast<float>(frames);
  for (std::int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The pitch falls faster than the level: from 160 to 50 Hz with a decay of 0.1 s, it has
    // reached about 90 Hz after 35 ms.
    const float f = toHz + (fromHz - toHz) * std::exp(-t / static_cast<float>(decay * 0.35));
    const float tail =
        static_cast<float>(i) < fadeFrom
            ? 1.0f
            : (static_cast<float>(frames) - static_cast<float>(i)) / (static_cast<float>(frames) - fadeFrom);
    // The short ramp reaches full level after two thirds of a millisecond, so the body does not
    // start with a step.
    const float amp = std::exp(-t / static_cast<float>(decay)) * std::min(1.0f, t * 1500.0f) * tail;
    const float click = soft.lowPass(noise.white()) * std::exp(-t * 220.0f);
    // The sine is driven into the soft clipper for extra harmonics. The click bypasses the body's
    // level curve and dies with its own time constant of about 4.5 ms, whatever the decay.
    out.add(first + i, (softClip(1.4f * body.next(f)) * amp + 0.5f * click) * gain, pan);
  }
}

void addCry(SoundBuffer& out, double start, const CryShape& cry, float gain, float pan) {
  // Rendered at the target's rate because mixIn() resamples nothing and asserts that both rates
  // match.
  const SoundBuffer voice = renderCry(cry, out.sampleRate());
  out.mixIn(voice, out.frameAt(start), gain, pan);
}

void addClick(SoundBuffer& out, double start, float hz, float q, double decay, float gain, float pan,
              std::uint32_t seed) {
  const int rate = out.sampleRate();
  Noise noise(seed);
  SvFilter band(rate, FilterMode::BandPass, hz, q);
  const std::int64_t first = out.frameAt(start);
  const auto frames = static_cast<std::int64_t>((decay * 7.0 + 0.002) * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The excitation is only a few samples long; the resonance does the rest.
    const float excite = i < 48 ? noise.white() * (1.0f - static_cast<float>(i) / 48.0f) : 0.0f;
    // Stays at 1 until a fifth of the frames remain, then falls in a straight line towards zero.
    const float tail = std::min(1.0f, static_cast<float>(frames - i) / (0.2f * static_cast<float>(frames)));
    const float ring = band.process(excite * 4.0f) * std::exp(-t / static_cast<float>(decay)) * tail;
    out.add(first + i, ring * gain, pan);
  }
}

// Higher partials ring for less time, so the tone mellows as it fades: with a decay of 1 s, the
// top partial gets 0.2 s.
std::vector<ModalBank::Mode> chimeModes(float hz, float decay) {
  return {{hz, 0.55f, decay},
          {hz * 2.0f, 0.25f, decay * 0.7f},
          {hz * 2.76f, 0.12f, decay * 0.45f},
          {hz * 4.07f, 0.07f, decay * 0.3f},
          {hz * 5.4f, 0.04f, decay * 0.2f}};
}

// Brightness scales the upper four partials and leaves the lowest pair alone, so 0 keeps just that
// pair. At 1000 Hz the pair sits at 1000 and 1006 Hz and beats six times a second.
std::vector<ModalBank::Mode> metalModes(float hz, float decay, float brightness) {
  // Ratios of a free bar with a little detuned doubling, which gives metal its shimmer.
  return {{hz, 0.5f, decay},
          {hz * 1.006f, 0.25f, decay * 0.9f},
          {hz * 2.756f, 0.35f * brightness, decay * 0.6f},
          {hz * 5.404f, 0.22f * brightness, decay * 0.4f},
          {hz * 8.933f, 0.12f * brightness, decay * 0.25f},
          {hz * 13.34f, 0.06f * brightness, decay * 0.15f}};
}

}  // namespace engine
