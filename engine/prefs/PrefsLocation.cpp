// Where the store's file lives: the user's data folder, or a folder named on the command line.

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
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
