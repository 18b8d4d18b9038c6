#include "engine/platform/DataPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool DataPaths::makeDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

std::string DataPaths::dataDirectory(const std::string& requested) {
  std::string dir;
  if (!requested.empty()) {
    dir = requested;
  } else if (const char* env = std::getenv("SLIDEBOUND_DATA_DIR"); env && *env) {
    dir = env;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::string(xdg) + "/slidebound";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::string(home) + "/.local/share/slidebound";
  }
  if (dir.empty() || !makeDirectories(dir)) return {};
  return dir;
}

std::string DataPaths::executableDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

std::string DataPaths::assetDirectory(const std::string& buildTreeDefault) {
  if (const char* env = std::getenv("SLIDEBOUND_ASSET_DIR"); env && *env) return env;
  std::error_code ec;
  std::string exeDir = executableDirectory();
  if (!exeDir.empty()) {
    // An installed copy: <prefix>/bin/slidebound next to <prefix>/share/slidebound/assets.
    fs::path installed = fs::path(exeDir).parent_path() / "share" / "slidebound" / "assets";
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return buildTreeDefault;
}

}  // namespace engine
