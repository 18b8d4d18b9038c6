/*
 * Paints the icons side by side into one RGBA picture and hands out regions of it. The constructor
 * draws them and records their cells, shared() then registers the picture, and sprite() turns a
 * recorded cell into texture coordinates. An atlas made with the constructor alone gives sprites
 * with texture 0.
 */
#include "engine/ui/art/IconAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/TextureRegistry.h"
#include "engine/ui/art/IconPainter.h"

namespace engine {

IconAtlas::IconAtlas() {
  const int cell = kIconPixels + 2 * kPadding;
  const int columns = 8;
  // Rounds up, so a partly filled last row still gets its space: 9 icons would take (9 + 7) / 8 =
  // 2 rows.
  const int rows = (kIconCount + columns - 1) / columns;
  image_.width = cell * columns;
  image_.height = cell * rows;
  image_.pixels.assign(static_cast<size_t>(image_.width) * image_.height * 4, 0);
  for (int i = 0; i < kIconCount; ++i) {
    Image icon = IconPainter::draw(static_cast<Icon>(i), kIconPixels);
    int x0 = (i % columns) * cell + kPadding, y0 = (i / columns) * cell + kPadding;
    for (int y = 0; y < kIconPixels; ++y) {
      const std::uint8_t* src = &icon.pixels[static_cast<size_t>(y) * kIconPixels * 4];
      std::uint8_t* dst = &image_.pixels[(static_cast<size_t>(y0 + y) * image_.width + x0) * 4];
      std::memcpy(dst, src, static_cast<size_t>(kIconPixels) * 4);
    }
    cells_[static_cast<size_t>(i)] = {static_cast<float>(x0), static_cast<float>(y0),
                                      static_cast<float>(kIconPixels), static_cast<float>(kIconPixels)};
  }
}

const IconAtlas& IconAtlas::shared() {
  static IconAtlas* atlas = [] {
    // Built once for the whole process and never freed: textures outlive any one world.
    static IconAtlas a;
    a.texture_ = TextureRegistry::create(a.image_);
    return &a;
  }();
  return *atlas;
}

Sprite IconAtlas::sprite(Icon icon) const {
  // Clamped, so a value outside the range gives the first or last icon instead of reading past
  // cells_.
  int i = std::clamp(static_cast<int>(icon), 0, kIconCount - 1);
  const Rect& r = cells_[static_cast<size_t>(i)];
  float w = static_cast<float>(image_.width), h = static_cast<float>(image_.height);
  // Texture coordinates run from the top left, like the picture's rows.
  Sprite s;
  s.ref.texture = texture_;
  s.ref.uvMin = {r.x / w, r.y / h};
  s.ref.uvMax = {(r.x + r.w) / w, (r.y + r.h) / h};
  s.size = {r.w, r.h};
  return s;
}

}  // namespace engine
