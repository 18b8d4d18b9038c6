#pragma once
// The building blocks the sound-effect recipes are written with: tones with pitch sweeps, filtered
// noise with moving cutoffs, struck modes, thuds and cries, each added into a buffer at a time.

#include <cstdint>
#include <vector>

#include "engine/audio/synth/CreatureVoice.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/ModalBank.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SoundBuffer.h"
#include "engine/audio/synth/SvFilter.h"

namespace engine {

/// The colour of a noise source.
enum class NoiseColor { White, Pink, Brown };

/// A tone: a waveform whose pitch (Hz) and level follow envelopes, starting at `start` seconds.
struct ToneLayer {
  double start = 0;
  double seconds = 0.2;
  Waveform wave = Waveform::Sine;
  Envelope pitch;      // Hz over the tone's own time
  Envelope amplitude;  // 0..1 over the tone's own time
  float gain = 1.0f;
  float pan = 0.0f;
  float lowPass = 0;  // Hz; 0 leaves the tone unfiltered
};
/// Adds a tone.
void addTone(SoundBuffer& out, const ToneLayer& tone);

/// Filtered noise whose cutoff (Hz) and level follow envelopes, starting at `start` seconds.
struct NoiseBand {
  double start = 0;
  double seconds = 0.2;
  NoiseColor color = NoiseColor::White;
  FilterMode mode = FilterMode::BandPass;
  Envelope cutoff;  // Hz over time
  float q = 1.0f;
  Envelope amplitude;   // 0..1 over time
  Envelope pan;         // -1..1 over time, followed when `panned` is set
  bool panned = false;  // otherwise the noise stays centred
  float gain = 1.0f;
  std::uint32_t seed = 1;
};
/// Adds filtered noise.
void addNoise(SoundBuffer& out, const NoiseBand& noise);

/// Adds struck modes (bell, metal, coin) at `start`, faded out over the last `fade` seconds of `seconds`.
void addModes(SoundBuffer& out, double start, double seconds, const std::vector<ModalBank::Mode>& modes,
              float gain, float pan = 0.0f, double attack = 0.0005, double fade = 0.05);

/// Adds a low thud: a sine dropping from `fromHz` to `toHz` with a fast decay and a soft click.
void addThud(SoundBuffer& out, double start, float fromHz, float toHz, double decay, float gain,
             float pan = 0.0f, std::uint32_t seed = 1);

/// Adds a rendered cry at `start`.
void addCry(SoundBuffer& out, double start, const CryShape& cry, float gain, float pan = 0.0f);

/// Adds a short bright click (a resonant noise tick) at `start`.
void addClick(SoundBuffer& out, double start, float hz, float q, double decay, float gain, float pan = 0.0f,
              std::uint32_t seed = 1);

/// Bell-like modes on `hz` for chimes: fundamental, octave and bright inharmonic partials.
std::vector<ModalBank::Mode> chimeModes(float hz, float decay);
/// Inharmonic modes of struck metal (a blade, a coin, a lever arm) on `hz`.
std::vector<ModalBank::Mode> metalModes(float hz, float decay, float brightness = 1.0f);

}  // namespace engine
