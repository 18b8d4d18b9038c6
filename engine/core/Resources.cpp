/*
 * Finds template trees by path, building them on first request and keeping them in a cache that
 * owns them. load() tries the cache, then a registered builder, then a data file for each
 * registered extension. File access goes through resolve(), which applies the path rules before
 * joining the root. Failures are recorded per path for lastError() but not cached, so the next
 * load tries again.
 */
#include "engine/core/Resources.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::vector<std::pair<std::string, Resources::Builder>>& defaultBuilders() {
  // A function-local static is created on first use, so builders can be registered during static
  // initialization in any order.
  static std::vector<std::pair<std::string, Resources::Builder>> list;
  return list;
}
}  // namespace

Resources::Resources(std::string assetRoot) : root_(std::move(assetRoot)) {
  // Copies the list as it stands, so defaults registered later don't reach this instance. For a
  // repeated path the last one wins.
  for (auto& [path, builder] : defaultBuilders()) builders_[path] = builder;
}

void Resources::registerDefaultBuilder(std::string path, Builder builder) {
  defaultBuilders().emplace_back(std::move(path), std::move(builder));
}

void Resources::registerBuilder(std::string path, Builder builder) {
  // Destroys the cached template, so pointers load() returned for this path become invalid. It
  // must come before the move below empties `path`.
  cache_.erase(path);
  builders_[std::move(path)] = std::move(builder);
}

void Resources::registerFileLoader(std::string extension, FileLoader loader) {
  loaders_[std::move(extension)] = std::move(loader);
}

bool Resources::isSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  // Refuse drive letters and any scheme-like prefix too.
  if (path.find(':') != std::string_view::npos) return false;
  size_t start = 0;
  // `<=` lets a trailing slash produce one last empty part: for "a/" start becomes 2, equal to the
  // size, and the path is refused.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> Resources::resolve(std::string_view pathWithExtension) const {
  if (root_.empty() || !isSafePath(pathWithExtension)) return std::nullopt;
  std::string full = root_;
  if (full.back() != '/') full += '/';
  full += pathWithExtension;
  return full;
}

TextFileResult Resources::readFile(std::string_view pathWithExtension) const {
  auto full = resolve(pathWithExtension);
  if (!full) {
    TextFileResult refused;
    // Reported as NotFound so that load() goes on to the next extension instead of stopping.
    refused.error = TextFileError::NotFound;
    refused.message = std::string(pathWithExtension) + ": not a resource path";
    return refused;
  }
  return readTextFile(*full, kMaxAssetTextBytes);
}

std::optional<std::string> Resources::readText(std::string_view pathWithExtension) const {
  TextFileResult read = readFile(pathWithExtension);
  if (!read.ok()) return std::nullopt;
  return std::move(read.text);
}

void Resources::logMissingOnce(const std::string& path, const std::string& why) {
  errors_[path] = why;
  // logged_ is not cleared by a successful load or by unload(), so a later failure updates
  // lastError() without another log line.
  if (logged_.insert(path).second) logLine("resource \"" + path + "\": " + why);
}

const GameObject* Resources::load(std::string_view pathView) {
  std::string path(pathView);
  if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
  if (!isSafePath(path)) {
    logMissingOnce(path, "refused: resource paths are relative and stay inside the asset root");
    return nullptr;
  }
  std::unique_ptr<GameObject> tmpl;
  // A builder takes precedence over files; if it returns null, no file is tried and the path
  // counts as not found.
  if (auto b = builders_.find(path); b != builders_.end()) {
    tmpl = b->second();
  } else {
    // Extensions are tried in the map's sorted order, not registration order. The first file found
    // decides: a read or loader failure ends the search.
    for (auto& [ext, loader] : loaders_) {
      TextFileResult read = readFile(path + ext);
      if (read.error == TextFileError::NotFound) continue;
      if (!read.ok()) {
        logMissingOnce(path, read.message);
        return nullptr;
      }
      std::string error;
      // Dereferencing is valid because readFile() only succeeds after resolve() accepted this same
      // path.
      std::string file = *resolve(path + ext);
      tmpl = loader(read.text, file, error);
      if (!tmpl) {
        logMissingOnce(path, error.empty() ? file + ": could not be loaded" : error);
        return nullptr;
      }
      break;
    }
  }
  if (!tmpl) {
    logMissingOnce(path, "not found");
    return nullptr;
  }
  errors_.erase(path);
  // Taken before the move; the pointer stays valid until the path is unloaded, its builder is
  // replaced or this object goes.
  const GameObject* out = tmpl.get();
  cache_[path] = std::move(tmpl);
  return out;
}

std::string Resources::lastError(std::string_view path) const {
  auto it = errors_.find(path);
  return it == errors_.end() ? std::string{} : it->second;
}

// Frees the template, so pointers to it must no longer be in use; a recorded error stays.
void Resources::unload(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) cache_.erase(it);
}

const GameObject* loadResource(std::string_view path) { return World::current().resources().load(path); }

}  // namespace engine
