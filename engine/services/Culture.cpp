/*
 * Holds a fixed table of cultures, looks them up by locale name and picks the one in force. The
 * table is built once, on first use, and not changed afterwards, so the pointers and references
 * handed out stay valid until the program's statics are destroyed. The current culture is an
 * override pointer into that table, guarded by a mutex; while it is null, the environment
 * variables are read again on each call.
 */
#include "engine/services/Culture.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// The order matters: the neutral entry must come first because invariant() takes the front, and
// where a language has several regions the earliest one stands in for unknown ones, so "en-IN"
// gets en-US and "pt" gets pt-BR.
std::vector<Culture> buildCultures() {
  // Name, short date, long time, short time, AM, PM.
  return {
      {"", "MM/dd/yyyy", "HH:mm:ss", "HH:mm", "AM", "PM"},
      {"en-US", "M/d/yyyy", "h:mm:ss tt", "h:mm tt", "AM", "PM"},
      {"en-GB", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"en-AU", "d/MM/yyyy", "h:mm:ss tt", "h:mm tt", "am", "pm"},
      {"en-CA", "yyyy-MM-dd", "h:mm:ss tt", "h:mm tt", "a.m.", "p.m."},
      {"de-DE", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"fr-FR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"es-ES", "dd/MM/yyyy", "H:mm:ss", "H:mm", "", ""},
      {"it-IT", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"nl-NL", "d-M-yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"pt-BR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"pt-PT", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"ru-RU", "dd.MM.yyyy", "H:mm:ss", "H:mm", "", ""},
      {"pl-PL", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"tr-TR", "d.MM.yyyy", "HH:mm:ss", "HH:mm", "", ""},
      {"sv-SE", "yyyy-MM-dd", "HH:mm:ss", "HH:mm", "", ""},
      {"ja-JP", "yyyy/MM/dd", "H:mm:ss", "H:mm", "", ""},
      {"zh-CN", "yyyy/M/d", "H:mm:ss", "H:mm", "", ""},
      {"ko-KR", "yyyy-MM-dd", "tt h:mm:ss", "tt h:mm", "\xec\x98\xa4\xec\xa0\x84",
       "\xec\x98\xa4\xed\x9b\x84"},
  };
}

const std::vector<Culture>& cultures() {
  static const std::vector<Culture> list = buildCultures();
  return list;
}

struct Override {
  std::mutex mutex;
  const Culture* culture = nullptr;
};

Override& override() {
  static Override o;
  return o;
}

// "de_DE.UTF-8@euro" -> "de-DE".
std::string normalise(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '.' || c == '@') break;
    out += c == '_' ? '-' : c;
  }
  return out;
}

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The equal sizes checked above keep b[i] in range; the casts keep bytes above 127 from reaching
  // std::tolower as negative values, which is undefined.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

const Culture& Culture::invariant() { return cultures().front(); }

std::span<const Culture> Culture::all() { return cultures(); }

const Culture* Culture::find(std::string_view rawName) {
  const std::string name = normalise(rawName);
  if (name == "invariant") return &invariant();
  // The encoding is already cut off here, so "C.UTF-8" ends up as "C" and also gives nullptr.
  if (name.empty() || name == "C" || name == "POSIX") return nullptr;
  for (const Culture& c : cultures())
    if (!c.name.empty() && sameLetters(c.name, name)) return &c;
  // Same language, another region: the first culture of that language.
  const std::string_view language = std::string_view(name).substr(0, name.find('-'));
  for (const Culture& c : cultures())
    if (!c.name.empty() && sameLetters(std::string_view(c.name).substr(0, c.name.find('-')), language))
      return &c;
  return nullptr;
}

const Culture& Culture::current() {
  {
    Override& o = override();
    std::lock_guard lock(o.mutex);
    if (o.culture) return *o.culture;
  }
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // The first variable that is set decides, as the C library does; a locale we do not know
    // gets the neutral form.
    const Culture* c = find(value);
    return c ? *c : invariant();
  }
  return invariant();
}

void Culture::setCurrent(std::string_view name) {
  Override& o = override();
  std::lock_guard lock(o.mutex);
  // find takes no lock, so calling it under the mutex cannot deadlock; an unknown name also yields
  // nullptr and so returns to the environment.
  o.culture = name.empty() ? nullptr : find(name);
}

}  // namespace engine
