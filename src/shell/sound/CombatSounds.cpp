// Recipes of the hero's fighting sounds.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/Instruments.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/SynthKit.h"
#include "engine/audio/synth/SynthMath.h"
#include "shell/sound/SoundRecipes.h"

namespace sounds {

// The recipes are written in the synthesiser's own terms.
using namespace engine;

SoundBuffer makeSwordSwing(int rate) {
  SoundBuffer out(rate, 2, 0.4);
  // A blade cuts the air faster than a body slides: a narrow band sweeping up hard, then away.
  NoiseBand cut;
  cut.seconds = 0.32;
  cut.cutoff = Envelope({{0, 700, 0}, {0.09, 3600, -1}, {0.32, 1200, 1.5f}});
  cut.q = 2.8f;
  cut.amplitude = Envelope({{0, 0, 0}, {0.07, 1, -2}, {0.32, 0, 3}});
  cut.pan = Envelope({{0, 0.5f, 0}, {0.32, -0.5f, 0}});
  cut.panned = true;
  cut.gain = 1.0f;
  cut.seed = 101;
  addNoise(out, cut);
  NoiseBand body = cut;
  body.color = NoiseColor::Pink;
  body.cutoff = Envelope({{0, 400, 0}, {0.1, 1300, -1}, {0.3, 500, 1}});
  body.q = 1.2f;
  body.gain = 0.5f;
  body.seed = 102;
  addNoise(out, body);
  out.fadeIn(0.0005);
  out.fadeOut(0.04);
  out.normalize(0.7f, 0.26f);
  return out;
}

SoundBuffer makeSwordHit(int rate) {
  SoundBuffer out(rate, 2, 0.6);
  addThud(out, 0.0, 150.0f, 70.0f, 0.06, 0.8f, 0.0f, 111);
  NoiseBand crack;
  crack.seconds = 0.06;
  crack.mode = FilterMode::HighPass;
  crack.cutoff = Envelope({{0, 1800, 0}});
  crack.amplitude = Envelope({{0, 0, 0}, {0.001, 1, 0}, {0.06, 0, 5}});
  crack.gain = 0.6f;
  crack.seed = 112;
  addNoise(out, crack);
  // Metal on metal: two clashing sets of modes, slightly apart in pitch and side.
  addModes(out, 0.0, 0.5, metalModes(540.0f, 0.25f, 1.2f), 0.3f, -0.2f);
  addModes(out, 0.002, 0.45, metalModes(733.0f, 0.2f, 1.0f), 0.22f, 0.25f);
  Reverb(rate, {0.7f, 0.6f, 0.4f, 0.006f}).apply(out, 0.15f);
  out.fadeIn(0.0005);
  out.fadeOut(0.06);
  out.normalize(0.8f, 0.3f);
  return out;
}

SoundBuffer makeBowShot(int rate) {
  SoundBuffer out(rate, 2, 0.5);
  // The string: a bright, quickly damped twang (harmonics of a taut string, the high ones dying first).
  std::vector<ModalBank::Mode> string;
  for (int n = 1; n <= 9; ++n)
    string.push_back(
        {196.0f * n * (1.0f + 0.002f * n), 0.6f / static_cast<float>(n), 0.22f / (1.0f + 0.35f * n)});
  addModes(out, 0.0, 0.3, string, 0.8f, -0.1f, 0.0008, 0.08);
  // The limb snapping forward: a knock and a short low thump.
  addClick(out, 0.0, 1300.0f, 4.0f, 0.006, 0.5f, 0.0f, 121);
  addThud(out, 0.0, 160.0f, 110.0f, 0.03, 0.35f, 0.0f, 123);
  // The arrow leaving: a short, rising-then-falling whoosh that moves away to one side.
  NoiseBand fly;
  fly.start = 0.02;
  fly.seconds = 0.3;
  fly.cutoff = Envelope({{0, 2000, 0}, {0.07, 4800, -1}, {0.3, 1400, 1}});
  fly.q = 2.2f;
  fly.amplitude = Envelope({{0, 0, 0}, {0.04, 1, 0}, {0.3, 0, 3}});
  fly.pan = Envelope({{0, 0.0f, 0}, {0.3, 0.6f, 0}});
  fly.panned = true;
  fly.gain = 0.8f;
  fly.seed = 122;
  addNoise(out, fly);
  out.fadeIn(0.0005);
  out.fadeOut(0.05);
  out.normalize(0.7f, 0.26f);
  return out;
}

SoundBuffer makeArrowHit(int rate) {
  SoundBuffer out(rate, 1, 0.45);
  addThud(out, 0.0, 220.0f, 110.0f, 0.04, 0.9f, 0.0f, 131);
  // Wood taking the point.
  NoiseBand wood;
  wood.seconds = 0.08;
  wood.cutoff = Envelope({{0, 520, 0}});
  wood.q = 4.0f;
  wood.amplitude = Envelope({{0, 0, 0}, {0.001, 1, 0}, {0.08, 0, 4}});
  wood.gain = 0.8f;
  wood.seed = 132;
  addNoise(out, wood);
  // The shaft quivering: a low buzz whose level flutters quickly.
  {
    Oscillator buzz(Waveform::Triangle, rate), flutter(Waveform::Sine, rate);
    const std::int64_t first = out.frameAt(0.01);
    const auto frames = static_cast<std::int64_t>(0.35 * rate);
    for (std::int64_t i = 0; i < frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate);
      const float fade =
          std::min(1.0f, static_cast<float>(frames - i) / (0.25f * static_cast<float>(frames)));
      const float level = std::exp(-t * 9.0f) * (0.5f + 0.5f * flutter.next(38.0f)) * fade;
      out.add(first + i, buzz.next(185.0f) * level * 0.25f);
    }
  }
  out.fadeIn(0.0005);
  out.fadeOut(0.04);
  out.normalize(0.75f, 0.3f);
  return out;
}

SoundBuffer makeMagicShot(int rate) {
  SoundBuffer out(rate, 2, 0.9);
  // A glassy zap rising two octaves, with glittering partials and a sparkling tail.
  addTone(out, {0.0, 0.35, Waveform::Sine, Envelope({{0, 420, 0}, {0.3, 1680, -2}}),
                Envelope({{0, 0, 0}, {0.01, 1, 0}, {0.35, 0, 2}}), 0.5f, -0.1f});
  addTone(out, {0.0, 0.3, Waveform::Square, Envelope({{0, 630, 0}, {0.3, 2520, -2}}),
                Envelope({{0, 0, 0}, {0.01, 1, 0}, {0.3, 0, 3}}), 0.15f, 0.1f, 3500.0f});
  Noise rnd(141);
  for (int i = 0; i < 7; ++i) {
    const float hz = rnd.range(2500.0f, 5200.0f);
    addModes(out, 0.05 + 0.06 * i, 0.3, {{hz, 0.5f, 0.15f}, {hz * 2.3f, 0.2f, 0.08f}}, 0.18f,
             rnd.range(-0.8f, 0.8f));
  }
  Reverb(rate, {0.9f, 0.9f, 0.3f, 0.01f}).apply(out, 0.25f);
  out.fadeIn(0.0005);
  out.fadeOut(0.15);
  out.normalize(0.65f, 0.24f);
  return out;
}

SoundBuffer makeHeroDeath(int rate) {
  SoundBuffer out(rate, 2, 1.6);
  // A sad falling whistle of a tone, the body hitting the ground, and dust settling.
  addTone(out, {0.0, 0.7, Waveform::Triangle, Envelope({{0, 660, 0}, {0.65, 150, 1.5f}}),
                Envelope({{0, 0, 0}, {0.02, 1, 0}, {0.5, 0.7f, 0}, {0.7, 0, 2}}), 0.45f, 0.0f, 2500.0f});
  addTone(out, {0.0, 0.7, Waveform::Sine, Envelope({{0, 990, 0}, {0.65, 225, 1.5f}}),
                Envelope({{0, 0, 0}, {0.02, 1, 0}, {0.7, 0, 2}}), 0.2f, 0.2f});
  addThud(out, 0.55, 120.0f, 50.0f, 0.1, 1.0f, 0.0f, 151);
  addThud(out, 0.74, 100.0f, 50.0f, 0.06, 0.45f, 0.1f, 152);
  NoiseBand dust;
  dust.start = 0.56;
  dust.seconds = 0.8;
  dust.color = NoiseColor::Pink;
  dust.cutoff = Envelope({{0, 1200, 0}, {0.8, 500, 0}});
  dust.q = 0.8f;
  dust.amplitude = Envelope({{0, 0, 0}, {0.02, 1, 0}, {0.8, 0, 3}});
  dust.gain = 0.25f;
  dust.seed = 153;
  addNoise(out, dust);
  Reverb(rate, {0.8f, 0.9f, 0.45f, 0.01f}).apply(out, 0.18f);
  out.fadeIn(0.0005);
  out.fadeOut(0.2);
  out.normalize(0.8f, 0.3f);
  return out;
}

}  // namespace sounds
