// Recipes of the monster cries. Each kind has its own throat: the ghost a pure, chorused wail; the
// mummy a dusty rasp; the orc a driven roar; the skeleton rattling bones and hiss; the werewolf a
// rough growl and a howl.

#include <cmath>

#include "engine/audio/synth/CreatureVoice.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/SynthKit.h"
#include "engine/audio/synth/SynthMath.h"
#include "shell/sound/SoundRecipes.h"

namespace sounds {

// The recipes are written in the synthesiser's own terms.
using namespace engine;

namespace {

// Loudness of the cries, and the space they are heard in.
SoundBuffer finish(SoundBuffer out, int rate, float wet, float decay = 0.8f, float drive = 0.0f) {
  // Bones are all clicks: squeezing their peaks lets them sound as loud as the voices.
  if (drive > 0) out.saturate(drive);
  // The order matters: the reverb tail is added before the end fade, so the fade covers it too,
  // and the level is set last, on the sound as it will be heard.
  Reverb(rate, {0.8f, decay, 0.45f, 0.01f}).apply(out, wet);
  out.fadeIn(0.0005);
  out.fadeOut(0.06);
  out.normalize(0.8f, 0.3f);
  return out;
}

// Envelope points are time, value and curve. The level reaches 1 at `attack`, sinks to 0.85 at 70%
// of the length and ends at 0: for 0.46 s the middle point falls at 0.322 s. `attack` must stay
// below that point to keep the times in order.
Envelope swell(double seconds, double attack = 0.05, float curve = 2.0f) {
  return Envelope({{0, 0, 0}, {attack, 1, -1}, {seconds * 0.7, 0.85f, 0}, {seconds, 0, curve}});
}

// Like the other throats below, this sets only the timbre; each cry adds its own pitch, amplitude,
// vowel movement and seed. Three slightly detuned voices make the chorus, and no drive or
// roughness is set.
CryShape ghost(double seconds) {
  CryShape c;
  c.seconds = seconds;
  c.vowelFrom = 'u';
  c.vowelTo = 'o';
  c.formantScale = 1.1f;
  c.pureness = 0.85f;
  c.breath = 0.12f;
  c.jitter = 0.004f;
  c.vibratoHz = 5.5f;
  c.vibratoDepth = 0.025f;
  c.voices = 3;
  c.detune = 0.014f;
  return c;
}

// Heavy breath over a rough, slow flutter makes the rasp; the drive is the mildest of the throats
// that set one.
CryShape mummy(double seconds) {
  CryShape c;
  c.seconds = seconds;
  c.vowelFrom = 'a';
  c.vowelTo = 'u';
  c.formantScale = 0.8f;
  c.breath = 0.45f;
  c.jitter = 0.04f;
  c.roughness = 0.35f;
  c.roughHz = 24.0f;
  c.subharmonic = 0.3f;
  c.drive = 1.6f;
  return c;
}

// The strongest drive of the throats, which gives the roar its edge.
CryShape orc(double seconds) {
  CryShape c;
  c.seconds = seconds;
  c.vowelFrom = 'a';
  c.vowelTo = 'o';
  c.formantScale = 0.78f;
  c.breath = 0.15f;
  c.jitter = 0.02f;
  c.roughness = 0.5f;
  c.roughHz = 32.0f;
  c.subharmonic = 0.4f;
  c.drive = 3.0f;
  return c;
}

// The lowest formant scale with the highest roughness and subharmonic of the throats. The yelp,
// the whimper and the howl override much of this, so a change here is heard mainly in the growls.
CryShape wolf(double seconds) {
  CryShape c;
  c.seconds = seconds;
  c.vowelFrom = 'o';
  c.vowelTo = 'a';
  c.formantScale = 0.72f;
  c.breath = 0.3f;
  c.jitter = 0.03f;
  c.roughness = 0.6f;
  c.roughHz = 28.0f;
  c.subharmonic = 0.5f;
  c.drive = 2.5f;
  return c;
}

// Sets no vowels, so a cry that wants a vowel movement must choose both ends itself.
CryShape goblin(double seconds) {
  CryShape c;
  c.seconds = seconds;
  c.formantScale = 0.95f;
  c.breath = 0.2f;
  c.jitter = 0.02f;
  c.roughness = 0.25f;
  c.roughHz = 30.0f;
  c.drive = 1.8f;
  return c;
}

// Bones: dry, hollow knocks at scattered pitches.
void addRattle(SoundBuffer& out, double start, double seconds, int count, float accelerate, float gain,
               std::uint32_t seed) {
  Noise rnd(seed);
  double t = start;
  // The average gap before the acceleration: 0.34 s for 16 knocks gives about 0.021 s.
  const double step = seconds / count;
  // Stops at the count or at the end of the time window, whichever comes first. With `accelerate`
  // above 1 the gaps grow, so the window usually wins: 22 knocks over 0.8 s at 1.04 end after
  // about 16.
  for (int i = 0; i < count && t < start + seconds; ++i) {
    // Each knock gets its own noise seed, so they do not all share one click: seed 231 gives 7161,
    // 7162 and so on.
    addClick(out, t, rnd.range(1400.0f, 3200.0f), rnd.range(5.0f, 9.0f), rnd.range(0.004f, 0.009f),
             gain * rnd.range(0.6f, 1.0f), rnd.range(-0.5f, 0.5f),
             seed * 31u + static_cast<std::uint32_t>(i));
    // The random factor averages 1, so the trend comes from the power: at 0.97 the sixteenth gap
    // is about 0.63 of the first.
    t += step * rnd.range(0.5f, 1.5f) * std::pow(accelerate, i);
  }
}

// Nearly all breath, with a flat pitch. The vowel moves over the full length, and callers may
// replace the vowels or the amplitude afterwards.
CryShape hiss(double seconds, float pitch) {
  CryShape c;
  c.seconds = seconds;
  c.pitch = Envelope({{0, pitch, 0}});
  c.amplitude = swell(seconds, 0.04);
  c.vowelFrom = 'a';
  c.vowelTo = 'e';
  c.vowelMorph = Envelope({{0, 0, 0}, {seconds, 1, 0}});
  c.formantScale = 1.25f;
  c.breath = 0.92f;
  return c;
}

}  // namespace

// The pitch jumps from 330 to 520 and sags to 400, while the vowel opens and mostly closes again.
SoundBuffer makeGhostAttack(int rate) {
  SoundBuffer out(rate, 1, 0.5);
  CryShape c = ghost(0.46);
  c.pitch = Envelope({{0, 330, 0}, {0.18, 520, -1}, {0.46, 400, 1}});
  c.amplitude = swell(0.46, 0.07);
  c.vowelMorph = Envelope({{0, 0, 0}, {0.2, 1, 0}, {0.46, 0.2f, 0}});
  c.seed = 201;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.45f, 1.4f);
}

// The morph runs from 1 to 0, so the preset's vowels are heard in reverse, from 'o' to 'u', under
// a steep rise in pitch.
SoundBuffer makeGhostPanic(int rate) {
  SoundBuffer out(rate, 1, 0.75);
  CryShape c = ghost(0.55);
  c.pitch = Envelope({{0, 420, 0}, {0.35, 780, -1.5f}, {0.55, 740, 0}});
  c.amplitude = swell(0.55, 0.05);
  c.vowelMorph = Envelope({{0, 1, 0}, {0.4, 0, 0}});
  c.seed = 202;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.45f, 1.4f);
}

// The cry ends at 1.8 s in a buffer of 2.3 s; the remaining half second leaves room for the
// longer, wetter reverb. The vibrato is deepened from the preset's 0.025 to 0.04.
SoundBuffer makeGhostDeath(int rate) {
  SoundBuffer out(rate, 1, 2.3);
  CryShape c = ghost(1.8);
  c.pitch = Envelope({{0, 560, 0}, {0.3, 600, 0}, {1.8, 170, 1.2f}});
  c.amplitude = Envelope({{0, 0, 0}, {0.1, 1, -1}, {0.6, 0.9f, 0}, {1.8, 0, 1.5f}});
  c.vowelMorph = Envelope({{0, 1, 0}, {1.8, 0, 0}});
  c.vibratoDepth = 0.04f;
  c.seed = 203;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.6f, 1.8f);
}

// A low pitch that rises only from 82 to 96 before sinking to 70, closing from 'a' to 'u' all the
// way.
SoundBuffer makeMummyAttack(int rate) {
  SoundBuffer out(rate, 1, 0.48);
  CryShape c = mummy(0.44);
  c.pitch = Envelope({{0, 82, 0}, {0.12, 96, -1}, {0.44, 70, 1}});
  c.amplitude = swell(0.44, 0.05);
  c.vowelMorph = Envelope({{0, 0, 0}, {0.44, 1, 0}});
  c.seed = 211;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.15f);
}

// The preset's vowels are swapped so that the mouth opens instead of closing, and it is fully open
// by 0.35 s, half way through the cry.
SoundBuffer makeMummyPanic(int rate) {
  SoundBuffer out(rate, 1, 0.8);
  CryShape c = mummy(0.7);
  c.pitch = Envelope({{0, 90, 0}, {0.3, 150, -1}, {0.7, 120, 1}});
  c.amplitude = swell(0.7, 0.06);
  c.vowelFrom = 'u';
  c.vowelTo = 'a';
  c.vowelMorph = Envelope({{0, 0, 0}, {0.35, 1, 0}});
  c.seed = 212;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.15f);
}

SoundBuffer makeMummyDeath(int rate) {
  SoundBuffer out(rate, 1, 1.8);
  CryShape c = mummy(1.4);
  c.pitch = Envelope({{0, 100, 0}, {1.4, 55, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.08, 1, -1}, {0.9, 0.7f, 0}, {1.4, 0, 1.5f}});
  c.vowelMorph = Envelope({{0, 0, 0}, {1.4, 1, 0}});
  c.seed = 213;
  addCry(out, 0.0, c, 1.0f);
  // Crumbling into dust as it sinks.
  NoiseBand dust;
  // The dust's envelopes count from its own start, so its last point at 1.1 lies at 1.7 s of the
  // sound, just inside the 1.8 s buffer. It therefore outlasts the voice, which ends at 1.4 s.
  dust.start = 0.6;
  dust.seconds = 1.1;
  dust.color = NoiseColor::Pink;
  dust.cutoff = Envelope({{0, 2500, 0}, {1.1, 800, 0}});
  dust.q = 0.9f;
  dust.amplitude = Envelope({{0, 0, 0}, {0.3, 1, -1}, {1.1, 0, 2}});
  dust.gain = 0.25f;
  dust.seed = 214;
  addNoise(out, dust);
  // The body lands at 1.2 s, while the voice is still dying away.
  addThud(out, 1.2, 110.0f, 50.0f, 0.08, 0.5f, 0.0f, 215);
  return finish(std::move(out), rate, 0.15f);
}

// The vowel stays close to 'a' for the first 0.25 s and only then moves to 'o', so the roar starts
// open.
SoundBuffer makeOrcAttack(int rate) {
  SoundBuffer out(rate, 1, 0.75);
  CryShape c = orc(0.7);
  c.pitch = Envelope({{0, 105, 0}, {0.15, 140, -1}, {0.7, 108, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.04, 1, -1}, {0.45, 0.8f, 0}, {0.7, 0, 2}});
  c.vowelMorph = Envelope({{0, 0, 0}, {0.25, 0.2f, 0}, {0.7, 1, 0}});
  c.seed = 221;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.12f);
}

// The pitch climbs from 130 to 215, well above the attack, and the drive and roughness are cut
// back from the preset's 3.0 and 0.5.
SoundBuffer makeOrcPanic(int rate) {
  SoundBuffer out(rate, 1, 0.5);
  CryShape c = orc(0.42);
  c.pitch = Envelope({{0, 130, 0}, {0.3, 215, -1}, {0.42, 200, 0}});
  c.amplitude = swell(0.42, 0.03);
  c.vowelFrom = 'u';
  c.vowelTo = 'a';
  c.vowelMorph = Envelope({{0, 0, 0}, {0.25, 1, 0}});
  c.drive = 2.0f;
  c.roughness = 0.3f;
  c.seed = 222;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.12f);
}

// The thud at 0.9 s overlaps the last tenth of the voice, which ends at 1.0 s; the rest of the
// buffer holds the reverb.
SoundBuffer makeOrcDeath(int rate) {
  SoundBuffer out(rate, 1, 1.5);
  CryShape c = orc(1.0);
  c.pitch = Envelope({{0, 140, 0}, {1.0, 62, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.05, 1, -1}, {0.6, 0.7f, 0}, {1.0, 0, 1.5f}});
  c.vowelFrom = 'a';
  c.vowelTo = 'u';
  c.vowelMorph = Envelope({{0, 0, 0}, {1.0, 1, 0}});
  c.seed = 223;
  addCry(out, 0.0, c, 1.0f);
  addThud(out, 0.9, 120.0f, 48.0f, 0.1, 0.8f, 0.0f, 224);
  return finish(std::move(out), rate, 0.12f);
}

// The rattle carries the sound and the hiss lies far beneath it, at a gain of 0.14 against 1.6.
// The decay passed to finish() equals its default and is written out only to reach the drive
// argument.
SoundBuffer makeSkeletonAttack(int rate) {
  SoundBuffer out(rate, 1, 0.45);
  addRattle(out, 0.0, 0.34, 16, 0.97f, 1.6f, 231);
  addCry(out, 0.02, hiss(0.36, 180.0f), 0.14f);
  return finish(std::move(out), rate, 0.18f, 0.8f, 3.0f);
}

SoundBuffer makeSkeletonAttack2(int rate) {
  SoundBuffer out(rate, 1, 0.5);
  // The swing, then two hard clacks of bone on bone.
  NoiseBand swing;
  swing.seconds = 0.22;
  swing.cutoff = Envelope({{0, 800, 0}, {0.1, 2800, -1}, {0.22, 1000, 1}});
  swing.q = 2.2f;
  swing.amplitude = Envelope({{0, 0, 0}, {0.08, 1, -1}, {0.22, 0, 2}});
  swing.gain = 0.5f;
  swing.seed = 241;
  addNoise(out, swing);
  // The clacks fall at 0.14 s and 0.24 s, the second lower, at 1900 against 2300. Clicks use seeds
  // 242 and 243 and thuds 244 and 245, so no noise repeats.
  for (int i = 0; i < 2; ++i) {
    const double t = 0.14 + 0.1 * i;
    addClick(out, t, 2300.0f - 400.0f * i, 3.5f, 0.012, 0.9f, i ? 0.2f : -0.2f, 242 + i);
    addThud(out, t, 420.0f, 260.0f, 0.02, 0.4f, 0.0f, 244 + i);
  }
  return finish(std::move(out), rate, 0.18f, 0.8f, 3.0f);
}

// More knocks than the attack, in gaps that shrink by 4% each, so the rattle hurries towards its
// end.
SoundBuffer makeSkeletonPanic(int rate) {
  SoundBuffer out(rate, 1, 0.6);
  addRattle(out, 0.0, 0.5, 26, 0.96f, 1.6f, 251);
  CryShape h = hiss(0.45, 220.0f);
  h.vowelFrom = 'e';
  h.vowelTo = 'i';
  addCry(out, 0.05, h, 0.14f);
  return finish(std::move(out), rate, 0.18f, 0.8f, 3.0f);
}

SoundBuffer makeSkeletonDeath(int rate) {
  SoundBuffer out(rate, 1, 1.2);
  // The crack of the skull giving way, then a rattling, fading hiss.
  NoiseBand crack;
  crack.seconds = 0.08;
  crack.mode = FilterMode::HighPass;
  crack.cutoff = Envelope({{0, 1500, 0}});
  crack.amplitude = Envelope({{0, 0, 0}, {0.001, 1, 0}, {0.08, 0, 5}});
  crack.gain = 0.8f;
  crack.seed = 261;
  addNoise(out, crack);
  addClick(out, 0.0, 1800.0f, 3.0f, 0.02, 0.9f, 0.0f, 262);
  // Begins as the crack ends, and the factor above 1 makes the knocks slow down instead of
  // speeding up.
  addRattle(out, 0.08, 0.8, 22, 1.04f, 1.3f, 263);
  CryShape h = hiss(0.9, 150.0f);
  // Replaces the swell of hiss(), which would hold its level: this one peaks at 0.05 s and only
  // falls from there.
  h.amplitude = Envelope({{0, 0, 0}, {0.05, 1, 0}, {0.9, 0, 2}});
  addCry(out, 0.05, h, 0.2f);
  return finish(std::move(out), rate, 0.2f, 0.8f, 3.0f);
}

SoundBuffer makeSkeletonCollapse(int rate) {
  SoundBuffer out(rate, 1, 1.4);
  // Bones hitting the floor in a few bouncing groups, each quieter and quicker than the last.
  Noise rnd(271);
  double t = 0.0;
  float level = 1.0f;
  for (int group = 0; group < 5; ++group) {
    // The groups hold 7, 6, 5, 4 and 3 clicks, 25 in all.
    const int count = 7 - group;
    for (int i = 0; i < count; ++i) {
      // Each group has a block of ten seeds, so a group must stay at ten clicks or fewer to keep
      // them distinct. The thuds' seeds 290 and 291 fall in the gap between the second group's
      // last, 287, and the third group's first, 292.
      addClick(out, t + rnd.range(0.0f, 0.05f), rnd.range(700.0f, 2600.0f), rnd.range(4.0f, 8.0f),
               rnd.range(0.006f, 0.014f), level * rnd.range(0.5f, 1.0f), rnd.range(-0.7f, 0.7f),
               272u + static_cast<std::uint32_t>(group * 10 + i));
    }
    // Only the first two groups are heavy enough for a low thump.
    if (group < 2)
      addThud(out, t, 260.0f, 150.0f, 0.03, 0.4f * level, 0.0f, 290u + static_cast<std::uint32_t>(group));
    // Gaps shrink to 72% each time, so the groups start at 0, 0.26, 0.45, 0.58 and 0.68 s, with
    // levels of 1, 0.7, 0.49, 0.34 and 0.24.
    t += 0.26 * std::pow(0.72, group);
    level *= 0.7f;
  }
  return finish(std::move(out), rate, 0.2f, 0.8f, 3.0f);
}

// Uses the growl preset as it stands, at a pitch between 90 and 122.
SoundBuffer makeWerewolfAttack(int rate) {
  SoundBuffer out(rate, 1, 0.5);
  CryShape c = wolf(0.46);
  c.pitch = Envelope({{0, 90, 0}, {0.12, 122, -1}, {0.46, 100, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.03, 1, -1}, {0.3, 0.85f, 0}, {0.46, 0, 2}});
  c.vowelMorph = Envelope({{0, 0, 0}, {0.2, 1, 0}, {0.46, 0.6f, 0}});
  c.seed = 301;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.12f);
}

// A yelp made from the growl preset: the pitch goes up to 830, the subharmonic is switched off and
// the roughness nearly so, and a higher formant scale replaces the preset's 0.72.
SoundBuffer makeWerewolfPanic(int rate) {
  SoundBuffer out(rate, 1, 0.5);
  CryShape c = wolf(0.38);
  c.pitch = Envelope({{0, 500, 0}, {0.12, 830, -1}, {0.38, 600, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.015, 1, -1}, {0.38, 0, 2}});
  c.vowelFrom = 'a';
  c.vowelTo = 'i';
  c.vowelMorph = Envelope({{0, 0, 0}, {0.2, 1, 0}});
  c.formantScale = 0.95f;
  c.pureness = 0.3f;
  c.roughness = 0.1f;
  c.subharmonic = 0.0f;
  c.drive = 1.2f;
  c.seed = 302;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.15f);
}

// Two voices in turn: a high whimper with the growl removed from its preset, then a low growl that
// keeps it.
SoundBuffer makeWerewolfDeath(int rate) {
  SoundBuffer out(rate, 1, 1.5);
  CryShape whimper = wolf(0.42);
  whimper.pitch = Envelope({{0, 640, 0}, {0.42, 420, 1}});
  whimper.amplitude = swell(0.42, 0.02);
  whimper.vowelFrom = 'i';
  whimper.vowelTo = 'u';
  whimper.vowelMorph = Envelope({{0, 0, 0}, {0.42, 1, 0}});
  whimper.formantScale = 0.95f;
  whimper.pureness = 0.35f;
  whimper.roughness = 0.1f;
  whimper.subharmonic = 0.0f;
  whimper.drive = 1.2f;
  whimper.seed = 311;
  addCry(out, 0.0, whimper, 0.8f);
  CryShape growl = wolf(0.9);
  growl.pitch = Envelope({{0, 95, 0}, {0.9, 58, 1}});
  growl.amplitude = Envelope({{0, 0, 0}, {0.06, 1, -1}, {0.9, 0, 1.5f}});
  growl.vowelMorph = Envelope({{0, 1, 0}, {0.9, 0, 0}});
  growl.seed = 312;
  // Starts 0.04 s before the whimper ends, so there is no gap between them, and ends at 1.28 s of
  // 1.5 s.
  addCry(out, 0.38, growl, 0.9f);
  return finish(std::move(out), rate, 0.15f);
}

// The vowel opens from 'u' to 'a' by 0.7 s and closes again to the end. The growl is almost
// removed and a vibrato added, and the longest reverb decay of these cries gets 0.7 s of buffer
// after the voice.
SoundBuffer makeWerewolfHowl(int rate) {
  SoundBuffer out(rate, 1, 2.9);
  CryShape c = wolf(2.2);
  c.pitch = Envelope({{0, 280, 0}, {0.6, 560, -1.5f}, {1.6, 520, 0}, {2.2, 360, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.25, 1, -1}, {1.7, 0.85f, 0}, {2.2, 0, 1.5f}});
  c.vowelFrom = 'u';
  c.vowelTo = 'a';
  c.vowelMorph = Envelope({{0, 0, 0}, {0.7, 1, 0}, {2.2, 0, 0}});
  c.formantScale = 0.85f;
  c.pureness = 0.35f;
  c.breath = 0.12f;
  c.vibratoHz = 5.0f;
  c.vibratoDepth = 0.015f;
  c.roughness = 0.05f;
  c.subharmonic = 0.05f;
  c.drive = 1.3f;
  c.seed = 321;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.5f, 2.0f);
}

SoundBuffer makeMonsterAttack(int rate) {
  SoundBuffer out(rate, 1, 0.4);
  CryShape c = goblin(0.35);
  c.pitch = Envelope({{0, 170, 0}, {0.08, 215, -1}, {0.35, 150, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.02, 1, -1}, {0.35, 0, 2}});
  // A single point at 0 holds the vowel still, so the cry stays on its starting vowel.
  c.vowelMorph = Envelope({{0, 0, 0}});
  c.seed = 331;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.12f);
}

// The pitch rises from 190 to 310 and barely falls, so the cry ends high, unlike the attack.
SoundBuffer makeMonsterPanic(int rate) {
  SoundBuffer out(rate, 1, 0.45);
  CryShape c = goblin(0.38);
  c.pitch = Envelope({{0, 190, 0}, {0.25, 310, -1}, {0.38, 290, 0}});
  c.amplitude = swell(0.38, 0.02);
  c.vowelFrom = 'e';
  c.vowelTo = 'i';
  c.vowelMorph = Envelope({{0, 0, 0}, {0.3, 1, 0}});
  c.seed = 332;
  addCry(out, 0.0, c, 1.0f);
  return finish(std::move(out), rate, 0.12f);
}

SoundBuffer makeMonsterDeath(int rate) {
  SoundBuffer out(rate, 1, 1.1);
  CryShape c = goblin(0.85);
  c.pitch = Envelope({{0, 210, 0}, {0.85, 105, 1}});
  c.amplitude = Envelope({{0, 0, 0}, {0.03, 1, -1}, {0.5, 0.7f, 0}, {0.85, 0, 1.5f}});
  c.vowelFrom = 'a';
  c.vowelTo = 'u';
  c.vowelMorph = Envelope({{0, 0, 0}, {0.85, 1, 0}});
  c.seed = 333;
  addCry(out, 0.0, c, 1.0f);
  addThud(out, 0.75, 130.0f, 55.0f, 0.07, 0.6f, 0.0f, 334);
  return finish(std::move(out), rate, 0.12f);
}

}  // namespace sounds
