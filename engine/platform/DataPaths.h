#pragma once
// Where the program keeps its files: the user's data directory (preferences, window state,
// screenshots) and the read-only asset directory, which the program finds beside itself: the build
// tree puts a link to the source tree's assets next to the program, an installed copy has them in
// its prefix's data folder.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The program's folders. `name` is the program's short name, a plain folder name ("mygame"); the
/// variables that override the folders are named after it in capitals (MYGAME_DATA_DIR).
class DataPaths {
 public:
  /// The data directory: `requested` when not empty, else $<NAME>_DATA_DIR, else
  /// $XDG_DATA_HOME/<name>, else ~/.local/share/<name>; created when missing. Empty when none can be
  /// found or made.
  static std::string dataDirectory(const std::string& name, const std::string& requested = "");
  /// The asset directory: $<NAME>_ASSET_DIR if set, else the first existing folder of
  /// assetCandidates() for the running program; empty, with a log line naming the places looked
  /// in, when there is none.
  static std::string assetDirectory(const std::string& name, const std::string& installedDir);
  /// Where the assets of program `name` in `exeDir` may be, in the order they are tried:
  /// `<exeDir>/assets` (a build tree, or a copy unpacked into one folder),
  /// `<exeDir>/../share/<name>/assets` (an installed copy under whatever prefix it was moved to)
  /// and `installedDir` (the data folder of the prefix it was built for; skipped when empty).
  static std::vector<std::string> assetCandidates(const std::string& exeDir, const std::string& name,
                                                  const std::string& installedDir);
  /// The environment variable `what` of program `name`: its name in capitals, with '_' for anything
  /// but letters and digits, then '_' and `what` ("mygame", "DATA_DIR": MYGAME_DATA_DIR).
  static std::string variable(const std::string& name, std::string_view what);
  /// The first of `candidates` that is a directory, or empty.
  static std::string firstDirectory(const std::vector<std::string>& candidates);
  /// The folder of the running program, or empty.
  static std::string executableDirectory();
  /// Creates a directory and its parents; true when it exists afterwards.
  static bool makeDirectories(const std::string& path);
};

}  // namespace engine
