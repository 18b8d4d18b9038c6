/*
 * Reads stored preferences that may hold anything and gives the caller a value it can use. Each
 * reader finds the key in the current world's store, returns the fallback silently if it is
 * absent, and otherwise checks kind and content. A value that had to be replaced or adjusted is
 * passed to report(); the store itself is not corrected.
 */
#include "engine/prefs/StoredRead.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

const char* kindName(const PrefValue& value) {
  switch (value.index()) {
    case 0:
      return "a whole number";
    case 1:
      return "a fraction";
    default:
      return "a text";
  }
}

std::string shown(const PrefValue& value) {
  std::ostringstream out;
  if (const int* i = std::get_if<0>(&value)) out << *i;
  if (const float* f = std::get_if<1>(&value)) out << *f;
  if (const std::string* s = std::get_if<2>(&value)) out << '"' << *s << '"';
  return out.str();
}

// The store decides through firstReportOf() whether this key is logged, so repeated reads need not
// repeat the line.
void report(std::string_view key, const std::string& problem) {
  if (World::current().prefs().firstReportOf(key))
    logLine("prefs: stored value \"" + std::string(key) + "\" " + problem);
}

}  // namespace

// Has no side effects; readStoredInt() does the logging. With a range of 0 to 10 and no mend, a
// stored 15 gives 10 and a problem text, while 7 comes back with none.
StoredIntCheck checkStoredInt(const PrefValue* stored, const StoredIntRule& rule) {
  if (!stored) return {rule.fallback, {}};
  const int* number = std::get_if<0>(stored);
  if (!number)
    return {rule.fallback, "is " + std::string(kindName(*stored)) + " (" + shown(*stored) + "), not " +
                               std::string(rule.what) + "; using " + std::to_string(rule.fallback)};
  int value = std::clamp(*number, rule.min, rule.max);
  // Mending follows the clamp and is not clamped again, so its result must itself stay in range.
  if (rule.mend) value = rule.mend(value);
  if (value == *number) return {value, {}};
  return {value, "is " + std::to_string(*number) + ", not " + std::string(rule.what) + "; using " +
                     std::to_string(value)};
}

int readStoredInt(std::string_view key, const StoredIntRule& rule) {
  StoredIntCheck check = checkStoredInt(World::current().prefs().find(key), rule);
  if (!check.problem.empty()) report(key, check.problem);
  return check.value;
}

float readStoredFloat(std::string_view key, float fallback, float min, float max, std::string_view what) {
  const PrefValue* stored = World::current().prefs().find(key);
  if (!stored) return fallback;
  const float* number = std::get_if<1>(stored);
  std::ostringstream use;
  use << fallback;
  if (!number) {
    report(key, "is " + std::string(kindName(*stored)) + " (" + shown(*stored) + "), not " +
                    std::string(what) + "; using " + use.str());
    return fallback;
  }
  // Must precede the clamp, which would let a NaN through because its comparisons are all false.
  if (std::isnan(*number)) {
    report(key, "is not a number, not " + std::string(what) + "; using " + use.str());
    return fallback;
  }
  const float value = std::clamp(*number, min, max);
  if (value != *number) {
    std::ostringstream out;
    out << "is " << *number << ", not " << what << "; using " << value;
    report(key, out.str());
  }
  return value;
}

std::string readStoredString(std::string_view key, const std::string& fallback,
                             const std::function<bool(const std::string&)>& accept, std::string_view what) {
  const PrefValue* stored = World::current().prefs().find(key);
  if (!stored) return fallback;
  const std::string* text = std::get_if<2>(stored);
  if (!text) {
    report(key, "is " + std::string(kindName(*stored)) + " (" + shown(*stored) + "), not " +
                    std::string(what) + "; using \"" + fallback + "\"");
    return fallback;
  }
  // An empty `accept` lets any text pass.
  if (accept && !accept(*text)) {
    report(key, "is " + shown(*stored) + ", not " + std::string(what) + "; using \"" + fallback + "\"");
    return fallback;
  }
  return *text;
}

}  // namespace engine
