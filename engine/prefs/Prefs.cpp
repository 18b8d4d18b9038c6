#include "engine/prefs/Prefs.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

// In a web page the data folder is an in-memory copy of one kept in the browser's IndexedDB; after
// each flush the page writes the folder back. On the desktop the file is the store: nothing to do.
void persistToBrowser() {
#ifdef __EMSCRIPTEN__
  MAIN_THREAD_EM_ASM({
    if (Module["slideboundSync"]) Module["slideboundSync"]();
  });
#endif
}

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the store keeps 32-bit integers and floats");

// Floats compare by their bits, so that storing the same NaN twice is no change.
bool sameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<1>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<1>(b));
  return a == b;
}

}  // namespace

Prefs::Prefs(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  PrefsDatabase::OpenResult opened = PrefsDatabase::open(path_);
  database_ = std::move(opened.database);
  values_ = std::move(opened.values);
  if (!opened.problem.empty()) logLine("prefs: " + opened.problem);
}

Prefs::~Prefs() = default;

int Prefs::getInt(std::string_view key, int def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* value = std::get_if<0>(&it->second);
  return value ? *value : def;
}

float Prefs::getFloat(std::string_view key, float def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* value = std::get_if<1>(&it->second);
  return value ? *value : def;
}

std::string Prefs::getString(std::string_view key, std::string def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* value = std::get_if<2>(&it->second);
  return value ? *value : def;
}

void Prefs::setInt(std::string_view key, int value) { store(key, PrefValue(std::in_place_index<0>, value)); }

void Prefs::setFloat(std::string_view key, float value) {
  store(key, PrefValue(std::in_place_index<1>, value));
}

void Prefs::setString(std::string_view key, std::string_view value) {
  store(key, PrefValue(std::in_place_index<2>, std::string(value)));
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

const PrefValue* Prefs::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Prefs::firstReportOf(std::string_view key) const {
  if (reported_.find(key) != reported_.end()) return false;
  reported_.emplace(key);
  return true;
}

void Prefs::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed_.emplace(key);
}

void Prefs::deleteAll() {
  values_.clear();
  // Every row goes at the next flush, so the keys touched so far need no writes of their own.
  changed_.clear();
  clearAll_ = true;
}

bool Prefs::flush() {
  if (path_.empty()) {
    changed_.clear();
    clearAll_ = false;
    return true;
  }
  if (!database_) return false;
  if (changed_.empty() && !clearAll_) return true;
  const std::string error = database_->commit(clearAll_, [this](const PrefsDatabase::ChangeVisitor& visit) {
    for (const std::string& key : changed_) {
      const auto it = values_.find(key);
      visit(key, it == values_.end() ? nullptr : &it->second);
    }
  });
  if (!error.empty()) {
    logLine("prefs: could not save preference file " + path_ + " (" + error +
            "); the changes are kept and retried at the next flush");
    return false;
  }
  changed_.clear();
  clearAll_ = false;
  persistToBrowser();
  return true;
}

void Prefs::store(std::string_view key, PrefValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Writing back what is already there leaves nothing for the next flush to do.
    if (sameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  changed_.emplace(key);
}

}  // namespace engine
