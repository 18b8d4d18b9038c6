#pragma once
// Remembers the window's size and full-screen state between runs in a small JSON file in the data
// directory. A missing or unreadable file gives none; a damaged one is logged once and ignored.

#include <optional>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class WindowStateStore {
 public:
  /// A store in the file `path` (empty: remembers nothing).
  explicit WindowStateStore(std::string path) : path_(std::move(path)) {}
  /// The store's file in the data directory `dir`.
  static std::string pathIn(const std::string& dir);

  /// The remembered state, or none.
  std::optional<WindowState> load() const;
  /// Remembers `state`; false (logged) when the file cannot be written.
  bool save(const WindowState& state) const;
  /// Reads a state from JSON text; none when it is not a valid one.
  static std::optional<WindowState> fromJson(const std::string& text, std::string& error);
  /// The JSON text for a state.
  static std::string toJson(const WindowState& state);

 private:
  std::string path_;
};

}  // namespace engine
