#pragma once
// Every interface icon of the game drawn once into one atlas, registered with the renderer as one
// texture, so a screen full of icons is one batch. Built the first time an icon is asked for.
//
// The build paints the atlas once more into a file (tools/icons), which a start loads instead of
// painting it again; the file names the painters it was drawn by, and a program whose painters
// differ paints its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/art/SpriteAtlas.h"
#include "shell/art/Icon.h"

class IconAtlas {
 public:
  /// Pixels per icon side; icons stay sharp up to about this size on screen.
  static constexpr int kIconPixels = 248;
  /// Room around each icon so that filtering never bleeds a neighbour in.
  static constexpr int kPadding = 4;

  /// The atlas of this process, built (or waited for, see prepare()) and registered on first use.
  static const IconAtlas& shared();
  /// Starts loading (or drawing, see loadOrPaint()) the shared atlas on a thread of its own, so that
  /// it is ready when the first icon is asked for (the program calls it before it opens its window).
  /// Nothing happens in builds without threads or when the atlas is already under way.
  static void prepare();
  /// Draws the atlas without registering it (for tools and tests).
  IconAtlas();

  /// The stamp of the painters this program is built with: a hash of their sources, made by the
  /// build. A cache file drawn by other painters carries another stamp and is refused.
  static std::uint64_t paintStamp();
  /// Where the cache file is looked for, in order: where the build writes it, then where an
  /// installed program has it.
  static std::vector<std::string> cachePaths();
  /// The atlas read from the cache file at `path` (not registered), or none with `error` naming the
  /// file and what is wrong with it.
  static std::unique_ptr<IconAtlas> fromCache(const std::string& path, std::string& error);
  /// The atlas from the first usable cache file of `paths`, or painted when there is none; every
  /// file refused gets one log line, as does painting when no file was there at all.
  static std::unique_ptr<IconAtlas> loadOrPaint(const std::vector<std::string>& paths);
  /// Writes the picture (taken before registering) as a cache file; false with `error` if it cannot.
  bool writeCache(const std::string& path, std::string& error) const;

  /// Where an icon is (no picture for Icon::Count).
  engine::Sprite sprite(Icon icon) const { return atlas_.sprite(static_cast<int>(icon)); }
  /// The whole picture (drawn again if the registry let it go after an upload).
  const engine::Image& image() const;
  /// The texture id once registered (0 before).
  engine::TextureId texture() const { return atlas_.texture(); }
  /// The icons by their names (see iconName), for code that knows no Icon, such as the demos.
  const engine::SpriteAtlas& atlas() const { return atlas_; }

 private:
  explicit IconAtlas(engine::SpriteAtlas atlas) : atlas_(std::move(atlas)) {}

  engine::SpriteAtlas atlas_;
};

/// Where `icon` is in the shared atlas (no picture for Icon::Count).
engine::Sprite iconSprite(Icon icon);
