// Recipes of the sounds of the board: sliding, splashing, levers and pickups.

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

SoundBuffer makeHeroSlide(int rate) {
  SoundBuffer out(rate, 2, 0.6);
  // Air rushing past: a band of noise that swells, rises and falls, moving left to right.
  NoiseBand rush;
  rush.seconds = 0.55;
  rush.color = NoiseColor::Pink;
  rush.cutoff = Envelope({{0, 450, 0}, {0.18, 1900, -1}, {0.55, 700, 1.5f}});
  rush.q = 1.6f;
  rush.amplitude = Envelope({{0, 0, 0}, {0.14, 1, -1.5f}, {0.55, 0, 2.5f}});
  rush.pan = Envelope({{0, -0.6f, 0}, {0.55, 0.6f, 0}});
  rush.panned = true;
  rush.gain = 0.9f;
  rush.seed = 61;
  addNoise(out, rush);
  // A second, brighter band a little behind gives the whoosh its edge.
  NoiseBand edge = rush;
  edge.start = 0.03;
  edge.seconds = 0.45;
  edge.color = NoiseColor::White;
  edge.cutoff = Envelope({{0, 1500, 0}, {0.16, 4200, -1}, {0.45, 1800, 1.5f}});
  edge.q = 2.5f;
  edge.gain = 0.25f;
  edge.seed = 62;
  addNoise(out, edge);
  // Friction under the feet: a low rumble.
  NoiseBand rumble;
  rumble.seconds = 0.5;
  rumble.color = NoiseColor::Brown;
  rumble.mode = FilterMode::LowPass;
  rumble.cutoff = Envelope({{0, 260, 0}});
  rumble.amplitude = Envelope({{0, 0, 0}, {0.06, 1, 0}, {0.5, 0, 2}});
  rumble.gain = 0.08f;
  rumble.seed = 63;
  addNoise(out, rumble);
  out.fadeIn(0.0005);
  out.fadeOut(0.05);
  out.normalize(0.6f, 0.22f);
  return out;
}

SoundBuffer makeWaterSplash(int rate) {
  SoundBuffer out(rate, 2, 1.3);
  // The impact: a wide burst of noise, dark quickly.
  NoiseBand hit;
  hit.seconds = 0.5;
  hit.mode = FilterMode::LowPass;
  hit.cutoff = Envelope({{0, 6000, 0}, {0.35, 900, 2}});
  hit.q = 0.8f;
  hit.amplitude = Envelope({{0, 0, 0}, {0.004, 1, 0}, {0.5, 0, 4}});
  hit.gain = 0.9f;
  hit.seed = 71;
  addNoise(out, hit);
  addThud(out, 0.0, 110.0f, 55.0f, 0.08, 0.5f, 0.0f, 72);
  // Spray falling back: a hiss that lingers.
  NoiseBand spray;
  spray.start = 0.05;
  spray.seconds = 0.8;
  spray.mode = FilterMode::BandPass;
  spray.cutoff = Envelope({{0, 3500, 0}, {0.8, 2200, 0}});
  spray.q = 0.9f;
  spray.amplitude = Envelope({{0, 0, 0}, {0.08, 1, 0}, {0.8, 0, 3}});
  spray.gain = 0.3f;
  spray.seed = 73;
  addNoise(out, spray);
  // Bubbles and droplets: short sine chirps rising in pitch, thinning out over time.
  Noise rnd(74);
  double t = 0.04;
  for (int i = 0; i < 26; ++i) {
    const float f0 = rnd.range(500.0f, 1400.0f) * (1.0f - 0.015f * i);
    const double len = rnd.range(0.025f, 0.06f);
    addTone(out, {t, len, Waveform::Sine, Envelope({{0, f0, 0}, {len, f0 * rnd.range(1.6f, 2.4f), -1}}),
                  Envelope({{0, 0, 0}, {0.003, 1, 0}, {len, 0, 3}}), 0.35f * (1.0f - i / 32.0f),
                  rnd.range(-0.7f, 0.7f)});
    t += rnd.range(0.012f, 0.05f) * (1.0 + i * 0.06);
  }
  Reverb(rate, {0.7f, 0.7f, 0.5f, 0.008f}).apply(out, 0.15f);
  out.fadeIn(0.0005);
  out.fadeOut(0.2);
  out.normalize(0.75f, 0.26f);
  return out;
}

SoundBuffer makeLeverSwitch(int rate) {
  SoundBuffer out(rate, 1, 0.7);
  // The ratchet: three small, quickening metal clicks.
  const double clicks[] = {0.0, 0.035, 0.062};
  for (int i = 0; i < 3; ++i)
    addClick(out, clicks[i], 3400.0f + 300.0f * i, 7.0f, 0.006, 0.35f, 0.0f, 80 + i);
  // The lever landing: a heavy thud, a hard knock, and the arm ringing.
  addThud(out, 0.09, 160.0f, 65.0f, 0.07, 0.9f, 0.0f, 84);
  addClick(out, 0.09, 1100.0f, 4.0f, 0.015, 0.5f, 0.0f, 85);
  addModes(out, 0.09, 0.55, metalModes(620.0f, 0.35f, 0.6f), 0.18f, 0.0f, 0.0005, 0.1);
  out.fadeIn(0.0005);
  out.fadeOut(0.05);
  out.normalize(0.7f, 0.28f);
  return out;
}

SoundBuffer makeWeaponPickup(int rate) {
  SoundBuffer out(rate, 2, 1.2);
  // "Sh": noise rising through a high-pass, as if the blade were drawn.
  NoiseBand draw;
  draw.seconds = 0.13;
  draw.mode = FilterMode::HighPass;
  draw.cutoff = Envelope({{0, 2000, 0}, {0.13, 6500, -1}});
  draw.q = 1.2f;
  draw.amplitude = Envelope({{0, 0, 0}, {0.09, 1, -1}, {0.13, 0, 1}});
  draw.gain = 0.35f;
  draw.seed = 91;
  addNoise(out, draw);
  // "Ing": the blade ringing, bright and long.
  addModes(out, 0.1, 0.9, metalModes(1320.0f, 0.7f, 1.0f), 0.35f, 0.1f, 0.0005, 0.2);
  // And a rising two-note chime for the reward (G5 then D6).
  addModes(out, 0.12, 0.7, chimeModes(783.99f, 0.55f), 0.35f, -0.3f, 0.0008);
  addModes(out, 0.22, 0.8, chimeModes(1174.7f, 0.6f), 0.35f, 0.3f, 0.0008);
  Reverb(rate, {0.9f, 1.1f, 0.3f, 0.01f}).apply(out, 0.22f);
  out.fadeIn(0.0005);
  out.fadeOut(0.2);
  out.normalize(0.7f, 0.24f);
  return out;
}

}  // namespace sounds
