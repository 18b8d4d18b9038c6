#pragma once
// Written melodies for songs: a line of "pitch:beats" tokens such as
// "C5:1.5 A4:.5 r:1 [F3 A3 C4]:4 G4:1@0.7" (r is a rest, brackets make a chord, @ sets velocity).

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One written note: start and length in beats, MIDI pitch, velocity 0..1.
struct ScoreNote {
  double beat = 0;
  double beats = 1;
  int midi = 60;
  float velocity = 1.0f;
};

/// A parsed line: its notes, the beat where it ends (rests included), and whether all of it was read.
struct ScoreLine {
  std::vector<ScoreNote> notes;
  double endBeat = 0;
  bool complete = true;
};

class Score {
 public:
  /// MIDI number of a pitch name such as "C4" (60), "F#3" or "Bb5"; none when malformed.
  static std::optional<int> pitch(std::string_view name);
  /// Reads a written line starting at `startBeat`; a malformed token stops the reading there (the
  /// notes before it are kept and `complete` is false).
  static ScoreLine parse(std::string_view line, double startBeat = 0.0);
};

}  // namespace engine
