#pragma once
// A music loop written as tracks of notes in beats, rendered into a clip that loops without a seam:
// every note, echo and reverb tail that runs past the end continues at the top. Rendering streams
// through the loop in short chunks, so it needs only a few megabytes beyond the finished clip.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/Score.h"

namespace engine {

/// Plays one note of a track into a buffer.
using NotePlayer = std::function<void(SoundBuffer& out, const NoteEvent& note)>;

/// One instrument's part of a song.
struct SongTrack {
  std::string name;
  NotePlayer player;
  std::vector<ScoreNote> notes;
  float gain = 1.0f;
  float pan = 0.0f;
  float panAlternate = 0.0f;  // successive notes swing left and right by this much (arpeggios)
  float reverbSend = 0.15f;
  float echoSend = 0.0f;
  float transpose = 0.0f;  // semitones added to every note
};

/// A pad part: chords held over several beats.
struct SongPads {
  std::vector<ScoreNote> notes;  // notes that share a start beat form one chord
  float gain = 1.0f;
  float cutoff = 1400.0f;
  float reverbSend = 0.3f;
};

/// How the tracks are put together.
struct SongMix {
  Reverb::Settings reverb;
  float echoBeats = 0.75f;  // echo delay in beats
  float echoFeedback = 0.35f;
  float peak = 0.8f;    // level of the loudest sample after mastering
  float maxRms = 0.2f;  // loudness cap of the loudest moment
};

class Song {
 public:
  /// A song of `bars` bars of `beatsPerBar` beats at `bpm`.
  Song(double bpm, int beatsPerBar, int bars);

  /// Seconds per beat.
  double secondsPerBeat() const { return 60.0 / bpm_; }
  /// Number of beats in the loop.
  int beats() const { return beatsPerBar_ * bars_; }
  /// Length of the loop in seconds.
  double seconds() const { return beats() * secondsPerBeat(); }

  /// Adds a track and returns it for filling (the reference stays valid as more tracks are added).
  SongTrack& addTrack(std::string name, NotePlayer player);
  /// Adds written notes to a track, starting at `startBeat`; returns the beat where they end.
  static double write(SongTrack& track, std::string_view line, double startBeat);
  /// The pad part.
  SongPads& pads() { return pads_; }

  /// Renders the loop at `sampleRate` into a stereo clip called `name`.
  ClipRef render(std::string name, int sampleRate, const SongMix& mix) const;
  /// The longest a note is held, in beats (pads included).
  double longestNoteBeats() const;

 private:
  friend class SongRender;
  double bpm_;
  int beatsPerBar_;
  int bars_;
  std::deque<SongTrack> tracks_;  // a deque, so references to earlier tracks survive new ones
  SongPads pads_;
};

/// A render of a song done a slice at a time, so that it can be spread over frames or stopped half
/// way; the finished clip is the same as Song::render's. The song must outlive the render.
class SongRender {
 public:
  SongRender(const Song& song, std::string name, int sampleRate, const SongMix& mix);
  ~SongRender();
  SongRender(const SongRender&) = delete;
  SongRender& operator=(const SongRender&) = delete;

  /// Renders the next slice (a few thousand frames, or the final levelling); true once the clip is
  /// finished.
  bool step();
  /// True once the clip is finished.
  bool done() const;
  /// The finished clip (nullptr before it is finished, and after the first call).
  std::shared_ptr<AudioClip> take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A song's render for the sound library's staged recipes: it owns its song.
std::unique_ptr<ClipMaker> makeSongRender(Song song, std::string name, int sampleRate, const SongMix& mix);

}  // namespace engine
