/*
 * Reads a text script of timed input actions and hands them out as the run reaches them. load()
 * fetches the file and passes it to parse(), which goes line by line and stops at the first error,
 * naming source and line. Each accepted line becomes one ScriptAction, timed either in seconds or
 * by frame number. InputScriptPlayer then walks the list with a single index, so the order of the
 * lines is the order of play.
 */
#include "engine/platform/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/TextFile.h"

namespace engine {

namespace {

// The returned views point into `line`, so the text behind it must outlive them.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool parseNumber(std::string_view s, double& out) {
  // from_chars for double is exact and locale-free.
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also reads "inf" and "nan", which the isfinite test refuses; the pointer test
  // refuses trailing characters, as in "12abc".
  return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

// Takes the part after the 'f'. `frame` is set only on success and `why` only on failure.
bool InputScript::parseFrameNumber(std::string_view digits, long long& frame, std::string& why) {
  const std::string range = "a frame number is a whole number from 0 to " + std::to_string(kMaxFrame);
  if (digits.empty()) {
    why = "no number after 'f'; " + range;
    return false;
  }
  for (char c : digits)
    if (c < '0' || c > '9') {
      why = "not a whole number; " + range;
      return false;
    }
  long long value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number too big even for long long is reported as too large, like one just over kMaxFrame,
  // instead of as no number at all.
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && value > kMaxFrame)) {
    why = "too large; " + range;
    return false;
  }
  if (ec != std::errc() || ptr != digits.data() + digits.size()) {
    why = "not a whole number; " + range;
    return false;
  }
  frame = value;
  return true;
}

// The last character is the unit and the rest the amount: "-2h" gives -2 times 3600, so -7200
// seconds. A bare "90" fails, since its last character is no unit.
bool InputScript::parseDuration(std::string_view text, double& seconds, std::string& why) {
  const std::string form = "a duration is a number with its unit s, m, h or d, such as 7h, 90m or -2h";
  // The empty case has to leave before text.back(), which needs at least one character.
  if (text.empty()) {
    why = form;
    return false;
  }
  double unit = 0;
  switch (std::tolower(static_cast<unsigned char>(text.back()))) {
    case 's':
      unit = 1;
      break;
    case 'm':
      unit = 60;
      break;
    case 'h':
      unit = 3600;
      break;
    case 'd':
      unit = 86400;
      break;
    default:
      why = "no unit; " + form;
      return false;
  }
  double amount = 0;
  if (!parseNumber(text.substr(0, text.size() - 1), amount)) {
    why = "not a number; " + form;
    return false;
  }
  const double total = amount * unit;
  // The limit holds in both directions, and a product that overflows to infinity fails it too.
  if (!(std::fabs(total) <= kMaxClockDays * 86400)) {
    why = "too long; at most " + std::to_string(static_cast<long long>(kMaxClockDays)) + " days either way";
    return false;
  }
  seconds = total;
  return true;
}

std::optional<Key> InputScript::keyFromName(std::string_view name) {
  static const std::pair<const char*, Key> kNames[] = {
      {"up", Key::Up},       {"down", Key::Down}, {"left", Key::Left},     {"right", Key::Right},
      {"w", Key::W},         {"a", Key::A},       {"s", Key::S},           {"d", Key::D},
      {"space", Key::Space}, {"p", Key::P},       {"r", Key::R},           {"h", Key::H},
      {"q", Key::Q},         {"tab", Key::Tab},   {"escape", Key::Escape}, {"enter", Key::Enter},
      {"f11", Key::F11},     {"f12", Key::F12},   {"1", Key::Num1},        {"2", Key::Num2},
      {"3", Key::Num3},      {"4", Key::Num4}};
  // The table is in lower case, so the script may write key names in any case.
  std::string n = lower(name);
  for (const auto& [text, key] : kNames)
    if (n == text) return key;
  return std::nullopt;
}

std::optional<InputScript> InputScript::parse(std::string_view text, const std::string& source,
                                              std::string& error) {
  InputScript script;
  int lineNo = 0;
  // Times in seconds and frame numbers are each kept in order on their own; the two are not
  // compared with each other. Equal values are allowed, so several actions may share one moment.
  double lastSeconds = 0;
  long long lastFrame = 0;
  size_t pos = 0;
  // The <= lets empty text, or the empty rest after a final newline, pass through as one blank
  // line; substr() accepts a start equal to the size.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // A # ends the line wherever it stands, even within a word, so a screenshot's file name cannot
    // contain one.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> w = words(line);
    if (w.empty()) {
      if (end == text.size()) break;
      continue;
    }
    // Sets `error` in the form source:line: message and returns nullopt, so each check can leave
    // parse() in one statement.
    auto fail = [&](const std::string& what) {
      error = source + ":" + std::to_string(lineNo) + ": " + what;
      return std::nullopt;
    };
    ScriptAction a;
    a.line = lineNo;
    std::string_view when = w[0];
    // A leading f marks a frame number: "f90" passes "90" on and is due at frame 90, while "90"
    // means 90 seconds.
    if (!when.empty() && (when[0] == 'f' || when[0] == 'F')) {
      long long frame = 0;
      std::string why;
      if (!parseFrameNumber(when.substr(1), frame, why))
        return fail("bad frame number '" + std::string(when) + "': " + why);
      a.atFrame = true;
      a.when = static_cast<double>(frame);
      if (frame < lastFrame) return fail("frame " + std::string(when) + " comes before an earlier action");
      lastFrame = frame;
    } else {
      if (!parseNumber(when, a.when) || a.when < 0 || a.when > kMaxSeconds)
        return fail("bad time '" + std::string(when) + "': a time is seconds from 0 to " +
                    std::to_string(static_cast<long long>(kMaxSeconds)) + ", or a frame number such as f90");
      if (a.when < lastSeconds) return fail("time " + std::string(when) + " comes before an earlier action");
      lastSeconds = a.when;
    }
    if (w.size() < 2) return fail("missing action after the time");
    std::string verb = lower(w[1]);
    // The time and the verb are counted in w, so "1.5 wheel 100 200 -1" has five words for three
    // arguments. The count must be exact: extra words are an error.
    auto needArgs = [&](size_t n) { return w.size() == n + 2; };
    if (verb == "down" || verb == "move" || verb == "up") {
      double x, y;
      // needArgs() has to come first, because it guards the access to w[2] and w[3].
      if (!needArgs(2) || !parseNumber(w[2], x) || !parseNumber(w[3], y))
        return fail("'" + verb + "' needs two numbers: x y");
      a.kind = verb == "down"
                   ? ScriptAction::Kind::PointerDown
                   : (verb == "move" ? ScriptAction::Kind::PointerMove : ScriptAction::Kind::PointerUp);
      a.position = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "key") {
      if (!needArgs(2)) return fail("'key' needs a key name and down or up");
      auto k = keyFromName(w[2]);
      if (!k) return fail("unknown key '" + std::string(w[2]) + "'");
      std::string state = lower(w[3]);
      if (state != "down" && state != "up")
        return fail("'key' needs down or up, not '" + std::string(w[3]) + "'");
      a.kind = ScriptAction::Kind::Key;
      a.key = *k;
      a.down = state == "down";
    } else if (verb == "tap") {
      if (!needArgs(1)) return fail("'tap' needs a key name");
      auto k = keyFromName(w[2]);
      if (!k) return fail("unknown key '" + std::string(w[2]) + "'");
      a.kind = ScriptAction::Kind::Tap;
      a.key = *k;
    } else if (verb == "wheel") {
      double x, y, n;
      if (!needArgs(3) || !parseNumber(w[2], x) || !parseNumber(w[3], y) || !parseNumber(w[4], n))
        return fail("'wheel' needs three numbers: x y notches");
      a.kind = ScriptAction::Kind::Wheel;
      a.position = {static_cast<float>(x), static_cast<float>(y)};
      a.wheel = {0, static_cast<float>(n)};
    } else if (verb == "back") {
      if (!needArgs(0)) return fail("'back' takes nothing");
      a.kind = ScriptAction::Kind::Back;
    } else if (verb == "screenshot") {
      if (!needArgs(1)) return fail("'screenshot' needs one file name");
      a.kind = ScriptAction::Kind::Screenshot;
      a.path = std::string(w[2]);
    } else if (verb == "advance-clock") {
      if (!needArgs(1)) return fail("'advance-clock' needs one duration, such as 7h");
      std::string why;
      if (!parseDuration(w[2], a.clockSeconds, why))
        return fail("bad duration '" + std::string(w[2]) + "': " + why);
      a.kind = ScriptAction::Kind::AdvanceClock;
    } else if (verb == "quit") {
      if (!needArgs(0)) return fail("'quit' takes nothing");
      a.kind = ScriptAction::Kind::Quit;
    } else {
      return fail("unknown action '" + std::string(w[1]) + "'");
    }
    script.actions_.push_back(std::move(a));
    if (end == text.size()) break;
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  // kMaxFileBytes bounds what is read into memory, and a failed read returns before any parsing.
  TextFileResult read = readTextFile(path, kMaxFileBytes);
  if (!read.ok()) {
    error = read.message + " (an input script)";
    return std::nullopt;
  }
  return parse(read.text, path, error);
}

// Appends to `out` without clearing it, and hands over each action once. The walk stops at the
// first action that is not ready, so a later one waits behind it even if its own time has come:
// with "f100" listed before "0.5", the second is held until frame 100.
void InputScriptPlayer::due(double seconds, long long frame, std::vector<ScriptAction>& out) {
  const auto& list = script_.actions();
  // A small tolerance so that an action at 1.0 s is not held back by rounding of the frame clock.
  while (next_ < list.size()) {
    const ScriptAction& a = list[next_];
    bool ready = a.atFrame ? static_cast<double>(frame) >= a.when : seconds + 1e-6 >= a.when;
    if (!ready) break;
    // Copied, so the script's own list stays whole and only the index moves on.
    out.push_back(a);
    ++next_;
  }
}

}  // namespace engine
