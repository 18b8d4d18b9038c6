#pragma once
// A small vocal synthesiser for creature cries: a buzzing (or pure) source with pitch jitter, growl
// and breath, shaped by three vowel formants that can morph from one vowel to another, then driven
// into gentle saturation. Each kind of creature is a set of these parameters.

#include <cstdint>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/SoundBuffer.h"

namespace engine {

/// What one cry sounds like, over its length.
struct CryShape {
  double seconds = 0.5;
  Envelope pitch;        // fundamental in Hz over time
  Envelope amplitude;    // loudness 0..1 over time
  Envelope vowelMorph;   // 0 = vowelFrom .. 1 = vowelTo over time
  char vowelFrom = 'a';  // one of a e i o u
  char vowelTo = 'o';
  float formantScale = 1.0f;  // below 1 sounds like a bigger throat
  float pureness = 0.0f;      // 0 buzzing saw .. 1 pure sine (an eerie wail)
  float breath = 0.1f;        // share of noise in the source (whisper, rasp)
  float jitter = 0.01f;       // slow random pitch wobble, fraction of the pitch
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the pitch
  float roughness = 0.0f;     // growl: amplitude flutter depth 0..1
  float roughHz = 30.0f;
  float subharmonic = 0.0f;  // level of a tone an octave below (a rattling throat)
  float drive = 1.0f;        // saturation, 1 is clean
  int voices = 1;            // more than one: a detuned chorus (eerie)
  float detune = 0.0f;       // fraction of the pitch between chorus voices
  std::uint32_t seed = 1;
};

/// Renders a cry into a new mono buffer at `sampleRate`, peaking near 1.
SoundBuffer renderCry(const CryShape& shape, int sampleRate);

}  // namespace engine
