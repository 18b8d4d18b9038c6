#pragma once
// How a culture writes dates and times: its short date and long time patterns and its AM/PM words.
// The patterns use the usual letters: d dd (day), M MM (month), yyyy (year), h hh (12-hour),
// H HH (24-hour), m mm, s ss, tt (AM/PM); anything else is written as it stands, and text in single
// quotes is literal.

#include <span>
#include <string>
#include <string_view>

namespace engine {

class Culture {
 public:
  std::string name;              // for example "en-US"
  std::string shortDatePattern;  // for example "M/d/yyyy"
  std::string longTimePattern;   // for example "h:mm:ss tt"
  std::string shortTimePattern;  // for example "h:mm tt"
  std::string am;                // empty for 24-hour cultures
  std::string pm;

  /// The culture-neutral form ("MM/dd/yyyy HH:mm:ss").
  static const Culture& invariant();
  /// Every culture known, the neutral one first.
  static std::span<const Culture> all();
  /// The culture for a name such as "de-DE", "de_DE.UTF-8" or "de" (by language when the region is
  /// not known), the neutral one for "invariant", or nullptr.
  static const Culture* find(std::string_view name);
  /// The device's culture: the one set for tests, else the first of LC_ALL, LC_TIME and LANG that
  /// names a known culture, else the neutral one.
  static const Culture& current();
  /// Makes `name` the current culture (tests); an empty name goes back to the environment.
  static void setCurrent(std::string_view name);
};

}  // namespace engine
