/*
 * Works out the data and asset folders from the environment, the home directory and the place of
 * the running program. Both searches let a program-specific variable, named by variable(), go
 * before the general places. Failures come back as an empty string or false rather than as
 * exceptions from the file system calls, which use the error_code overloads.
 */
#include "engine/platform/DataPaths.h"

#include <cassert>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

bool DataPaths::makeDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories() returns false for a folder that already exists, so the answer comes from
  // looking at the path afterwards. A plain file of that name gives false.
  return fs::is_directory(path, ec);
}

namespace {

// A name that stays one folder below its parent.
[[maybe_unused]] bool isFolderName(const std::string& name) {
  // The name is joined into paths, where a slash or ".." would lead to another folder. Only
  // asserts call this, hence maybe_unused for builds without them.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string DataPaths::variable(const std::string& name, std::string_view what) {
  std::string out;
  for (const char c : name)
    out += std::isalnum(static_cast<unsigned char>(c))
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
               : '_';
  return out + "_" + std::string(what);
}

std::string DataPaths::dataDirectory(const std::string& name, const std::string& requested) {
  assert(isFolderName(name));
  std::string dir;
  if (!requested.empty()) {
    dir = requested;
  } else if (const char* env = std::getenv(variable(name, "DATA_DIR").c_str()); env && *env) {
    dir = env;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::string(xdg) + "/" + name;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::string(home) + "/.local/share/" + name;
  }
  // The first source that is set decides: if its folder cannot be made, the later ones are not
  // tried.
  if (dir.empty() || !makeDirectories(dir)) return {};
  return dir;
}

std::string DataPaths::executableDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // The link is specific to Linux; where it cannot be read, assetCandidates() gets an empty folder
  // and leaves out the two places beside the program.
  if (ec) return {};
  return exe.parent_path().string();
}

std::vector<std::string> DataPaths::assetCandidates(const std::string& exeDir, const std::string& name,
                                                    const std::string& installedDir) {
  assert(isFolderName(name));
  std::vector<std::string> out;
  if (!exeDir.empty()) {
    const fs::path exe(exeDir);
    out.push_back((exe / "assets").string());
    // For a program in /opt/bin and the name mygame this is /opt/share/mygame/assets.
    out.push_back((exe.parent_path() / "share" / name / "assets").string());
  }
  if (!installedDir.empty()) out.push_back(installedDir);
  return out;
}

std::string DataPaths::firstDirectory(const std::vector<std::string>& candidates) {
  std::error_code ec;
  for (const std::string& dir : candidates)
    if (fs::is_directory(dir, ec)) return dir;
  return {};
}

std::string DataPaths::assetDirectory(const std::string& name, const std::string& installedDir) {
  const std::string override = variable(name, "ASSET_DIR");
  // The override is returned as given, without a look at whether the folder exists, and no
  // candidates are tried.
  if (const char* env = std::getenv(override.c_str()); env && *env) return env;
  const std::vector<std::string> candidates = assetCandidates(executableDirectory(), name, installedDir);
  std::string found = firstDirectory(candidates);
  if (found.empty()) {
    std::string tried;
    for (const std::string& dir : candidates) tried += (tried.empty() ? "" : ", ") + dir;
    logLine("assets: no asset folder found (looked in " + (tried.empty() ? std::string("nothing") : tried) +
            "); set " + override + " to one");
  }
  return found;
}

}  // namespace engine
