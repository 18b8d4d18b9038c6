#include "engine/platform/WindowStateStore.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::string WindowStateStore::pathIn(const std::string& dir) {
  return dir.empty() ? std::string() : dir + "/window.json";
}

std::optional<WindowState> WindowStateStore::fromJson(const std::string& text, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  WindowState s;
  auto size = [&](const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) {
      error = std::string("'") + key + "' is missing or not a whole number";
      return false;
    }
    long long v = it->get<long long>();
    if (v < 100 || v > 16384) {
      error = std::string("'") + key + "' is outside 100..16384";
      return false;
    }
    out = static_cast<int>(v);
    return true;
  };
  if (!size("width", s.width) || !size("height", s.height)) return std::nullopt;
  auto fs = j.find("fullscreen");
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
  std::ifstream in(path_, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto s = fromJson(ss.str(), error);
  if (!s) logLine(path_ + ": ignoring the remembered window state: " + error);
  return s;
}

bool WindowStateStore::save(const WindowState& state) const {
  if (path_.empty()) return false;
  // Written beside and renamed over, so a crash never leaves half a file.
  std::string tmp = path_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out || !(out << toJson(state)) || !out.flush()) {
      logLine(path_ + ": cannot remember the window state");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path_, ec);
  if (ec) {
    logLine(path_ + ": cannot remember the window state: " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
