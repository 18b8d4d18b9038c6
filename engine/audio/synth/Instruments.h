#pragma once
// Instruments that a song's tracks are played on. Each call adds one note (or one drum hit) to
// a buffer at a frame; buffers that wrap carry ringing notes over the loop point.

#include <cstdint>
#include <vector>

#include "engine/audio/synth/SoundBuffer.h"

namespace engine {

/// One note as an instrument receives it.
struct NoteEvent {
  std::int64_t frame = 0;  // where it starts in the buffer
  double seconds = 0.5;    // how long it is held
  float hz = 440.0f;
  int midi = 69;          // the written pitch (drum parts use it to pick a sound)
  float velocity = 1.0f;  // 0..1
  float pan = 0.0f;       // -1 left .. 1 right
};

/// A plucked string or harp: harmonics that die away faster the higher they are.
void playPluck(SoundBuffer& out, const NoteEvent& note, float brightness = 1.0f);
/// A soft celesta-like bell with slightly stretched partials.
void playBell(SoundBuffer& out, const NoteEvent& note);
/// A wooden marimba bar: strong fundamental and the bar's fourth-harmonic overtone.
void playMarimba(SoundBuffer& out, const NoteEvent& note);
/// A warm pad chord: detuned saws through a gently opening low-pass, slow in and out.
void playPadChord(SoundBuffer& out, std::int64_t frame, double seconds, const std::vector<float>& hz,
                  float velocity, float cutoff = 1400.0f);
/// A round bass: sine with a little saturated triangle and a short pluck at the start.
void playSoftBass(SoundBuffer& out, const NoteEvent& note);
/// A punchy bass: saw through a low-pass whose cutoff falls after the attack.
void playPluckBass(SoundBuffer& out, const NoteEvent& note);
/// A breathy flute: sine and octave with breath noise and vibrato that arrives after the attack.
void playFlute(SoundBuffer& out, const NoteEvent& note);
/// A bright chiptune-flavoured lead: narrow pulse through a low-pass, with delayed vibrato.
void playLead(SoundBuffer& out, const NoteEvent& note);
/// Bass drum: a sine falling in pitch with a soft click.
void playKick(SoundBuffer& out, std::int64_t frame, float velocity = 1.0f);
/// Snare drum: band-passed noise over a short tuned body.
void playSnare(SoundBuffer& out, std::int64_t frame, float velocity = 1.0f, float pan = 0.0f);
/// Closed (or open) hi-hat: high-passed metallic noise.
void playHat(SoundBuffer& out, std::int64_t frame, float velocity = 1.0f, bool open = false,
             float pan = 0.0f);
/// Shaker: soft band-passed noise with a rounded attack.
void playShaker(SoundBuffer& out, std::int64_t frame, float velocity = 1.0f, float pan = 0.0f);
/// Tom drum: a tuned sine body that sags in pitch.
void playTom(SoundBuffer& out, std::int64_t frame, float hz, float velocity = 1.0f, float pan = 0.0f);

}  // namespace engine
