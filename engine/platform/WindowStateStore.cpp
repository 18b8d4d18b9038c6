/*
 * Keeps a window's size and full-screen flag as JSON in one file. save writes the text of toJson
 * to a temporary file and renames it over the real one; load reads a bounded amount of text and
 * hands it to fromJson, which runs readJson and turns library exceptions into an error message.
 * With an empty path, load gives none and save returns false, both without logging.
 */
#include "engine/platform/WindowStateStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace engine {

std::string WindowStateStore::pathIn(const std::string& dir) {
  return dir.empty() ? std::string() : dir + "/window.json";
}

std::optional<WindowState> WindowStateStore::fromJson(const std::string& text, std::string& error) {
  // Any failure of the JSON library is a fault of the file, reported like the others.
  try {
    return readJson(text, error);
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not a window state: ") + e.what();
    return std::nullopt;
  }
}

std::optional<WindowState> WindowStateStore::readJson(const std::string& text, std::string& error) {
  // The last argument turns parse exceptions off, so bad syntax comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  WindowState s;
  auto size = [&](const char* key, int& out) {
    auto it = j.find(key);
    // The JSON type must be an integer: 800 passes, 800.0 is refused.
    if (it == j.end() || !it->is_number_integer()) {
      error = std::string("'") + key + "' is missing or not a whole number";
      return false;
    }
    // A number past the signed range is read unsigned, so that it is refused as too large rather
    // than wrapping into the range.
    const bool tooLarge = it->is_number_unsigned() && it->get<std::uint64_t>() > kMaxWindowSide;
    // Both limits are allowed: 100 and 16384 pass, 99 and 16385 are refused.
    if (tooLarge || it->get<std::int64_t>() < kMinWindowSide || it->get<std::int64_t>() > kMaxWindowSide) {
      error = std::string("'") + key + "' is outside " + std::to_string(kMinWindowSide) + ".." +
              std::to_string(kMaxWindowSide);
      return false;
    }
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
  };
  if (!size("width", s.width) || !size("height", s.height)) return std::nullopt;
  auto fs = j.find("fullscreen");
  // The flag is optional; without it the state keeps its initial value.
  if (fs != j.end()) {
    if (!fs->is_boolean()) {
      error = "'fullscreen' is not true or false";
      return std::nullopt;
    }
    s.fullscreen = fs->get<bool>();
  }
  return s;
}

std::string WindowStateStore::toJson(const WindowState& s) {
  nlohmann::json j{{"width", s.width}, {"height", s.height}, {"fullscreen", s.fullscreen}};
  return j.dump(2) + "\n";
}

std::optional<WindowState> WindowStateStore::load() const {
  if (path_.empty()) return std::nullopt;
  TextFileResult read = readTextFile(path_, kMaxFileBytes);
  // No file yet is an ordinary case, so it is not logged.
  if (read.error == TextFileError::NotFound) return std::nullopt;
  if (!read.ok()) {
    logLine(read.message + "; ignoring the remembered window state");
    return std::nullopt;
  }
  std::string error;
  auto s = fromJson(read.text, error);
  if (!s) logLine(path_ + ": ignoring the remembered window state: " + error);
  return s;
}

bool WindowStateStore::save(const WindowState& state) const {
  if (path_.empty()) return false;
  // Written beside and renamed over, so a crash never leaves half a file.
  std::string tmp = path_ + ".tmp";
  {
    // The inner scope closes the stream before the rename below.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // The flush brings out write errors still hidden in the buffer, while the old file is
    // untouched.
    if (!out || !(out << toJson(state)) || !out.flush()) {
      logLine(path_ + ": cannot remember the window state");
      return false;
    }
  }
  std::error_code ec;
  // With an error code the rename reports failure instead of throwing.
  std::filesystem::rename(tmp, path_, ec);
  if (ec) {
    logLine(path_ + ": cannot remember the window state: " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
