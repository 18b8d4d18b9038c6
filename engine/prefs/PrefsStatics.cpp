// The static side of Prefs: the current world's store and where the store's file lives.

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string homeDirectory() {
  if (std::string home = environment("HOME"); !home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def) { return World::current().prefs().getInt(key, def); }
void Prefs::SetInt(std::string_view key, int value) { World::current().prefs().setInt(key, value); }
float Prefs::GetFloat(std::string_view key, float def) { return World::current().prefs().getFloat(key, def); }
void Prefs::SetFloat(std::string_view key, float value) { World::current().prefs().setFloat(key, value); }
std::string Prefs::GetString(std::string_view key, std::string def) {
  return World::current().prefs().getString(key, std::move(def));
}
void Prefs::SetString(std::string_view key, std::string_view value) { World::current().prefs().setString(key, value); }
bool Prefs::HasKey(std::string_view key) { return World::current().prefs().hasKey(key); }
void Prefs::DeleteKey(std::string_view key) { World::current().prefs().deleteKey(key); }
void Prefs::DeleteAll() { World::current().prefs().deleteAll(); }
bool Prefs::Save() { return World::current().prefs().flush(); }

std::string Prefs::defaultPath() {
  if (std::string dir = environment("SLIDEBOUND_DATA_DIR"); !dir.empty()) return pathInDirectory(dir);
  std::string base = environment("XDG_DATA_HOME");
  // The XDG rules say a relative value is to be ignored.
  if (base.empty() || base.front() != '/') {
    const std::string home = homeDirectory();
    if (home.empty()) {
      logLine("prefs: no home directory and no SLIDEBOUND_DATA_DIR; preferences are kept in memory only");
      return {};
    }
    base = home + "/.local/share";
  }
  return pathInDirectory(base + "/slidebound");
}

std::string Prefs::pathInDirectory(const std::string& dir) {
  std::error_code ignored;
  // A folder that cannot be made shows up when the store fails to open the file, which logs it.
  std::filesystem::create_directories(dir, ignored);
  return (std::filesystem::path(dir) / kFileName).string();
}

}  // namespace engine
