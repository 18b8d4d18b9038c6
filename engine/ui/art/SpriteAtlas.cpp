/*
 * Paints named square pictures into a grid in one image, or takes over an image painted earlier,
 * and gives out regions of it. layOut() comes first either way, because it sets the image size and
 * the cells that drawing and sprite() rely on. registerTexture() then hands the pixels to the
 * registry, after which image() looks them up there and sprite() uses the saved size. Sprites
 * fetched before registration carry texture 0, so they have to be fetched again.
 */
#include "engine/ui/art/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <thread>

#include "engine/render/TextureRegistry.h"

#ifndef SLIDEBOUND_THREADS
// A build that sets this to 0 draws the pictures one after another on the calling thread.
#define SLIDEBOUND_THREADS 1
#endif

namespace engine {

namespace {
constexpr int kMaxPainters = 4;
}  // namespace

SpriteAtlas::SpriteAtlas(std::vector<std::string> names, const Layout& layout, const Painter& paint)
    : names_(std::move(names)) {
  layOut(layout);
  const int n = count();
  image_.pixels.assign(static_cast<size_t>(image_.width) * image_.height * 4, 0);
  // Each picture goes into a cell of its own, so the pictures are drawn side by side.
  auto draw = [&](int i) {
    const Image picture = paint(i, layout.pixels);
    assert(picture.width == layout.pixels && picture.height == layout.pixels);
    const Rect& r = cells_[static_cast<size_t>(i)];
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    for (int y = 0; y < layout.pixels; ++y) {
      const std::uint8_t* src = &picture.pixels[static_cast<size_t>(y) * layout.pixels * 4];
      std::uint8_t* dst = &image_.pixels[(static_cast<size_t>(y0 + y) * image_.width + x0) * 4];
      std::memcpy(dst, src, static_cast<size_t>(layout.pixels) * 4);
    }
  };
#if SLIDEBOUND_THREADS
  // Each painter takes its next index from this shared counter, so no picture is drawn twice. The
  // copying needs no lock: cells_ is only read, and the painters write to separate parts of the
  // pixels.
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < n; i = next++) draw(i);
  };
  // A few helpers: each holds a picture's working memory while it draws.
  const int helpers = std::min({n, static_cast<int>(std::thread::hardware_concurrency()), kMaxPainters}) - 1;
  // The calling thread paints too, so 30 pictures on 8 hardware threads give min(30, 8, 4) - 1 = 3
  // helpers. hardware_concurrency() may return 0, and then the caller draws them all. The threads
  // are joined when this vector is destroyed, before the counter and the lambdas they refer to go
  // away.
  std::vector<std::jthread> threads;
  for (int t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
#else
  for (int i = 0; i < n; ++i) draw(i);
#endif
}

int SpriteAtlas::imageWidth(int count, const Layout& layout) {
  return count > 0 ? (layout.pixels + 2 * layout.padding) * layout.columns : 0;
}

int SpriteAtlas::imageHeight(int count, const Layout& layout) {
  return count > 0 ? (layout.pixels + 2 * layout.padding) * ((count + layout.columns - 1) / layout.columns)
                   : 0;
}

void SpriteAtlas::layOut(const Layout& layout) {
  const int n = count();
  const int cell = layout.pixels + 2 * layout.padding;
  image_.width = imageWidth(n, layout);
  image_.height = imageHeight(n, layout);
  cells_.clear();
  cells_.reserve(names_.size());
  for (int i = 0; i < n; ++i) {
    // With the default layout a cell is 264 pixels, so picture 9 lands in column 1 of row 1, at x0
    // = y0 = 268.
    const int x0 = (i % layout.columns) * cell + layout.padding,
              y0 = (i / layout.columns) * cell + layout.padding;
    cells_.push_back({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(layout.pixels),
                      static_cast<float>(layout.pixels)});
  }
}

std::optional<SpriteAtlas> SpriteAtlas::fromImage(std::vector<std::string> names, const Layout& layout,
                                                  Image image) {
  SpriteAtlas atlas;
  atlas.names_ = std::move(names);
  atlas.layOut(layout);
  // layOut() has set the expected sides without any pixels, so they can be compared here. The
  // buffer length is checked too, as the sides alone say nothing about it.
  if (image.width != atlas.image_.width || image.height != atlas.image_.height ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
    return std::nullopt;
  atlas.image_ = std::move(image);
  return atlas;
}

void SpriteAtlas::registerTexture() {
  // The size is saved before the move, because sprite() still divides by it once image_ is
  // emptied. An atlas without pictures is not registered.
  if (texture_ == 0 && count() > 0) {
    // The registry keeps the one copy of the picture.
    width_ = image_.width;
    height_ = image_.height;
    texture_ = TextureRegistry::create(std::move(image_));
    image_ = Image{};
  }
}

const Image& SpriteAtlas::image() const {
  // If the registry does not find the texture, this falls through to image_, which is empty after
  // registration.
  if (texture_ != 0)
    if (const TextureEntry* entry = TextureRegistry::find(texture_)) return entry->image;
  return image_;
}

Sprite SpriteAtlas::sprite(int index) const {
  if (index < 0 || index >= count()) return {};
  const Rect& r = cells_[static_cast<size_t>(index)];
  const float w = static_cast<float>(texture_ ? width_ : image_.width),
              h = static_cast<float>(texture_ ? height_ : image_.height);
  // Texture coordinates run from the top left, like the picture's rows.
  Sprite s;
  s.ref.texture = texture_;
  s.ref.uvMin = {r.x / w, r.y / h};
  s.ref.uvMax = {(r.x + r.w) / w, (r.y + r.h) / h};
  s.size = {r.w, r.h};
  return s;
}

Sprite SpriteAtlas::find(std::string_view name) const {
  // When a name occurs twice, the first one is found.
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? Sprite{} : sprite(static_cast<int>(it - names_.begin()));
}

}  // namespace engine
