/*
 * Renders one cry sample by sample into a fresh mono buffer. Per frame, the envelopes and a
 * smoothed random wobble set the pitch, oscillators and noise make a source, and three parallel
 * band-pass filters colour it before flutter, loudness and saturation are applied. Jitter, breath
 * and flutter draw from one seeded noise stream, so adding or reordering a draw changes how
 * existing seeds sound.
 */
#include "engine/audio/synth/CreatureVoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SvFilter.h"
#include "engine/audio/synth/SynthMath.h"

namespace engine {

namespace {

struct Formants {
  float f[3];
  float gain[3];
};

// Any letter other than e, i, o or u, capitals included, gives the 'a' set. Gains are relative to
// the first formant, which stays at 1.
Formants vowelFormants(char v) {
  switch (v) {
    case 'e':
      return {{480, 1720, 2520}, {1.0f, 0.45f, 0.25f}};
    case 'i':
      return {{300, 2200, 2950}, {1.0f, 0.35f, 0.25f}};
    case 'o':
      return {{480, 820, 2600}, {1.0f, 0.6f, 0.12f}};
    case 'u':
      return {{330, 760, 2400}, {1.0f, 0.35f, 0.08f}};
    default:  // 'a'
      return {{760, 1150, 2600}, {1.0f, 0.7f, 0.2f}};
  }
}

}  // namespace

SoundBuffer renderCry(const CryShape& shape, int sampleRate) {
  SoundBuffer out(sampleRate, 1, shape.seconds);
  Noise noise(shape.seed);
  const int voices = std::max(1, shape.voices);
  std::vector<Oscillator> saws, sines;
  for (int v = 0; v < voices; ++v) {
    saws.emplace_back(Waveform::Saw, sampleRate, 0.17f * static_cast<float>(v));
    sines.emplace_back(Waveform::Sine, sampleRate, 0.29f * static_cast<float>(v));
  }
  Oscillator sub(Waveform::Triangle, sampleRate);
  Oscillator vibrato(Waveform::Sine, sampleRate);
  OnePole jitterSmooth(sampleRate, 9.0f);
  OnePole roughSmooth(sampleRate, 90.0f);
  OnePole tilt(sampleRate, 4200.0f);
  const Formants from = vowelFormants(shape.vowelFrom);
  const Formants to = vowelFormants(shape.vowelTo);
  // The starting frequencies here and the gains below are placeholders: frame 0 already passes the
  // update test in the loop, so both are replaced before any sample is filtered.
  SvFilter formant[3] = {SvFilter(sampleRate, FilterMode::BandPass, 500, 5),
                         SvFilter(sampleRate, FilterMode::BandPass, 1200, 7),
                         SvFilter(sampleRate, FilterMode::BandPass, 2600, 9)};
  const float q[3] = {5.0f, 7.0f, 9.0f};
  float gains[3] = {1, 0.5f, 0.2f};
  double roughPhase = 0;
  // Scales tanh so that an input of 1 still comes out as 1: a drive of 2 gives 1 / 0.964, about
  // 1.037.
  const float driveNorm = shape.drive > 1.0f ? 1.0f / std::tanh(shape.drive) : 1.0f;

  for (std::int64_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    if ((i & 31) == 0) {
      // Formants glide with the vowel; updating every 32 samples is far below hearing.
      const float m = std::clamp(shape.vowelMorph.at(t), 0.0f, 1.0f);
      for (int k = 0; k < 3; ++k) {
        const float f = (from.f[k] + (to.f[k] - from.f[k]) * m) * shape.formantScale;
        formant[k].set(f, q[k]);
        gains[k] = from.gain[k] + (to.gain[k] - from.gain[k]) * m;
      }
    }
    const float wobble = 1.0f + shape.jitter * 6.0f * jitterSmooth.lowPass(noise.white()) +
                         shape.vibratoDepth * vibrato.next(shape.vibratoHz);
    const float f0 = std::max(20.0f, shape.pitch.at(t) * wobble);
    float voiced = 0;
    for (int v = 0; v < voices; ++v) {
      // Detune is the whole width from the lowest to the highest voice: three voices at 200 Hz
      // with 0.02 sound at 198, 200 and 202 Hz. A lone voice skips the formula, which would divide
      // by zero.
      const float spread = voices > 1 ? (static_cast<float>(v) / (voices - 1) - 0.5f) * shape.detune : 0.0f;
      const float fv = f0 * (1.0f + spread);
      voiced += (1.0f - shape.pureness) * saws[static_cast<size_t>(v)].next(fv) +
                shape.pureness * sines[static_cast<size_t>(v)].next(fv);
    }
    voiced /= static_cast<float>(voices);
    if (shape.subharmonic > 0) voiced += shape.subharmonic * sub.next(f0 * 0.5f);
    const float src = tilt.lowPass((1.0f - shape.breath) * voiced + shape.breath * 1.6f * noise.white());

    float y = 0;
    for (int k = 0; k < 3; ++k) y += gains[k] * formant[k].process(src);
    // A pure voice keeps some of its own tone, or the formants would thin it to a whistle.
    y += (0.15f + 0.6f * shape.pureness) * src;

    if (shape.roughness > 0) {
      roughPhase += shape.roughHz / sampleRate * (1.0 + 0.3 * noise.white());
      const float flutter = 0.5f * (1.0f + static_cast<float>(std::sin(kTwoPiD * roughPhase)));
      y *= 1.0f - shape.roughness * roughSmooth.lowPass(flutter);
    }
    // Loudness comes before the drive, so quiet stretches of the cry saturate less than loud ones.
    y *= shape.amplitude.at(t);
    if (shape.drive > 1.0f) y = std::tanh(shape.drive * y) * driveNorm;
    out.add(i, y);
  }
  // An offset removed after scaling would move the peak, so it goes first.
  out.removeDc();
  out.normalize(0.95f);
  return out;
}

}  // namespace engine
