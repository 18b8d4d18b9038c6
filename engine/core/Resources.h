#pragma once
// Templates by resource path. A path names either a template built by a registered C++ builder or a
// data file under the asset root (the path plus one of the registered extensions). Templates are
// detached object trees that stay loaded; instantiate() copies them into the world.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/TextFile.h"

namespace engine {

class Resources {
 public:
  /// Builds a template tree.
  using Builder = std::function<std::unique_ptr<GameObject>()>;
  /// Builds a template tree from a data file's text; on failure returns nullptr and sets `error`
  /// to a message that names the line or key and what is wrong.
  using FileLoader = std::function<std::unique_ptr<GameObject>(std::string_view text, const std::string& file,
                                                               std::string& error)>;

  /// Resources under `assetRoot` (a folder; empty means no data files).
  explicit Resources(std::string assetRoot);

  /// The folder data files are read from.
  const std::string& assetRoot() const { return root_; }
  void setAssetRoot(std::string root) { root_ = std::move(root); }

  /// Registers a C++ builder under `path` (replacing an earlier one and its cached template).
  void registerBuilder(std::string path, Builder builder);
  /// Registers a loader for data files ending in `extension` (with the dot, e.g. ".board").
  void registerFileLoader(std::string extension, FileLoader loader);
  /// Builders that every new Resources starts with (registered by the game at start-up).
  static void registerDefaultBuilder(std::string path, Builder builder);

  /// The template at `path`, or nullptr (logged once per path) when there is none, the path is
  /// refused, or its file fails to load.
  const GameObject* load(std::string_view path);
  /// The last load error for `path` (empty if none).
  std::string lastError(std::string_view path) const;
  /// Forgets a cached template (the next load builds it again).
  void unload(std::string_view path);

  /// The text of a data file at `pathWithExtension` under the asset root, or none (also when it
  /// is not a regular file or is larger than kMaxAssetTextBytes).
  std::optional<std::string> readText(std::string_view pathWithExtension) const;
  /// The same read, with why it failed: a path that is refused reads as not found.
  TextFileResult readFile(std::string_view pathWithExtension) const;
  /// The full file name for a resource path with extension, or none when the path is refused.
  std::optional<std::string> resolve(std::string_view pathWithExtension) const;

  /// True when a resource path is relative and has no empty, "." or ".." parts and no backslashes.
  static bool isSafePath(std::string_view path);

 private:
  void logMissingOnce(const std::string& path, const std::string& why);

  std::string root_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, FileLoader, std::less<>> loaders_;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> cache_;
  std::map<std::string, std::string, std::less<>> errors_;
  std::set<std::string, std::less<>> logged_;
};

/// Loads a template from the current world's resources.
const GameObject* loadResource(std::string_view path);

}  // namespace engine
