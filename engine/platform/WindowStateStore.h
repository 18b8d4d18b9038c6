#pragma once
// Remembers the window's size and full-screen state between runs in a small JSON file in the data
// directory. A missing or unreadable file gives none; a damaged one is logged once and ignored.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class WindowStateStore {
 public:
  /// The smallest window side a file may give.
  static constexpr int kMinWindowSide = 100;
  /// The largest window side a file may give (the display may allow less; the platform checks).
  static constexpr int kMaxWindowSide = 16384;
  /// The largest file read; a window state is a few dozen bytes.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  /// A store in the file `path` (empty: remembers nothing).
  explicit WindowStateStore(std::string path) : path_(std::move(path)) {}
  /// The store's file in the data directory `dir`.
  static std::string pathIn(const std::string& dir);

  /// The remembered state, or none.
  std::optional<WindowState> load() const;
  /// Remembers `state`; false (logged) when the file cannot be written.
  bool save(const WindowState& state) const;
  /// Reads a state from JSON text; none when it is not a valid one, with `error` saying why. Never
  /// throws.
  static std::optional<WindowState> fromJson(const std::string& text, std::string& error);
  /// The JSON text for a state.
  static std::string toJson(const WindowState& state);

 private:
  static std::optional<WindowState> readJson(const std::string& text, std::string& error);

  std::string path_;
};

}  // namespace engine
