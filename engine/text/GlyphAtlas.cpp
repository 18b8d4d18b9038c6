/*
 * Rasterises glyphs on demand and packs them into square coverage pages. A request is clamped,
 * looked up by font, glyph, size and outline, and on a miss rasterised, thickened if outlined,
 * given room by the shelf packer, copied in and remembered. Pages and their shelf states sit in
 * two vectors that share one index and must grow together. Entries are never dropped here and are
 * keyed by the font's address, so a font must outlive the atlas's use of it.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/text/Font.h"

namespace engine {

namespace {

constexpr int kBorder = 1;  // empty texels around each glyph so bilinear sampling never bleeds
constexpr int kMinRasterSize = 6;
constexpr int kMaxRasterSize = 512;
constexpr int kExactUpTo = 16;  // below this every whole pixel size gets its own bucket
constexpr float kBucketStep = 1.08f;
constexpr int kMaxOutline = 24;

// Built once, strictly ascending and ending at exactly 512, which the binary search in
// rasterSizeFor() relies on. After 16 the sizes run 17, 18, 19, 21, 23 and so on.
const std::vector<int>& buckets() {
  static const std::vector<int> table = [] {
    std::vector<int> sizes;
    for (int s = kMinRasterSize; s <= kExactUpTo; ++s) sizes.push_back(s);
    int s = kExactUpTo;
    while (s < kMaxRasterSize) {
      s = std::max(s + 1, static_cast<int>(std::lround(s * kBucketStep)));
      sizes.push_back(std::min(s, kMaxRasterSize));
    }
    return sizes;
  }();
  return table;
}

// Grows the coverage by `radius` pixels with a soft edge: each texel takes the strongest neighbour
// within the radius, faded by how far past the radius that neighbour lies.
std::vector<unsigned char> dilate(const std::vector<unsigned char>& src, int w, int h, int radius, int& outW,
                                  int& outH) {
  outW = w + 2 * radius;
  outH = h + 2 * radius;
  std::vector<unsigned char> out(static_cast<std::size_t>(outW) * outH, 0);
  struct Tap {
    int dx, dy;
    float weight;
  };
  std::vector<Tap> taps;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      // Full weight up to half a pixel inside the radius, fading to none half a pixel outside.
      // With radius 2, offset (1,1) gets 1, (2,0) gets 0.5, (2,1) about 0.26, and (2,2) is
      // dropped.
      const float weight = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
      if (weight > 0) taps.push_back({dx, dy, weight});
    }
  for (int y = 0; y < outH; ++y)
    for (int x = 0; x < outW; ++x) {
      float best = 0;
      for (const Tap& t : taps) {
        // The output is larger by the radius on each side, so output texel (radius, radius) lies
        // over source texel (0, 0).
        const int sx = x - radius + t.dx, sy = y - radius + t.dy;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        best = std::max(best, src[static_cast<std::size_t>(sy) * w + sx] * t.weight);
        if (best >= 255) break;
      }
      out[static_cast<std::size_t>(y) * outW + x] = static_cast<unsigned char>(std::lround(best));
    }
  return out;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.font);
  for (int v : {k.glyph, k.size, k.outline}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

// The small tolerance keeps float noise from choosing the next bucket: 16.0005 still gives 16,
// while 19.2 rounds up to 20 and lands in bucket 21. Sizes above the table get its last entry.
int GlyphAtlas::rasterSizeFor(float pixels) {
  const auto& table = buckets();
  if (!(pixels > table.front())) return table.front();  // also catches NaN
  auto it = std::lower_bound(table.begin(), table.end(), static_cast<int>(std::ceil(pixels - 1e-3f)));
  return it == table.end() ? table.back() : *it;
}

// The returned reference stays valid across later calls, because unordered_map keeps its elements
// in place when it rehashes.
const AtlasGlyph& GlyphAtlas::glyph(const Font& font, int glyphIndex, int rasterSize, int outline) {
  rasterSize = std::clamp(rasterSize, kMinRasterSize, kMaxRasterSize);
  outline = std::clamp(outline, 0, kMaxOutline);
  const Key key{&font, glyphIndex, rasterSize, outline};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  AtlasGlyph g;
  g.rasterSize = rasterSize;
  int w = 0, h = 0, x0 = 0, y0 = 0;
  std::vector<unsigned char> bitmap = font.rasterise(glyphIndex, float(rasterSize), w, h, x0, y0);
  if (w > 0 && h > 0) {
    if (outline > 0) {
      int ow = 0, oh = 0;
      bitmap = dilate(bitmap, w, h, outline, ow, oh);
      w = ow;
      h = oh;
      // Dilation adds texels on the left and top too, so the corner moves out by the same amount
      // and the outline stays centred on the plain glyph.
      x0 -= outline;
      y0 -= outline;
    }
    const int pw = w + 2 * kBorder, ph = h + 2 * kBorder;
    int page = 0, px = 0, py = 0;
    if (place(pw, ph, page, px, py)) {
      AtlasPage& p = pages_[page];
      for (int row = 0; row < h; ++row)
        std::copy_n(
            bitmap.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
            p.pixels.begin() + static_cast<std::ptrdiff_t>(py + kBorder + row) * p.width + px + kBorder);
      ++p.version;
      g.page = page;
      g.x = px;
      g.y = py;
      g.width = pw;
      g.height = ph;
      g.offsetX = float(x0 - kBorder);
      // The rasteriser counts y downwards and AtlasGlyph counts it upwards, hence the sign change:
      // y0 = -10 with a border of 1 gives 11.
      g.offsetY = float(-(y0 - kBorder));
    } else {
      logLine("glyph atlas: glyph " + std::to_string(glyphIndex) + " at " + std::to_string(rasterSize) +
              " px does not fit a page of " + std::to_string(pageSize_) + " texels; drawn blank");
    }
  }
  // Blank and unplaceable glyphs are stored as well, with width 0, so they are neither rasterised
  // nor logged again for the same key.
  return glyphs_.emplace(key, g).first->second;
}

bool GlyphAtlas::place(int w, int h, int& page, int& x, int& y) {
  // Refusing oversized glyphs first means no page is added for them, and the placement on a fresh
  // page below cannot fail.
  if (w > pageSize_ || h > pageSize_) return false;
  // Earlier pages may still have room on their shelves for small glyphs; try them before growing.
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
    if (placeOnPage(i, w, h, x, y)) {
      page = i;
      return true;
    }
  AtlasPage fresh;
  fresh.width = fresh.height = pageSize_;
  fresh.pixels.assign(static_cast<std::size_t>(pageSize_) * pageSize_, 0);
  fresh.version = 1;
  pages_.push_back(std::move(fresh));
  pageStates_.emplace_back();
  page = static_cast<int>(pages_.size()) - 1;
  return placeOnPage(page, w, h, x, y);
}

bool GlyphAtlas::placeOnPage(int pageIndex, int w, int h, int& x, int& y) {
  PageState& state = pageStates_[pageIndex];
  // A shelf is reused only by glyphs close to its height, so tall shelves are not filled with
  // small glyphs that waste the space above them.
  for (Shelf& shelf : state.shelves) {
    // A shelf 20 texels high takes glyphs from 14 to 20 high; one of 13 has to go elsewhere.
    if (h <= shelf.height && h * 10 >= shelf.height * 7 && shelf.used + w <= pageSize_) {
      x = shelf.used;
      y = shelf.y;
      shelf.used += w;
      return true;
    }
  }
  if (state.nextShelfY + h > pageSize_) return false;
  Shelf shelf{state.nextShelfY, h, w};
  state.nextShelfY += h;
  state.shelves.push_back(shelf);
  x = 0;
  y = shelf.y;
  return true;
}

}  // namespace engine
