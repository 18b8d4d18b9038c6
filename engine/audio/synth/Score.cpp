/*
 * Turns written note text into timed notes in one left-to-right pass. The parser cuts the text
 * into tokens, splits each into pitch, length and optional velocity, and moves a running beat
 * forward by the length. The number and pitch helpers return nothing on bad input, which ends the
 * pass with what was read so far.
 */
#include "engine/audio/synth/Score.h"

#include <cctype>
#include <charconv>
#include <string>

namespace engine {

namespace {

std::optional<double> number(std::string_view s) {
  // from_chars does not accept ".5"; prefix a zero for that case.
  std::string text(s);
  if (text.starts_with('.')) text.insert(text.begin(), '0');
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so trailing characters such as in "1x" are refused, as are
  // negatives.
  if (ec != std::errc() || end != text.data() + text.size() || v < 0) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int> Score::pitch(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  // Counted from C, where the octave number changes; an accidental may step outside 0..11, so
  // "Cb4" gives 60 - 1 = 59.
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i >= name.size()) return std::nullopt;
  int octave = 0;
  auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
  if (ec != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) return std::nullopt;
  // "Bb5" gives 6 * 12 + 10 = 82.
  return (octave + 1) * 12 + semitone;
}

ScoreLine Score::parse(std::string_view text, double startBeat) {
  ScoreLine line;
  double beat = startBeat;
  line.endBeat = beat;
  size_t i = 0;
  // endBeat still holds the end of the last good token here.
  auto fail = [&] {
    line.complete = false;
    return line;
  };
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) break;
    size_t end = i;
    if (text[i] == '[') {
      // A chord token runs to the closing bracket, spaces and all.
      end = text.find(']', i);
      if (end == std::string_view::npos) return fail();
    }
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    std::string_view token = text.substr(i, end - i);
    i = end;

    const size_t colon = token.rfind(':');
    if (colon == std::string_view::npos) return fail();
    std::string_view head = token.substr(0, colon);
    std::string_view tail = token.substr(colon + 1);
    float velocity = 1.0f;
    if (const size_t at = tail.find('@'); at != std::string_view::npos) {
      auto v = number(tail.substr(at + 1));
      if (!v || *v > 1.0) return fail();
      velocity = static_cast<float>(*v);
      tail = tail.substr(0, at);
    }
    auto beats = number(tail);
    if (!beats || *beats <= 0) return fail();

    // Pitches are gathered first, so a chord with one bad name adds none of its notes.
    std::vector<int> pitches;
    if (head == "r") {
      // a rest: only time passes
    } else if (head.starts_with('[') && head.ends_with(']')) {
      std::string_view inner = head.substr(1, head.size() - 2);
      size_t p = 0;
      while (p < inner.size()) {
        while (p < inner.size() && inner[p] == ' ') ++p;
        size_t q = p;
        while (q < inner.size() && inner[q] != ' ') ++q;
        // Trailing spaces leave an empty stretch, which is skipped.
        if (q > p) {
          auto m = pitch(inner.substr(p, q - p));
          if (!m) return fail();
          pitches.push_back(*m);
        }
        p = q;
      }
      if (pitches.empty()) return fail();
    } else {
      auto m = pitch(head);
      if (!m) return fail();
      pitches.push_back(*m);
    }
    // Chord notes share one start and the beat moves once: a four-beat chord at beat 3 ends at 7.
    for (int m : pitches) line.notes.push_back({beat, *beats, m, velocity});
    beat += *beats;
    line.endBeat = beat;
  }
  return line;
}

}  // namespace engine
