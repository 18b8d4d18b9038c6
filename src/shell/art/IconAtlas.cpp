/*
 * Supplies the icon atlas, from a cache file if one fits and by painting it otherwise. prepare()
 * may start that work on another thread; the first shared() call takes the result, or does the
 * work itself, then registers the texture and keeps the atlas for good. A mutex guards the pending
 * future and the started flag, so the two calls can't both start a load.
 */
#include "shell/art/IconAtlas.h"

#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/art/SpriteAtlasFile.h"
#include "shell/art/IconPainter.h"

namespace {

std::vector<std::string> iconNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kIconCount; ++i) names.emplace_back(iconName(static_cast<Icon>(i)));
  return names;
}

constexpr engine::SpriteAtlas::Layout kLayout{IconAtlas::kIconPixels, IconAtlas::kPadding, 8};

// Stamp and picture size come from the same constants and layout used for painting, so a change to
// the icon count or layout also changes the size a cache file must have.
engine::SpriteAtlasFile::Expect cacheExpect() {
  return {IconAtlas::paintStamp(), engine::SpriteAtlas::imageWidth(kIconCount, kLayout),
          engine::SpriteAtlas::imageHeight(kIconCount, kLayout)};
}

}  // namespace

IconAtlas::IconAtlas()
    : atlas_(iconNames(), kLayout,
             [](int i, int pixels) { return IconPainter::draw(static_cast<Icon>(i), pixels); }) {}

// With neither macro defined the list is empty, and loadOrPaint() goes straight to painting.
std::vector<std::string> IconAtlas::cachePaths() {
  std::vector<std::string> paths;
#ifdef SLIDEBOUND_ICON_CACHE_BUILT
  paths.emplace_back(SLIDEBOUND_ICON_CACHE_BUILT);
#endif
#ifdef SLIDEBOUND_ICON_CACHE_INSTALLED
  paths.emplace_back(SLIDEBOUND_ICON_CACHE_INSTALLED);
#endif
  return paths;
}

std::unique_ptr<IconAtlas> IconAtlas::fromCache(const std::string& path, std::string& error) {
  std::optional<engine::Image> image = engine::SpriteAtlasFile::read(path, cacheExpect(), error);
  if (!image) return nullptr;
  std::optional<engine::SpriteAtlas> atlas =
      engine::SpriteAtlas::fromImage(iconNames(), kLayout, std::move(*image));
  if (!atlas) {
    error = path + ": does not fit the icon layout";
    return nullptr;
  }
  // The constructor that takes a finished atlas is private, so std::make_unique can't call it.
  return std::unique_ptr<IconAtlas>(new IconAtlas(std::move(*atlas)));
}

std::unique_ptr<IconAtlas> IconAtlas::loadOrPaint(const std::vector<std::string>& paths) {
  bool refused = false;
  for (const std::string& path : paths) {
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing, so such a path
    // is skipped like a missing file.
    if (!std::filesystem::exists(path, ec)) continue;
    std::string error;
    if (std::unique_ptr<IconAtlas> loaded = fromCache(path, error)) return loaded;
    engine::logLine("icons: " + error + "; painting them instead");
    refused = true;
  }
  if (!refused) {
    std::string tried;
    for (const std::string& path : paths) tried += (tried.empty() ? "" : ", ") + path;
    engine::logLine("icons: no painted atlas (looked in " + (tried.empty() ? std::string("nothing") : tried) +
                    "); painting them");
  }
  return std::make_unique<IconAtlas>();
}

bool IconAtlas::writeCache(const std::string& path, std::string& error) const {
  return engine::SpriteAtlasFile::write(path, atlas_.image(), paintStamp(), error);
}

namespace {

// The loading or drawing started by prepare(), if any.
std::future<std::unique_ptr<IconAtlas>>& preparedAtlas() {
  static std::future<std::unique_ptr<IconAtlas>> f;
  return f;
}
std::mutex& preparedMutex() {
  static std::mutex m;
  return m;
}
// Read and written only while preparedMutex() is held.
bool& preparedOnce() {
  static bool started = false;
  return started;
}

}  // namespace

void IconAtlas::prepare() {
#if !defined(SLIDEBOUND_THREADS) || SLIDEBOUND_THREADS
  std::lock_guard lock(preparedMutex());
  if (preparedOnce()) return;
  preparedOnce() = true;
  // The future is kept in a static because dropping one from std::async would block until the task
  // ends.
  preparedAtlas() = std::async(std::launch::async, [] { return loadOrPaint(cachePaths()); });
#endif
}

const IconAtlas& IconAtlas::shared() {
  // The static's initialiser runs once even when several threads arrive together; the others wait
  // for it to finish.
  static IconAtlas* atlas = [] {
    // Built once for the whole process and never freed: textures outlive any one world.
    std::unique_ptr<IconAtlas> made;
    {
      std::lock_guard lock(preparedMutex());
      // Set even if prepare() never ran, so that a later prepare() doesn't load an atlas nobody
      // would collect.
      preparedOnce() = true;
      // get() waits for the task while the lock is held; this can't deadlock, since loadOrPaint()
      // never takes this mutex.
      if (preparedAtlas().valid()) made = preparedAtlas().get();
    }
    // Reached when prepare() was not called or was compiled to nothing.
    if (!made) made = loadOrPaint(cachePaths());
    // Textures are registered on the thread that draws the frames.
    made->atlas_.registerTexture();
    // Loading or drawing the icons again gives the same pixels, so the registry need not keep them
    // once the graphics card has them.
    engine::TextureRegistry::setRemake(made->texture(),
                                       [] { return loadOrPaint(cachePaths())->atlas_.image(); });
    return made.release();
  }();
  return *atlas;
}

const engine::Image& IconAtlas::image() const {
  // Asks the registry first and uses the atlas's own image only when that returns null.
  if (const engine::Image* pixels = engine::TextureRegistry::pixels(texture())) return *pixels;
  return atlas_.image();
}

engine::Sprite iconSprite(Icon icon) { return IconAtlas::shared().sprite(icon); }
