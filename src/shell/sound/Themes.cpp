/*
 * Builds two songs as lists of timed notes, plus the settings for mixing them. Each song function
 * sets up its tracks, writes the melody from text strings, then walks sixteen bars of a chord
 * table to add accompaniment, pads and percussion. Positions and lengths are counted in beats,
 * four to a bar, from the start of the song. No sound is rendered here: the instrument functions
 * are handed to addTrack along with the track's name.
 */
#include "shell/sound/Themes.h"

#include <array>
#include <string>

namespace sounds {

// The recipes are written in the synthesiser's own terms.
using namespace engine;

namespace {

// A chord for one bar: the bass note and the pad/arpeggio tones, all as MIDI numbers.
struct BarChord {
  // The bass need not be the chord's root: the home theme's second bar puts 40 under a C chord.
  int bass;
  // Listed from low to high, the order in which writeArpeggio climbs.
  std::array<int, 3> tones;
};

// Eight-step arpeggio over a bar of eighth notes: up through the chord and back, an octave apart.
void writeArpeggio(SongTrack& track, const BarChord& c, double bar, float velocity) {
  // The tones 53, 57, 60 give 53 57 60 65 69 60 57 65.
  const int pattern[8] = {c.tones[0],      c.tones[1], c.tones[2], c.tones[0] + 12,
                          c.tones[1] + 12, c.tones[2], c.tones[1], c.tones[0] + 12};
  for (int i = 0; i < 8; ++i) {
    // Steps on the beat keep full velocity and those between drop to three quarters, so 0.7
    // becomes 0.525.
    const float accent = (i % 2 == 0) ? 1.0f : 0.75f;
    // Bars count from 0, so step 3 of bar 2 starts at beat 9.5.
    track.notes.push_back({bar * 4 + i * 0.5, 0.5, pattern[i], velocity * accent});
  }
}

// Holds the chord for the full four beats, so one bar's pad ends where the next begins.
void writePad(SongPads& pads, const BarChord& c, double bar, float velocity) {
  for (int t : c.tones) pads.notes.push_back({bar * 4, 4.0, t, velocity});
}

}  // namespace

// The bar loop writes through track references taken before later addTrack calls, so addTrack must
// leave earlier tracks in place.
Song homeThemeSong() {
  // Sixteen bars of four beats make 64 beats, or 38.4 seconds at this tempo.
  Song song(100.0, 4, 16);
  // F  C/E  Dm  Bb | F  Am  Bb  C | Dm  Am  Bb  F | Gm  Am  Bb  C
  const BarChord chords[16] = {
      {41, {53, 57, 60}}, {40, {55, 60, 64}}, {38, {50, 53, 57}}, {46, {50, 53, 58}},
      {41, {53, 57, 60}}, {45, {52, 57, 60}}, {46, {50, 53, 58}}, {48, {52, 55, 60}},
      {38, {50, 53, 57}}, {45, {52, 57, 60}}, {46, {50, 53, 58}}, {41, {53, 57, 60}},
      {43, {50, 55, 58}}, {45, {52, 57, 60}}, {46, {50, 53, 58}}, {48, {53, 55, 60}},
  };

  SongTrack& flute = song.addTrack("flute", playFlute);
  flute.gain = 0.5f;
  flute.reverbSend = 0.35f;
  flute.echoSend = 0.18f;
  flute.pan = 0.1f;
  double beat = 0;
  // Each string's lengths add up to 8 beats, two bars, and the returned beat is where the next
  // string starts. A changed length therefore shifts the rest of the tune against the chords.
  beat = Song::write(flute, "C5:1.5 A4:.5 F4:1 A4:1  G4:1.5 E4:.5 C4:1 E4:1", beat);
  beat = Song::write(flute, "F4:1 A4:1 D5:1.5 C5:.5  Bb4:3 r:1", beat);
  beat = Song::write(flute, "C5:1.5 A4:.5 F5:1 E5:1  E5:1.5 C5:.5 A4:2", beat);
  beat = Song::write(flute, "D5:1 Bb4:1 F4:1 D5:1  C5:3 r:1", beat);
  beat = Song::write(flute, "D5:1 F5:1 A5:1.5 G5:.5  E5:2 C5:1 A4:1", beat);
  beat = Song::write(flute, "D5:1.5 C5:.5 Bb4:1 D5:1  C5:2 A4:2", beat);
  beat = Song::write(flute, "Bb4:1 D5:1 G5:1.5 F5:.5  E5:1 C5:1 A4:1 C5:1", beat);
  Song::write(flute, "D5:1 F5:1 E5:1 D5:1  C5:2 G4:1 A4:.5 Bb4:.5", beat);

  // Bells double the second half of the tune an octave up, quietly.
  SongTrack& bells = song.addTrack("bells", playBell);
  bells.gain = 0.2f;
  bells.reverbSend = 0.5f;
  bells.pan = -0.35f;
  bells.transpose = 12.0f;
  // Beat 32 is the start of the ninth bar, where the flute's fifth string begins. These four
  // strings repeat the flute's last four, so a change to the tune there must be made in both
  // places.
  beat = 32;
  beat = Song::write(bells, "D5:1 F5:1 A5:1.5 G5:.5  E5:2 C5:1 A4:1", beat);
  beat = Song::write(bells, "D5:1.5 C5:.5 Bb4:1 D5:1  C5:2 A4:2", beat);
  beat = Song::write(bells, "Bb4:1 D5:1 G5:1.5 F5:.5  E5:1 C5:1 A4:1 C5:1", beat);
  Song::write(bells, "D5:1 F5:1 E5:1 D5:1  C5:2 G4:1 A4:.5 Bb4:.5", beat);

  // Track players are called with a buffer and a note; lambdas adapt the functions that take other
  // arguments.
  SongTrack& harp =
      song.addTrack("harp", [](SoundBuffer& out, const NoteEvent& n) { playPluck(out, n, 0.8f); });
  harp.gain = 0.55f;
  harp.panAlternate = 0.35f;
  harp.reverbSend = 0.25f;
  SongTrack& bass = song.addTrack("bass", playSoftBass);
  bass.gain = 0.75f;
  bass.reverbSend = 0.05f;
  SongTrack& shaker = song.addTrack(
      "shaker", [](SoundBuffer& out, const NoteEvent& n) { playShaker(out, n.frame, n.velocity, n.pan); });
  shaker.gain = 0.35f;
  shaker.pan = 0.3f;
  SongTrack& kick =
      song.addTrack("kick", [](SoundBuffer& out, const NoteEvent& n) { playKick(out, n.frame, n.velocity); });
  kick.gain = 0.45f;
  kick.reverbSend = 0.0f;

  for (int bar = 0; bar < 16; ++bar) {
    const BarChord& c = chords[bar];
    // The harp grows louder from the ninth bar, where the bells and a second kick also enter.
    writeArpeggio(harp, c, bar, bar < 8 ? 0.7f : 0.85f);
    writePad(song.pads(), c, bar, 0.55f);
    bass.notes.push_back({bar * 4.0, 1.8, c.bass, 0.9f});
    // Every second bar moves to the fifth above: bar 1 plays 40, then 47.
    bass.notes.push_back({bar * 4.0 + 2, 1.8, bar % 2 ? c.bass + 7 : c.bass, 0.75f});
    // Falls between the beats, at 0.5, 1.5, 2.5 and 3.5. The pitch 60 has no effect, because the
    // shaker's lambda doesn't pass it on.
    for (int e = 0; e < 4; ++e) shaker.notes.push_back({bar * 4.0 + e + 0.5, 0.25, 60, e % 2 ? 0.8f : 0.6f});
    kick.notes.push_back({bar * 4.0, 0.5, 36, 0.7f});
    if (bar >= 8) kick.notes.push_back({bar * 4.0 + 2, 0.5, 36, 0.45f});
  }
  song.pads().gain = 0.65f;
  song.pads().cutoff = 1100.0f;
  return song;
}

SongMix homeThemeMix() {
  SongMix mix;
  mix.reverb = {1.3f, 2.4f, 0.45f, 0.02f};
  mix.echoBeats = 0.75f;
  mix.echoFeedback = 0.35f;
  mix.peak = 0.7f;
  mix.maxRms = 0.17f;
  return mix;
}

Song stageThemeSong() {
  Song song(120.0, 4, 16);
  // Am  F  C  G | Am  F  G  E | F  G  Em  Am | F  G  Am  E
  const BarChord chords[16] = {
      {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
      {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {56, 59, 64}},
      {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}, {45, {57, 60, 64}},
      {41, {57, 60, 65}}, {43, {55, 59, 62}}, {45, {57, 60, 64}}, {40, {56, 59, 64}},
  };

  SongTrack& lead = song.addTrack("lead", playLead);
  lead.gain = 0.7f;
  lead.reverbSend = 0.22f;
  lead.echoSend = 0.2f;
  double beat = 0;
  // As in the home theme, each string fills two bars, and the eight together fill the song.
  beat = Song::write(lead, "A4:.75 C5:.75 E5:.5 A5:1 G5:.5 E5:.5  F5:1.5 E5:.5 C5:1 A4:1", beat);
  beat = Song::write(lead, "G4:.75 C5:.75 E5:.5 G5:1.5 E5:.5  D5:2 B4:1 G4:1", beat);
  beat = Song::write(lead, "A4:.75 C5:.75 E5:.5 A5:1 B5:.5 C6:.5  A5:1.5 G5:.5 F5:1 C5:1", beat);
  beat = Song::write(lead, "D5:1 G5:1 F5:1 D5:1  E5:1.5 D5:.5 B4:1 G#4:1", beat);
  beat = Song::write(lead, "C5:1 F5:1 A5:1 G5:.5 F5:.5  D5:1 G5:1 B5:1.5 A5:.5", beat);
  beat = Song::write(lead, "G5:1.5 E5:.5 B4:1 E5:1  C5:1 A4:1 E5:2", beat);
  beat = Song::write(lead, "F5:.5 E5:.5 F5:.5 A5:.5 C6:1 A5:1  B5:.5 A5:.5 G5:.5 D5:.5 G5:1 B5:1", beat);
  Song::write(lead, "C6:1.5 B5:.5 A5:1 E5:1  G#5:1 E5:1 B4:1 G#4:.5 B4:.5", beat);

  SongTrack& marimba = song.addTrack("marimba", playMarimba);
  marimba.gain = 0.45f;
  marimba.panAlternate = 0.4f;
  marimba.reverbSend = 0.2f;
  SongTrack& bass = song.addTrack("bass", playPluckBass);
  bass.gain = 0.8f;
  bass.reverbSend = 0.0f;
  // Each drum has its own track and player.
  SongTrack& kick =
      song.addTrack("kick", [](SoundBuffer& out, const NoteEvent& n) { playKick(out, n.frame, n.velocity); });
  kick.gain = 0.8f;
  kick.reverbSend = 0.0f;
  SongTrack& snare = song.addTrack(
      "snare", [](SoundBuffer& out, const NoteEvent& n) { playSnare(out, n.frame, n.velocity, n.pan); });
  snare.gain = 0.6f;
  snare.reverbSend = 0.25f;
  snare.pan = 0.05f;
  SongTrack& hats = song.addTrack("hats", [](SoundBuffer& out, const NoteEvent& n) {
    // The number 46 marks an open hat and must match the value written in the bar loop.
    playHat(out, n.frame, n.velocity, n.midi == 46, n.pan);
  });
  hats.gain = 0.45f;
  hats.pan = -0.25f;
  hats.reverbSend = 0.05f;
  SongTrack& toms = song.addTrack(
      "toms", [](SoundBuffer& out, const NoteEvent& n) { playTom(out, n.frame, n.hz, n.velocity, n.pan); });
  toms.gain = 0.5f;
  toms.reverbSend = 0.2f;

  for (int bar = 0; bar < 16; ++bar) {
    const BarChord& c = chords[bar];
    const double b = bar * 4.0;
    writePad(song.pads(), c, bar, 0.5f);
    // The marimba waits for the second half and plays the pad's chord an octave higher, so 57, 60,
    // 64 become 69, 72, 76.
    if (bar >= 8)
      writeArpeggio(marimba, {c.bass, {c.tones[0] + 12, c.tones[1] + 12, c.tones[2] + 12}}, bar, 0.6f);
    // Bass: driving eighths, root with an octave jump on the offbeat of beat 4.
    for (int e = 0; e < 8; ++e) {
      // The fourth eighth rises a fifth: a bass of 45 gives 45 45 45 52 45 45 45 57.
      const int note = (e == 7) ? c.bass + 12 : (e == 3 ? c.bass + 7 : c.bass);
      bass.notes.push_back({b + e * 0.5, 0.42, note, e % 2 ? 0.7f : 0.95f});
    }
    kick.notes.push_back({b, 0.5, 36, 1.0f});
    kick.notes.push_back({b + 1.5, 0.5, 36, 0.6f});
    kick.notes.push_back({b + 2, 0.5, 36, 0.95f});
    snare.notes.push_back({b + 1, 0.5, 38, 0.9f});
    snare.notes.push_back({b + 3, 0.5, 38, 0.95f});
    for (int e = 0; e < 8; ++e) {
      // Opens the hat on the last eighth of every second bar, leading into the next.
      const bool open = e == 7 && bar % 2 == 1;
      hats.notes.push_back({b + e * 0.5, 0.5, open ? 46 : 42, e % 2 ? 0.55f : 0.85f});
    }
    // These bars close the two halves. Removing the last snare note works because the hit on beat
    // 4 was pushed last, so this block must stay after the snare lines. Four falling toms, a
    // quarter beat apart, take its place.
    if (bar == 7 || bar == 15) {
      // A tom run into the next section instead of the last snare.
      snare.notes.pop_back();
      const int pitches[4] = {50, 47, 45, 43};
      for (int k = 0; k < 4; ++k) toms.notes.push_back({b + 3 + k * 0.25, 0.25, pitches[k], 0.8f});
    }
  }
  song.pads().gain = 0.3f;
  song.pads().cutoff = 1600.0f;
  return song;
}

SongMix stageThemeMix() {
  SongMix mix;
  mix.reverb = {1.0f, 1.5f, 0.4f, 0.012f};
  mix.echoBeats = 0.75f;
  mix.echoFeedback = 0.3f;
  mix.peak = 0.72f;
  mix.maxRms = 0.2f;
  return mix;
}

}  // namespace sounds
