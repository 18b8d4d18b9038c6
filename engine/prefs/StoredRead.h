#pragma once
// Reading stored values as outside input. The preference file may hold anything: a value written by
// an older build, edited by hand, or of another kind. These readers take the value from the current
// world's store, check its kind and its range, and when it is not a sound one log one line naming
// the key (once per key and store) and give the nearest sound value instead. The store itself is
// left as it is: reading never rewrites or deletes a value.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/Prefs.h"

namespace engine {

/// What a stored integer must be: its range, or a rule that gives the nearest sound value.
struct StoredIntRule {
  /// A rule in the order of the fields below.
  StoredIntRule(int fallback_, int min_, int max_, std::string_view what_, std::function<int(int)> mend_ = {})
      : fallback(fallback_), min(min_), max(max_), what(what_), mend(std::move(mend_)) {}

  /// The value when the key is absent or holds another kind.
  int fallback = 0;
  /// The smallest sound value.
  int min = 0;
  /// The largest sound value.
  int max = 0;
  /// Says what a sound value is, for the log line (e.g. "a chapter from 1 to 7").
  std::string_view what;
  /// When set, gives the nearest sound value for one inside min..max (e.g. a stage index whose
  /// stage is past its chapter's end); values outside min..max are clamped first.
  std::function<int(int)> mend;
};

/// The integer under `key` in the current world's store, checked against `rule`.
int readStoredInt(std::string_view key, const StoredIntRule& rule);
/// The float under `key`, NaN or another kind giving `fallback`, clamped to min..max.
float readStoredFloat(std::string_view key, float fallback, float min, float max, std::string_view what);
/// The text under `key`; another kind, or a text that `accept` refuses, gives `fallback`.
std::string readStoredString(std::string_view key, const std::string& fallback,
                             const std::function<bool(const std::string&)>& accept, std::string_view what);

/// Checks one stored value against `rule` without a store: the sound value and, when the stored one
/// was not sound, what was wrong with it. `stored` none means the key is absent (no problem).
struct StoredIntCheck {
  /// The value to use.
  int value = 0;
  /// Empty when the stored value is used as it is; else what was wrong and what is used instead.
  std::string problem;
};
/// The pure part of readStoredInt: `stored` is the value as the store holds it, of any kind.
StoredIntCheck checkStoredInt(const PrefValue* stored, const StoredIntRule& rule);

}  // namespace engine
