/*
 * Plays single notes, chords and drum hits by mixing them into a buffer the caller owns, starting
 * at a given frame. Plucks, bells and marimba only fill a bank of decaying modes and leave the
 * sample loop to renderModes; the other instruments run their own loop of oscillators or noise,
 * shaped by an amplitude curve and often a filter. Sounds with a given length run on past it by a
 * release or tail, so they can overlap what follows. Each call builds its own oscillators, filters
 * and noise, so nothing carries over between notes.
 */
#include "engine/audio/synth/Instruments.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/ModalBank.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SvFilter.h"
#include "engine/audio/synth/SynthMath.h"

namespace engine {

namespace {

// Seeds derived from the start frame keep every hit a little different yet reproducible.
std::uint32_t seedOf(std::int64_t frame, std::uint32_t salt) {
  // Each instrument passes its own salt, so a snare (13) and a hat (17) that start on the same
  // frame still draw different noise.
  return static_cast<std::uint32_t>(frame * 2654435761u) ^ (salt * 40503u) ^ 0x5bd1e995u;
}

// Renders a modal bank for `seconds` with a short attack ramp (so struck tones do not click) and a
// release fade at the end of the held time plus its tail.
void renderModes(SoundBuffer& out, ModalBank& bank, const NoteEvent& note, double attack, double tail) {
  const int rate = out.sampleRate();
  // These equal gains stay in use for a mono buffer, where the note's pan is ignored.
  float pl = 0.70710678f, pr = 0.70710678f;
  if (out.channels() == 2) panGains(note.pan, pl, pr);
  const double total = note.seconds + tail;
  const auto frames = static_cast<std::int64_t>(total * rate);
  // With at least one attack frame, frame 0 is always multiplied by 0, even when the attack is
  // shorter than a sample. At 48000 Hz an attack of 0.002 s takes 96 frames.
  const auto attackFrames = std::max<std::int64_t>(1, static_cast<std::int64_t>(attack * rate));
  const auto releaseStart = static_cast<std::int64_t>(note.seconds * rate);
  // The fade spans the whole tail. A 0.5 s note with a 1.5 s tail at 48000 Hz starts fading at
  // frame 24000 and ends at 96000, so at frame 60000 the gain is half.
  const auto releaseFrames = std::max<std::int64_t>(1, frames - releaseStart);
  for (std::int64_t i = 0; i < frames; ++i) {
    // Struck tones die long before their allowed tail ends; stop once nothing is left to hear.
    if ((i & 511) == 0 && i > releaseStart && bank.silent()) break;
    float g = note.velocity;
    if (i < attackFrames) g *= static_cast<float>(i) / static_cast<float>(attackFrames);
    if (i > releaseStart)
      g *= 1.0f - static_cast<float>(i - releaseStart) / static_cast<float>(releaseFrames);
    const float v = bank.next() * g;
    out.addStereo(note.frame + i, v * pl, v * pr);
  }
}

}  // namespace

void playPluck(SoundBuffer& out, const NoteEvent& note, float brightness) {
  ModalBank bank(out.sampleRate());
  // Higher notes ring for less time: 300 Hz gives 2.7, while the limits hold it at 3.0 below 120
  // Hz and at 0.6 above 1560 Hz.
  const float base = std::clamp(3.2f - note.hz / 600.0f, 0.6f, 3.0f);
  for (int n = 1; n <= 10; ++n) {
    // Brightness flattens the fall-off over the partials: at 1 the level goes as n to the power
    // -1.7, at 2 as n to the power -1.4. The next line also lets bright upper partials ring
    // longer.
    const float level = std::pow(static_cast<float>(n), -1.1f - 0.6f / brightness) * (n == 2 ? 0.8f : 1.0f);
    // Partials are stretched a little, as on a stiff string: the tenth sits at 10.4 times the note
    // instead of 10.
    bank.add({note.hz * n * (1.0f + 0.0004f * n * n), level * 0.5f, base / (1.0f + 0.45f * n / brightness)});
  }
  renderModes(out, bank, note, 0.002, 0.6);
}

void playBell(SoundBuffer& out, const NoteEvent& note) {
  ModalBank bank(out.sampleRate());
  // Partials of a small bar bell, slightly stretched; the low ones ring longest.
  const float ratios[] = {1.0f, 2.0f, 3.01f, 4.17f, 5.43f, 6.8f};
  // The three tables are matched by index and the loop below counts to a fixed 6, so a new partial
  // needs an entry in each and a higher bound.
  const float levels[] = {0.6f, 0.28f, 0.12f, 0.08f, 0.04f, 0.025f};
  const float decays[] = {2.2f, 1.3f, 0.8f, 0.5f, 0.35f, 0.25f};
  for (int i = 0; i < 6; ++i) bank.add({note.hz * ratios[i], levels[i], decays[i]});
  renderModes(out, bank, note, 0.001, 1.5);
}

void playMarimba(SoundBuffer& out, const NoteEvent& note) {
  ModalBank bank(out.sampleRate());
  bank.add({note.hz, 0.6f, 0.9f});
  // The upper modes lie far from whole multiples and die much sooner than the fundamental, which
  // leaves a short knock on a plain tone. For 440 Hz they fall near 1729 and 4048 Hz.
  bank.add({note.hz * 3.93f, 0.18f, 0.25f});
  bank.add({note.hz * 9.2f, 0.05f, 0.08f});
  renderModes(out, bank, note, 0.0015, 0.5);
}

void playPadChord(SoundBuffer& out, std::int64_t frame, double seconds, const std::vector<float>& hz,
                  float velocity, float cutoff) {
  const int rate = out.sampleRate();
  const double release = 0.9;
  const Envelope env = Envelope::adsr(0.35, 0.6, 0.8f, seconds, release);
  // These levels multiply the cutoff: with 1000 Hz the filter opens from 500 to 1000 Hz over 0.8
  // s, then closes to 600 Hz by the end of the release.
  const Envelope filterEnv({{0.0, 0.5f, 0}, {0.8, 1.0f, 2.0f}, {seconds + release, 0.6f, 0}});
  std::vector<Oscillator> oscs;
  std::vector<float> freqs;
  // A 440 Hz tone becomes about 438.0 and 442.3 Hz, which beat slowly against each other.
  const float detunes[2] = {-0.0045f, 0.0052f};
  // Voices are stored in pairs, the flat one at an even index and the sharp one after it. The
  // mixing loop steps by two and relies on this order.
  for (size_t n = 0; n < hz.size(); ++n)
    for (int d = 0; d < 2; ++d) {
      oscs.emplace_back(Waveform::Saw, rate,
                        0.13f * static_cast<float>(n * 2 + d) + 0.31f * static_cast<float>(d));
      freqs.push_back(hz[n] * (1.0f + detunes[d]));
    }
  SvFilter lowL(rate, FilterMode::LowPass, cutoff, 0.8f), lowR(rate, FilterMode::LowPass, cutoff, 0.8f);
  OnePole vibrato(rate, 0.5f);
  Noise drift(seedOf(frame, 7));
  const auto frames = static_cast<std::int64_t>((seconds + release) * rate);
  // Detuned voices add up more like power than amplitude, so dividing by the square root keeps
  // chords of different sizes about equally loud. Three tones make six oscillators and a factor of
  // about 0.41.
  const float norm = velocity / std::sqrt(static_cast<float>(oscs.size()));
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    if ((i & 15) == 0) {
      const float c = cutoff * filterEnv.at(t);
      lowL.setCutoff(c);
      lowR.setCutoff(c * 1.05f);
    }
    // One wobble is shared by all the voices, so the chord drifts as a whole and its intervals
    // stay put.
    const float wobble = 1.0f + 0.002f * vibrato.lowPass(drift.white());
    float l = 0, r = 0;
    for (size_t k = 0; k < oscs.size(); k += 2) {
      // Each tone's two detuned voices lean to opposite sides, which gives the pad its width.
      const float a = oscs[k].next(freqs[k] * wobble);
      const float b = oscs[k + 1].next(freqs[k + 1] * wobble);
      l += 0.75f * a + 0.25f * b;
      r += 0.25f * a + 0.75f * b;
    }
    const float e = env.at(t) * norm;
    out.addStereo(frame + i, lowL.process(l) * e, lowR.process(r) * e);
  }
}

void playSoftBass(SoundBuffer& out, const NoteEvent& note) {
  const int rate = out.sampleRate();
  Oscillator sine(Waveform::Sine, rate), tri(Waveform::Triangle, rate);
  const double release = 0.08;
  const Envelope env = Envelope::adsr(0.006, 0.25, 0.7f, note.seconds, release);
  const auto frames = static_cast<std::int64_t>((note.seconds + release) * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const float pluck = std::exp(static_cast<float>(-t * 30.0));
    // The clipped triangle an octave up starts at a weight of 0.6 and sinks towards 0.25, giving
    // the note a defined front and a rounder body.
    const float s = sine.next(note.hz) + (0.25f + 0.35f * pluck) * softClip(1.5f * tri.next(note.hz * 2.0f));
    out.add(note.frame + i, s * env.at(t) * note.velocity * 0.6f, note.pan);
  }
}

void playPluckBass(SoundBuffer& out, const NoteEvent& note) {
  const int rate = out.sampleRate();
  Oscillator saw(Waveform::Saw, rate), sub(Waveform::Sine, rate);
  SvFilter low(rate, FilterMode::LowPass, 800, 1.1f);
  const double release = 0.05;
  const Envelope env = Envelope::adsr(0.004, 0.18, 0.55f, note.seconds, release);
  const auto frames = static_cast<std::int64_t>((note.seconds + release) * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    if ((i & 7) == 0) low.setCutoff(220.0f + 1800.0f * std::exp(static_cast<float>(-t * 14.0)));
    // The sine bypasses the filter, so the fundamental keeps its weight while the cutoff sweeps
    // from 2020 Hz down towards 220 Hz.
    const float s = low.process(saw.next(note.hz)) * 0.7f + 0.5f * sub.next(note.hz);
    out.add(note.frame + i, s * env.at(t) * note.velocity * 0.6f, note.pan);
  }
}

void playFlute(SoundBuffer& out, const NoteEvent& note) {
  const int rate = out.sampleRate();
  Oscillator sine(Waveform::Sine, rate), octave(Waveform::Sine, rate), vib(Waveform::Sine, rate);
  Noise noise(seedOf(note.frame, 3));
  SvFilter breath(rate, FilterMode::BandPass, note.hz * 2.0f, 2.0f);
  const double release = 0.12;
  const Envelope env = Envelope::adsr(0.06, 0.15, 0.8f, note.seconds, release);
  const auto frames = static_cast<std::int64_t>((note.seconds + release) * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Vibrato comes in only once the note has settled, as a player would.
    const float depth = 0.006f * smoothStep(0.18f, 0.5f, static_cast<float>(t));
    const float f = note.hz * (1.0f + depth * vib.next(5.2f));
    // Breath noise is strongest at the onset: its weight falls from 0.36 to about 0.085 after 0.1
    // s and settles at 0.06.
    const float chiff = std::exp(static_cast<float>(-t * 25.0));
    const float s =
        sine.next(f) + 0.18f * octave.next(2.0f * f) + (0.06f + 0.3f * chiff) * breath.process(noise.white());
    out.add(note.frame + i, s * env.at(t) * note.velocity * 0.5f, note.pan);
  }
}

void playLead(SoundBuffer& out, const NoteEvent& note) {
  const int rate = out.sampleRate();
  Oscillator pulse(Waveform::Pulse, rate), vib(Waveform::Sine, rate);
  // A narrow pulse keeps even harmonics that a square wave lacks, so the tone is more nasal.
  pulse.setPulseWidth(0.3f);
  SvFilter low(rate, FilterMode::LowPass, 2600, 0.9f);
  const double release = 0.07;
  const Envelope env = Envelope::adsr(0.01, 0.12, 0.75f, note.seconds, release);
  const auto frames = static_cast<std::int64_t>((note.seconds + release) * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const float depth = 0.008f * smoothStep(0.15f, 0.4f, static_cast<float>(t));
    const float f = note.hz * (1.0f + depth * vib.next(5.8f));
    // Frame 0 passes this test, so the filter really starts at 4000 Hz, not at the 2600 it was
    // built with, and sinks towards 1600 Hz.
    if ((i & 15) == 0) low.setCutoff(1600.0f + 2400.0f * std::exp(static_cast<float>(-t * 8.0)));
    out.add(note.frame + i, low.process(pulse.next(f)) * env.at(t) * note.velocity * 0.35f, note.pan);
  }
}

void playKick(SoundBuffer& out, std::int64_t frame, float velocity) {
  const int rate = out.sampleRate();
  Oscillator body(Waveform::Sine, rate);
  Noise noise(seedOf(frame, 11));
  SvFilter click(rate, FilterMode::BandPass, 3000, 1.0f);
  const auto frames = static_cast<std::int64_t>(0.35 * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The thump is a fast pitch drop, from 158 Hz to about 99 Hz after 0.02 s, settling at 48 Hz.
    const float f = 48.0f + 110.0f * std::exp(-t * 38.0f);
    // The second factor ramps up from zero over 0.5 ms to avoid a hard edge; the noise click added
    // below is left out of that ramp.
    const float amp = std::exp(-t * 9.0f) * std::min(1.0f, t * 2000.0f);
    const float s =
        softClip(1.6f * body.next(f)) * amp + 0.25f * click.process(noise.white()) * std::exp(-t * 300.0f);
    out.add(frame + i, s * velocity * 0.8f);
  }
}

void playSnare(SoundBuffer& out, std::int64_t frame, float velocity, float pan) {
  const int rate = out.sampleRate();
  Oscillator body(Waveform::Triangle, rate);
  Noise noise(seedOf(frame, 13));
  SvFilter band(rate, FilterMode::BandPass, 3800, 0.7f);
  SvFilter high(rate, FilterMode::HighPass, 1200, 0.7f);
  const auto frames = static_cast<std::int64_t>(0.3 * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The tone fades at 30 per second and the noise below at 17, so the drum's pitch marks the hit
    // and the rattle outlasts it.
    const float tone = body.next(185.0f * (1.0f + 0.3f * std::exp(-t * 60.0f))) * std::exp(-t * 30.0f);
    const float n = high.process(band.process(noise.white())) * std::exp(-t * 17.0f);
    const float attack = std::min(1.0f, t * 3000.0f);
    out.add(frame + i, (0.5f * tone + 0.9f * n) * attack * velocity * 0.55f, pan);
  }
}

void playHat(SoundBuffer& out, std::int64_t frame, float velocity, bool open, float pan) {
  const int rate = out.sampleRate();
  Noise noise(seedOf(frame, 17));
  SvFilter high(rate, FilterMode::HighPass, 7000, 0.9f);
  SvFilter band(rate, FilterMode::BandPass, 10000, 1.2f);
  // Decay and length belong together: a closed hat is down to about 2% when its 0.09 s end, an
  // open one to about 4% at 0.45 s. A slower decay without a longer loop would be cut off audibly.
  const float decay = open ? 7.0f : 45.0f;
  const auto frames = static_cast<std::int64_t>((open ? 0.45 : 0.09) * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float n = noise.white();
    const float s = 0.6f * high.process(n) + 0.5f * band.process(n);
    out.add(frame + i, s * std::exp(-t * decay) * std::min(1.0f, t * 4000.0f) * velocity * 0.3f, pan);
  }
}

void playShaker(SoundBuffer& out, std::int64_t frame, float velocity, float pan) {
  const int rate = out.sampleRate();
  Noise noise(seedOf(frame, 19));
  SvFilter band(rate, FilterMode::BandPass, 6500, 1.5f);
  // The swell is bent to start slowly: halfway through its 25 ms the level is only about 0.12. The
  // last point matches the loop length below, so the sound ends at zero; change both together.
  const Envelope env({{0, 0, 0}, {0.025, 1, -2}, {0.12, 0, 3}});
  const auto frames = static_cast<std::int64_t>(0.12 * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    out.add(frame + i, band.process(noise.white()) * env.at(t) * velocity * 0.3f, pan);
  }
}

void playTom(SoundBuffer& out, std::int64_t frame, float hz, float velocity, float pan) {
  const int rate = out.sampleRate();
  Oscillator body(Waveform::Sine, rate);
  const auto frames = static_cast<std::int64_t>(0.5 * rate);
  for (std::int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The pitch starts half as high again and drops to the given one: a 100 Hz tom begins at 150
    // Hz and is near 104 Hz after 0.1 s.
    const float f = hz * (1.0f + 0.5f * std::exp(-t * 25.0f));
    out.add(frame + i, body.next(f) * std::exp(-t * 7.0f) * std::min(1.0f, t * 2000.0f) * velocity * 0.6f,
            pan);
  }
}

}  // namespace engine
