#pragma once
// Where the program keeps its files: the user's data directory (preferences, window state,
// screenshots) and the read-only asset directory, which is found both in the build tree and in an
// installed copy.

#include <string>

namespace engine {

class DataPaths {
 public:
  /// The data directory: `requested` when not empty, else $SLIDEBOUND_DATA_DIR, else
  /// $XDG_DATA_HOME/slidebound, else ~/.local/share/slidebound; created when missing. Empty when
  /// none can be found or made.
  static std::string dataDirectory(const std::string& requested = "");
  /// The asset directory: $SLIDEBOUND_ASSET_DIR if set, else `<prefix>/share/slidebound/assets` next to
  /// the installed program, else `buildTreeDefault` (the source tree's assets).
  static std::string assetDirectory(const std::string& buildTreeDefault);
  /// The folder of the running program, or empty.
  static std::string executableDirectory();
  /// Creates a directory and its parents; true when it exists afterwards.
  static bool makeDirectories(const std::string& path);
};

}  // namespace engine
