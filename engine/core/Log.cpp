/*
 * Flattens each message to one line and sends it to standard error, an optional file and an
 * optional observer, under one mutex that the setters take too.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool quiet = false;
  void (*observer)(std::string_view, void*) = nullptr;
  void* user = nullptr;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void logLine(std::string_view message) {
  std::string line(message);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
  }
  // Runs with the mutex held, so an observer must not call logLine or a setter; it gets the line
  // even when quiet is set.
  if (s.observer) s.observer(line, s.user);
}

bool setLogFile(const std::string& path) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // The old file is closed before the new one is tried, so a failed open leaves no log file.
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void setLogQuiet(bool quiet) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

void setLogObserver(void (*observer)(std::string_view, void*), void* user) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.observer = observer;
  s.user = user;
}

}  // namespace engine
