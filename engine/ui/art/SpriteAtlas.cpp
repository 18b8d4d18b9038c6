#include "engine/ui/art/SpriteAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/render/TextureRegistry.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::vector<std::string> names, const Layout& layout, const Painter& paint)
    : names_(std::move(names)) {
  const int n = count();
  const int cell = layout.pixels + 2 * layout.padding;
  const int rows = (n + layout.columns - 1) / layout.columns;
  image_.width = cell * layout.columns;
  image_.height = cell * rows;
  image_.pixels.assign(static_cast<size_t>(image_.width) * image_.height * 4, 0);
  cells_.reserve(names_.size());
  for (int i = 0; i < n; ++i) {
    const Image picture = paint(i, layout.pixels);
    assert(picture.width == layout.pixels && picture.height == layout.pixels);
    const int x0 = (i % layout.columns) * cell + layout.padding,
              y0 = (i / layout.columns) * cell + layout.padding;
    for (int y = 0; y < layout.pixels; ++y) {
      const std::uint8_t* src = &picture.pixels[static_cast<size_t>(y) * layout.pixels * 4];
      std::uint8_t* dst = &image_.pixels[(static_cast<size_t>(y0 + y) * image_.width + x0) * 4];
      std::memcpy(dst, src, static_cast<size_t>(layout.pixels) * 4);
    }
    cells_.push_back({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(layout.pixels),
                      static_cast<float>(layout.pixels)});
  }
}

void SpriteAtlas::registerTexture() {
  if (texture_ == 0 && count() > 0) texture_ = TextureRegistry::create(image_);
}

Sprite SpriteAtlas::sprite(int index) const {
  if (index < 0 || index >= count()) return {};
  const Rect& r = cells_[static_cast<size_t>(index)];
  const float w = static_cast<float>(image_.width), h = static_cast<float>(image_.height);
  // Texture coordinates run from the top left, like the picture's rows.
  Sprite s;
  s.ref.texture = texture_;
  s.ref.uvMin = {r.x / w, r.y / h};
  s.ref.uvMax = {(r.x + r.w) / w, (r.y + r.h) / h};
  s.size = {r.w, r.h};
  return s;
}

Sprite SpriteAtlas::find(std::string_view name) const {
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? Sprite{} : sprite(static_cast<int>(it - names_.begin()));
}

}  // namespace engine
