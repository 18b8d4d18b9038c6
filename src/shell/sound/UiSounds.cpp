// Recipes of the interface and reward sounds.

#include <cmath>

#include "engine/audio/synth/Instruments.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/SynthKit.h"
#include "engine/audio/synth/SynthMath.h"
#include "shell/sound/SoundRecipes.h"

namespace sounds {

// The recipes are written in the synthesiser's own terms.
using namespace engine;

// Mono, unlike the other sounds here. Levelling comes last, after the fades, so that it acts on
// the finished sound.
SoundBuffer makeButtonClick(int rate) {
  SoundBuffer out(rate, 1, 0.09);
  // A short sine blip that drops a fifth, a wooden body under it, and a tiny bright tick on top.
  addTone(out, {0.0, 0.06, Waveform::Sine, Envelope({{0, 1900, 0}, {0.012, 1250, 3}}),
                Envelope({{0, 0, 0}, {0.0015, 1, 0}, {0.06, 0, 5}}), 0.8f});
  addTone(out, {0.0, 0.05, Waveform::Triangle, Envelope({{0, 620, 0}, {0.03, 540, 2}}),
                Envelope({{0, 0, 0}, {0.001, 1, 0}, {0.05, 0, 6}}), 0.35f});
  addClick(out, 0.0, 4200.0f, 3.0f, 0.0025, 0.3f, 0.0f, 11);
  out.fadeIn(0.0005);
  out.fadeOut(0.01);
  out.normalize(0.5f);
  return out;
}

// The layers end by 0.3 seconds, and the rest of the buffer leaves room for the reverb tail.
SoundBuffer makeUiOpen(int rate) {
  SoundBuffer out(rate, 2, 0.5);
  // A rounded bubble rising an octave, doubled a fifth above, over an airy swish that opens up.
  addTone(out, {0.0, 0.28, Waveform::Sine, Envelope({{0, 380, 0}, {0.16, 820, -1.5f}}),
                Envelope({{0, 0, 0}, {0.012, 1, 0}, {0.28, 0, 3}}), 0.7f, -0.1f});
  // Both ends of the glide are 1.5 times those of the first tone, 570 to 380 and 1230 to 820,
  // which keeps the fifth throughout. Envelope times count from the tone's own start.
  addTone(out, {0.03, 0.25, Waveform::Triangle, Envelope({{0, 570, 0}, {0.14, 1230, -1.5f}}),
                Envelope({{0, 0, 0}, {0.015, 1, 0}, {0.25, 0, 3}}), 0.25f, 0.15f, 3000.0f});
  NoiseBand air;
  air.seconds = 0.3;
  air.color = NoiseColor::Pink;
  air.cutoff = Envelope({{0, 700, 0}, {0.22, 4200, -1.0f}});
  air.q = 1.4f;
  air.amplitude = Envelope({{0, 0, 0}, {0.12, 1, -1.0f}, {0.3, 0, 2.0f}});
  air.pan = Envelope({{0, -0.4f, 0}, {0.3, 0.4f, 0}});
  air.panned = true;
  air.gain = 0.25f;
  air.seed = 21;
  addNoise(out, air);
  // Reverb follows the last layer so that it covers them all, and precedes the fade so that its
  // tail doesn't stop abruptly at the end of the buffer.
  Reverb(rate, {0.6f, 0.5f, 0.4f, 0.008f}).apply(out, 0.2f);
  out.fadeIn(0.0005);
  out.fadeOut(0.05);
  out.normalize(0.55f, 0.2f);
  return out;
}

// Mirrors makeUiOpen: the tones fall instead of rising, the swish darkens, and it travels from
// right to left. The second tone again stays a fifth above the first.
SoundBuffer makeUiClose(int rate) {
  SoundBuffer out(rate, 2, 0.45);
  addTone(out, {0.0, 0.26, Waveform::Sine, Envelope({{0, 860, 0}, {0.17, 360, 1.5f}}),
                Envelope({{0, 0, 0}, {0.01, 1, 0}, {0.26, 0, 3}}), 0.7f, 0.1f});
  addTone(out, {0.0, 0.22, Waveform::Triangle, Envelope({{0, 1290, 0}, {0.15, 540, 1.5f}}),
                Envelope({{0, 0, 0}, {0.01, 1, 0}, {0.22, 0, 3}}), 0.22f, -0.15f, 3000.0f});
  NoiseBand air;
  air.seconds = 0.26;
  air.color = NoiseColor::Pink;
  air.cutoff = Envelope({{0, 4000, 0}, {0.24, 700, 1.0f}});
  air.q = 1.4f;
  air.amplitude = Envelope({{0, 0, 0}, {0.04, 1, 0}, {0.26, 0, 2.0f}});
  air.pan = Envelope({{0, 0.4f, 0}, {0.26, -0.4f, 0}});
  air.panned = true;
  air.gain = 0.25f;
  air.seed = 22;
  addNoise(out, air);
  Reverb(rate, {0.6f, 0.5f, 0.4f, 0.008f}).apply(out, 0.2f);
  out.fadeIn(0.0005);
  out.fadeOut(0.05);
  out.normalize(0.55f, 0.2f);
  return out;
}

SoundBuffer makeLevelWin(int rate) {
  SoundBuffer out(rate, 2, 2.8);
  // C major: a quick run up the arpeggio on plucked bells, landing on a held chord.
  const float run[] = {523.25f, 659.26f, 783.99f, 1046.5f};
  // Notes start 0.1 seconds apart and step from left to right, with pans of -0.3, -0.1, 0.1 and
  // 0.3.
  for (int i = 0; i < 4; ++i) {
    NoteEvent n{out.frameAt(0.1 * i), 0.14, run[i], 72 + i, 0.9f, -0.3f + 0.2f * i};
    playBell(out, n);
    // Sounds an octave below the bell and reuses its frame and pan, so the two start together in
    // one place.
    playPluck(out, {n.frame, 0.12, run[i] * 0.5f, 60 + i, 0.5f, n.pan}, 1.2f);
  }
  const float chord[] = {523.25f, 659.26f, 783.99f, 1046.5f, 1318.5f};
  for (int i = 0; i < 5; ++i) {
    // The chord lands 0.12 seconds after the last note of the run. Bells spread from left to right
    // as they rise, while the flutes, an octave lower, spread the other way.
    playBell(out, {out.frameAt(0.42), 1.1, chord[i], 72, 0.7f, -0.4f + 0.2f * i});
    playFlute(out, {out.frameAt(0.42), 1.4, chord[i] * 0.5f, 60, 0.35f, 0.3f - 0.15f * i});
  }
  playSoftBass(out, {out.frameAt(0.42), 1.4, 130.81f, 48, 0.8f, 0.0f});
  // Sparkles: tiny high chimes scattered over the held chord.
  Noise rnd(99);
  const float sparkle[] = {2093.0f, 2349.3f, 2637.0f, 3136.0f, 3520.0f};
  for (int i = 0; i < 9; ++i) {
    // Drawing the time in its own statement fixes which random number goes to time and which to
    // pan, as C++ leaves the order of arguments open.
    const double t = 0.5 + 0.11 * i + 0.04 * rnd.uniform();
    // Nine chimes cycle through five pitches while their gain falls from 0.12 to 0.04.
    addModes(out, t, 0.35, chimeModes(sparkle[i % 5], 0.25f), 0.12f * (1.0f - i / 12.0f),
             rnd.range(-0.8f, 0.8f));
  }
  Reverb(rate, {1.2f, 1.6f, 0.35f, 0.015f}).apply(out, 0.3f);
  out.fadeIn(0.0005);
  // The fade covers the last second, from 1.8, about when the held flutes end at 1.82.
  out.fadeOut(1.0);
  out.normalize(0.8f, 0.26f);
  return out;
}

SoundBuffer makeLevelLose(int rate) {
  SoundBuffer out(rate, 2, 2.2);
  // A muted-brass phrase sinking by semitones, each note opening and closing like a "wah".
  const float notes[] = {392.0f, 369.99f, 349.23f, 329.63f};
  const double starts[] = {0.0, 0.32, 0.64, 0.98};
  // Each of the first three notes ends 0.04 seconds before the next starts, and the last ends at
  // 1.98, inside the buffer.
  const double lengths[] = {0.28, 0.28, 0.3, 1.0};
  for (int i = 0; i < 4; ++i) {
    const int r = out.sampleRate();
    // Oscillators and filter are made anew for each note, so no phase or ringing carries over from
    // the one before.
    Oscillator saw(Waveform::Saw, r), pulse(Waveform::Pulse, r), vib(Waveform::Sine, r);
    pulse.setPulseWidth(0.35f);
    SvFilter wah(r, FilterMode::LowPass, 500, 2.2f);
    const double len = lengths[i];
    const Envelope amp({{0, 0, 0}, {0.03, 1, 0}, {len * 0.7, 0.8f, 0}, {len, 0, 2}});
    // Point times must stay in order, so the short notes need to last longer than 0.09 seconds and
    // the final one longer than 0.5.
    const Envelope cutoff = i < 3 ? Envelope({{0, 350, 0}, {0.09, 1600, -1}, {len, 450, 1.5f}})
                                  : Envelope({{0, 350, 0}, {0.12, 1500, -1}, {0.5, 900, 0}, {len, 250, 1}});
    const std::int64_t first = out.frameAt(starts[i]);
    const auto frames = static_cast<std::int64_t>(len * r);
    for (std::int64_t k = 0; k < frames; ++k) {
      const double t = static_cast<double>(k) / r;
      // The last note droops and wobbles as it dies.
      const float droop = i == 3 ? 1.0f - 0.05f * smoothStep(0.3f, 1.0f, static_cast<float>(t)) : 1.0f;
      // The vibrato grows in between 0.15 and 0.4 seconds and reaches 1.2 percent, about 4 Hz
      // either way on the last note.
      const float wobble =
          i == 3 ? 1.0f + 0.012f * smoothStep(0.15f, 0.4f, static_cast<float>(t)) * vib.next(5.0f) : 1.0f;
      const float f = notes[i] * droop * wobble;
      // The cutoff moves on every eighth frame, which spares work. Frame 0 is included, so the
      // starting 500 is replaced before the first sample.
      if ((k & 7) == 0) wah.setCutoff(cutoff.at(t));
      // The pulse runs an octave below the saw, and the two weights add up to 1.
      const float s = wah.process(0.6f * saw.next(f) + 0.4f * pulse.next(f * 0.5f)) * amp.at(t);
      out.add(first + k, s, 0.0f);
    }
  }
  // Enters with the last note, two octaves below it.
  playSoftBass(out, {out.frameAt(0.98), 0.9, 82.41f, 40, 0.6f, 0.0f});
  Reverb(rate, {1.0f, 1.3f, 0.5f, 0.015f}).apply(out, 0.22f);
  out.fadeIn(0.0005);
  out.fadeOut(0.3);
  out.normalize(0.75f, 0.24f);
  return out;
}

SoundBuffer makeCoinFlight(int rate) {
  SoundBuffer out(rate, 2, 1.5);
  // Coins arrive ever faster and ever higher, alternating sides, over a soft swish.
  NoiseBand swish;
  swish.seconds = 1.0;
  swish.color = NoiseColor::Pink;
  swish.cutoff = Envelope({{0, 1200, 0}, {0.9, 5200, -1}});
  swish.q = 1.2f;
  swish.amplitude = Envelope({{0, 0, 0}, {0.3, 1, -1}, {1.0, 0, 1}});
  swish.gain = 0.12f;
  swish.seed = 31;
  addNoise(out, swish);
  const float scale[] = {1568.0f, 1760.0f, 2093.0f, 2349.3f, 2637.0f, 3136.0f, 3520.0f, 4186.0f};
  double t = 0.05;
  // Ten coins share eight pitches, so the last three ring at the top one. The pan narrows from
  // 0.45 on the first coin to about 0.25 on the last.
  for (int i = 0; i < 10; ++i) {
    const float hz = scale[std::min(i, 7)];
    // A coin: two bright, slightly inharmonic rings with a tiny click.
    addModes(out, t, 0.3, {{hz, 0.5f, 0.22f}, {hz * 1.5f, 0.25f, 0.15f}, {hz * 2.42f, 0.12f, 0.08f}}, 0.5f,
             (i % 2 ? 0.45f : -0.45f) * (1.0f - 0.05f * i));
    addClick(out, t, 6000.0f, 4.0f, 0.002, 0.12f, 0.0f, 40 + i);
    // Gaps shrink by 14 percent each time: 0.11, 0.095, 0.081 and so on. The last coin starts near
    // 0.63 seconds, while the swish is still fading.
    t += 0.11 * std::pow(0.86, i);
  }
  Reverb(rate, {0.8f, 0.9f, 0.3f, 0.01f}).apply(out, 0.18f);
  out.fadeIn(0.0005);
  out.fadeOut(0.2);
  out.normalize(0.6f, 0.2f);
  return out;
}

SoundBuffer makeChestOpen(int rate) {
  SoundBuffer out(rate, 2, 2.4);
  // A wooden creak: stick-slip pulses at a wandering rate through the resonances of a lid.
  {
    // The block keeps the creak's generator apart from the one for the chimes, so changing the
    // creak leaves their panning alone.
    Noise rnd(51);
    SvFilter body1(rate, FilterMode::BandPass, 720, 9), body2(rate, FilterMode::BandPass, 1540, 12);
    double phase = 0;
    const auto frames = static_cast<std::int64_t>(0.42 * rate);
    for (std::int64_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / rate;
      // Starts at 38 pulses a second, climbs to about 70 near 0.17 seconds, and sinks to about 26
      // by the end.
      const double rateHz = 38.0 + 30.0 * std::sin(t * 9.0) + 14.0 * t;
      // Phase counts fractions of a cycle: at 40 Hz and 48000 frames a second, a pulse falls every
      // 1200 frames.
      phase += rateHz / rate;
      float pulse = 0;
      if (phase >= 1.0) {
        // Subtracting 1 instead of resetting to zero keeps the remainder, so the pulse timing
        // doesn't drift.
        phase -= 1.0;
        pulse = 1.0f + 0.4f * rnd.white();
      }
      // Reaches zero at 0.42 seconds, just as the loop ends, so the creak doesn't break off with a
      // click.
      const float env = smoothStep(0.0f, 0.05f, static_cast<float>(t)) *
                        (1.0f - smoothStep(0.3f, 0.42f, static_cast<float>(t)));
      // The filters run on silent frames too, because their ringing between pulses is what gives
      // the wood its tone.
      out.add(i, (body1.process(pulse) + 0.6f * body2.process(pulse)) * env * 0.6f, -0.2f);
    }
  }
  // Lands just before the creak has died away, joining the two.
  addThud(out, 0.4, 140.0f, 70.0f, 0.07, 0.8f, 0.0f, 52);
  addClick(out, 0.4, 900.0f, 5.0f, 0.02, 0.35f, 0.0f, 53);
  // The magic inside: a rising shimmer and a cascade of chimes.
  NoiseBand shimmer;
  shimmer.start = 0.45;
  shimmer.seconds = 1.4;
  shimmer.mode = FilterMode::HighPass;
  shimmer.cutoff = Envelope({{0, 3000, 0}, {1.0, 7000, -1}});
  shimmer.q = 0.8f;
  shimmer.amplitude = Envelope({{0, 0, 0}, {0.25, 1, -1}, {1.4, 0, 2}});
  shimmer.gain = 0.08f;
  shimmer.seed = 54;
  addNoise(out, shimmer);
  const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f, 1568.0f, 2093.0f, 2637.0f, 3136.0f};
  Noise rnd(55);
  for (int i = 0; i < 8; ++i) {
    // Chimes start every 0.07 seconds, from 0.48 to 0.97, over the swelling shimmer.
    playBell(out, {out.frameAt(0.48 + 0.07 * i), 0.25, notes[i], 84, 0.55f, rnd.range(-0.7f, 0.7f)});
  }
  Reverb(rate, {1.1f, 1.5f, 0.35f, 0.012f}).apply(out, 0.28f);
  out.fadeIn(0.0005);
  out.fadeOut(0.3);
  out.normalize(0.75f, 0.24f);
  return out;
}

SoundBuffer makeStarChime(int rate) {
  SoundBuffer out(rate, 2, 1.1);
  const float notes[] = {1318.5f, 1661.2f, 1975.5f};  // E6, G#6, B6
  // The last chime starts at 0.14 and lasts 0.8 seconds, which fits the buffer.
  for (int i = 0; i < 3; ++i)
    addModes(out, 0.07 * i, 0.8, chimeModes(notes[i], 0.6f), 0.5f, -0.3f + 0.3f * i, 0.0008);
  Reverb(rate, {0.9f, 1.1f, 0.3f, 0.01f}).apply(out, 0.25f);
  out.fadeIn(0.0005);
  out.fadeOut(0.15);
  out.normalize(0.6f, 0.2f);
  return out;
}

}  // namespace sounds
