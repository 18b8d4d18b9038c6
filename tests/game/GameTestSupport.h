#pragma once
// Helpers shared by the game's tests: capturing the debug log and reading fixture files.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace gametest {

/// Collects every log line written while it lives, and keeps standard error quiet.
class LogCapture {
 public:
  LogCapture() {
    lines().clear();
    engine::setLogQuiet(true);
    engine::setLogObserver(&capture, nullptr);
  }
  ~LogCapture() {
    engine::setLogObserver(nullptr, nullptr);
    engine::setLogQuiet(false);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The lines logged so far.
  static std::vector<std::string>& lines() {
    static std::vector<std::string> list;
    return list;
  }

 private:
  static void capture(std::string_view line, void*) { lines().emplace_back(line); }
};

/// The full path of a fixture file.
inline std::string fixturePath(std::string_view relative) {
  return std::string(SLIDEBOUND_TEST_FIXTURES) + "/" + std::string(relative);
}

/// The text of a fixture file (empty when it cannot be read).
inline std::string readFixture(std::string_view relative) {
  std::ifstream in(fixturePath(relative), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// The names of the fixture boards, without folder or extension.
inline const std::vector<std::string>& fixtureBoards() {
  static const std::vector<std::string> names = {"walls", "pickups", "levers", "boss", "large"};
  return names;
}

}  // namespace gametest
