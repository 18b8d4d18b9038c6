#pragma once
// Where the program keeps its files: the user's data directory (preferences, window state,
// screenshots) and the read-only asset directory, which the program finds beside itself: the build
// tree puts a link to the source tree's assets next to the program, an installed copy has them in
// its prefix's data folder.

#include <string>
#include <vector>

namespace engine {

class DataPaths {
 public:
  /// The data directory: `requested` when not empty, else $SLIDEBOUND_DATA_DIR, else
  /// $XDG_DATA_HOME/slidebound, else ~/.local/share/slidebound; created when missing. Empty when
  /// none can be found or made.
  static std::string dataDirectory(const std::string& requested = "");
  /// The asset directory: $SLIDEBOUND_ASSET_DIR if set, else the first existing folder of
  /// assetCandidates() for the running program; empty, with a log line naming the places looked
  /// in, when there is none.
  static std::string assetDirectory(const std::string& installedDir);
  /// Where the assets of a program in `exeDir` may be, in the order they are tried:
  /// `<exeDir>/assets` (a build tree, or a copy unpacked into one folder),
  /// `<exeDir>/../share/slidebound/assets` (an installed copy under whatever prefix it was moved to)
  /// and `installedDir` (the data folder of the prefix it was built for; skipped when empty).
  static std::vector<std::string> assetCandidates(const std::string& exeDir, const std::string& installedDir);
  /// The first of `candidates` that is a directory, or empty.
  static std::string firstDirectory(const std::vector<std::string>& candidates);
  /// The folder of the running program, or empty.
  static std::string executableDirectory();
  /// Creates a directory and its parents; true when it exists afterwards.
  static bool makeDirectories(const std::string& path);
};

}  // namespace engine
