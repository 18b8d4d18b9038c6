#pragma once
// The glyph atlas: fixed-size pages of 8-bit coverage (one byte per texel, 0 = empty, 255 = inside),
// filled shelf by shelf. A page that runs out of room is left as it is and a new page is started, so a
// glyph's place never moves and quads made earlier stay valid. Each page carries a version that goes up
// whenever its pixels change; the renderer uploads a page again when the version differs from the one
// it uploaded.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

/// One page of coverage texels, row 0 at the top.
struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height bytes
  std::uint64_t version = 0;         // goes up on every change
};

/// Where a rasterised glyph lives and how to place it.
struct AtlasGlyph {
  int page = 0;
  int x = 0, y = 0;           // top-left texel in the page (including the empty border)
  int width = 0, height = 0;  // texels including the empty border; 0 for blank glyphs such as space
  float offsetX = 0;          // left edge relative to the pen, in raster pixels
  float offsetY = 0;          // top edge relative to the baseline, in raster pixels, y up
  int rasterSize = 0;         // the em size in pixels it was rasterised at
};

class GlyphAtlas {
 public:
  /// An atlas whose pages are `pageSize` texels square.
  explicit GlyphAtlas(int pageSize = 1024) : pageSize_(pageSize) {}

  /// The glyph `glyphIndex` of `font` at em size `rasterSize` pixels, outlined (dilated) by `outline`
  /// pixels when above 0; rasterised and packed on first use.
  const AtlasGlyph& glyph(const Font& font, int glyphIndex, int rasterSize, int outline = 0);
  /// The pages, in index order.
  const std::vector<AtlasPage>& pages() const { return pages_; }
  /// The side of every page in texels.
  int pageSize() const { return pageSize_; }
  /// The number of glyphs rasterised so far.
  std::size_t glyphCount() const { return glyphs_.size(); }

  /// The bucketed raster size for a glyph wanted at `pixels` em size: the smallest bucket at or above
  /// it (bounded to the supported range), so drawing only ever shrinks a glyph slightly.
  static int rasterSizeFor(float pixels);

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  struct Key {
    const Font* font = nullptr;
    int glyph = 0, size = 0, outline = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct PageState {
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
  };

  bool place(int w, int h, int& page, int& x, int& y);
  bool placeOnPage(int pageIndex, int w, int h, int& x, int& y);

  int pageSize_ = 1024;
  std::vector<AtlasPage> pages_;
  std::vector<PageState> pageStates_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace engine
