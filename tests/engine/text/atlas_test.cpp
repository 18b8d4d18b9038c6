/*
 * Checks how glyphs are rasterised, packed into pages and found again. A wanted size is mapped to
 * a raster size; asking the atlas for a glyph at a size returns its page, rectangle and offsets,
 * and the first request draws it. The tests read the page pixels through that rectangle and
 * compare them with earlier copies, with the font's own bitmap or with another glyph. They need
 * the DejaVu Sans font and stop early without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TestFonts.h"
#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using engine::testing::regularTestFont;

TEST(GlyphAtlasBuckets, RasterSizeIsAtOrJustAboveTheWantedSize) {
  int previous = 0;
  // The step of 0.25 is exact in binary, so the loop ends on 512 itself. At 100 px the bucket may
  // lie between 100 and 109, and it may not shrink as the size grows.
  for (float px = 6; px <= 512; px += 0.25f) {
    const int bucket = GlyphAtlas::rasterSizeFor(px);
    EXPECT_GE(bucket, px) << px;
    EXPECT_LE(bucket, px * 1.08f + 1) << px;
    EXPECT_GE(bucket, previous) << px;
    previous = bucket;
  }
  EXPECT_EQ(GlyphAtlas::rasterSizeFor(2), GlyphAtlas::rasterSizeFor(6));
  EXPECT_EQ(GlyphAtlas::rasterSizeFor(5000), 512);
}

TEST(GlyphAtlasBuckets, BucketsAreFewAcrossTheInterfaceRange) {
  std::vector<int> seen;
  for (float px = 20; px <= 160; px += 0.5f) seen.push_back(GlyphAtlas::rasterSizeFor(px));
  // std::unique removes neighbouring duplicates, which is enough because the buckets do not
  // decrease; 281 sizes must collapse to 30 or fewer.
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_LE(seen.size(), 30u);
}

struct Placed {
  AtlasGlyph glyph;
  std::vector<std::uint8_t> texels;
};

// Copies row by row, as the glyph's rows lie a full page width apart. Call it for a placed glyph:
// a blank one such as a space may have no page to index.
std::vector<std::uint8_t> copyTexels(const GlyphAtlas& atlas, const AtlasGlyph& g) {
  const AtlasPage& p = atlas.pages()[g.page];
  std::vector<std::uint8_t> out;
  for (int y = g.y; y < g.y + g.height; ++y)
    out.insert(out.end(), p.pixels.begin() + y * p.width + g.x,
               p.pixels.begin() + y * p.width + g.x + g.width);
  return out;
}

TEST(GlyphAtlasGrowth, FullPagesAreFollowedByNewOnesAndGlyphsNeverMove) {
  const Font* font = regularTestFont();
  ASSERT_NE(font, nullptr);
  // Pages this small cannot hold 26 letters at 48 px, which forces the growth under test.
  GlyphAtlas atlas(128);
  std::vector<Placed> placed;
  std::vector<std::uint64_t> versions;
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    const std::size_t pagesBefore = atlas.pages().size();
    const AtlasGlyph& g = atlas.glyph(*font, font->glyphIndex(c), 48);
    ASSERT_GT(g.width, 0);
    ASSERT_LE(g.x + g.width, 128);
    ASSERT_LE(g.y + g.height, 128);
    // The page the glyph landed on was changed, and its version says so.
    if (g.page < static_cast<int>(versions.size())) {
      // The versions were saved before this glyph, so a page missing from them is new and has
      // nothing to compare with.
      EXPECT_GT(atlas.pages()[g.page].version, versions[g.page]);
    }
    EXPECT_GE(atlas.pages().size(), pagesBefore);
    versions.clear();
    for (const AtlasPage& p : atlas.pages()) versions.push_back(p.version);
    placed.push_back({g, copyTexels(atlas, g)});
  }
  EXPECT_GE(atlas.pages().size(), 3u);
  EXPECT_EQ(atlas.glyphCount(), 26u);
  // Every glyph is where it was put, with the same texels, after all the growth.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const AtlasGlyph& again = atlas.glyph(*font, font->glyphIndex(U'A' + i), 48);
    EXPECT_EQ(again.page, placed[i].glyph.page);
    EXPECT_EQ(again.x, placed[i].glyph.x);
    EXPECT_EQ(again.y, placed[i].glyph.y);
    EXPECT_EQ(copyTexels(atlas, again), placed[i].texels) << i;
  }
  // Asking again rasterises nothing and changes no page.
  for (std::size_t p = 0; p < versions.size(); ++p) EXPECT_EQ(atlas.pages()[p].version, versions[p]);
  EXPECT_EQ(atlas.glyphCount(), 26u);
}

TEST(GlyphAtlasGrowth, GlyphsOnAPageNeverOverlap) {
  const Font* font = regularTestFont();
  ASSERT_NE(font, nullptr);
  GlyphAtlas atlas(256);
  std::vector<AtlasGlyph> glyphs;
  // Four sizes of 94 characters mix tall and short glyphs on the same pages, where packing errors
  // would show.
  for (int size : {12, 20, 33, 61}) {
    for (char32_t c = U'!'; c <= U'~'; ++c) {
      const AtlasGlyph& g = atlas.glyph(*font, font->glyphIndex(c), size);
      if (g.width > 0) glyphs.push_back(g);
    }
  }
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
      const AtlasGlyph& a = glyphs[i];
      const AtlasGlyph& b = glyphs[j];
      // Rectangles on different pages may share coordinates; on one page they may touch but not
      // overlap.
      if (a.page != b.page) continue;
      const bool apart =
          a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      ASSERT_TRUE(apart) << i << " and " << j;
    }
}

TEST(GlyphAtlasGlyphs, GlyphsHaveInkInsideAndAnEmptyBorder) {
  const Font* font = regularTestFont();
  ASSERT_NE(font, nullptr);
  GlyphAtlas atlas;
  for (char32_t c : {U'O', U'i', U'W', U'.', U'g'}) {
    const AtlasGlyph& g = atlas.glyph(*font, font->glyphIndex(c), 64);
    const AtlasPage& p = atlas.pages()[g.page];
    int ink = 0, border = 0;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const int v = p.pixels[(g.y + y) * p.width + g.x + x];
        // The border is summed, so a single faint texel fails the test. With it empty, sampling
        // between texels at the edge picks up nothing from a neighbour.
        if (x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1)
          border += v;
        else
          ink += v > 200;
      }
    EXPECT_EQ(border, 0) << char(c);
    EXPECT_GT(ink, 4) << char(c);
    // Inside the border the texels are exactly the font's own rasterisation.
    int w = 0, h = 0, x0 = 0, y0 = 0;
    const auto bitmap = font->rasterise(font->glyphIndex(c), 64, w, h, x0, y0);
    ASSERT_EQ(w + 2, g.width);
    ASSERT_EQ(h + 2, g.height);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(p.pixels[(g.y + 1 + y) * p.width + g.x + 1 + x], bitmap[y * w + x])
            << char(c) << x << "," << y;
    EXPECT_FLOAT_EQ(g.offsetX, x0 - 1.0f);
    // The bitmap's y0 grows downwards and offsetY upwards, hence the change of sign; the border
    // adds one. A y0 of -47 gives an offsetY of 48.
    EXPECT_FLOAT_EQ(g.offsetY, 1.0f - y0);
  }
  // The descender of 'g' reaches below the baseline and the top of 'O' sits near the cap height.
  const AtlasGlyph& g = atlas.glyph(*font, font->glyphIndex(U'g'), 64);
  // offsetY is the top edge above the baseline, so subtracting the height gives the bottom edge,
  // negative when below it.
  EXPECT_LT(g.offsetY - g.height, -5);
  const AtlasGlyph& o = atlas.glyph(*font, font->glyphIndex(U'O'), 64);
  EXPECT_NEAR(o.offsetY, 0.73f * 64, 4);
}

TEST(GlyphAtlasGlyphs, SpacesTakeNoRoom) {
  const Font* font = regularTestFont();
  ASSERT_NE(font, nullptr);
  GlyphAtlas atlas;
  EXPECT_EQ(atlas.glyph(*font, font->glyphIndex(U' '), 40).width, 0);
  EXPECT_TRUE(atlas.pages().empty());
}

TEST(GlyphAtlasGlyphs, OutlinedGlyphsCoverTheirFill) {
  const Font* font = regularTestFont();
  ASSERT_NE(font, nullptr);
  GlyphAtlas atlas;
  const int r = 3;
  // Both glyphs are held by value, so the second request cannot disturb the first whatever the
  // atlas does with its storage.
  const AtlasGlyph fill = atlas.glyph(*font, font->glyphIndex(U'e'), 50);
  const AtlasGlyph outline = atlas.glyph(*font, font->glyphIndex(U'e'), 50, r);
  ASSERT_EQ(outline.width, fill.width + 2 * r);
  ASSERT_EQ(outline.height, fill.height + 2 * r);
  EXPECT_FLOAT_EQ(outline.offsetX, fill.offsetX - r);
  EXPECT_FLOAT_EQ(outline.offsetY, fill.offsetY + r);
  const AtlasPage& fp = atlas.pages()[fill.page];
  const AtlasPage& op = atlas.pages()[outline.page];
  long fillInk = 0, outlineInk = 0;
  for (int y = 0; y < fill.height; ++y)
    for (int x = 0; x < fill.width; ++x) {
      const int f = fp.pixels[(fill.y + y) * fp.width + fill.x + x];
      // The outline starts r texels further left and up, so the same point of the letter sits r
      // further into its rectangle.
      const int o = op.pixels[(outline.y + y + r) * op.width + outline.x + x + r];
      ASSERT_GE(o, f) << x << "," << y;
      fillInk += f;
    }
  for (int y = 0; y < outline.height; ++y)
    for (int x = 0; x < outline.width; ++x)
      outlineInk += op.pixels[(outline.y + y) * op.width + outline.x + x];
  EXPECT_GT(outlineInk, fillInk * 3 / 2);
}

TEST(GlyphAtlasGlyphs, GlyphLargerThanAPageIsBlankAndLogged) {
  const Font* font = regularTestFont();
  ASSERT_NE(font, nullptr);
  testsupport::LogCapture log;
  // A reference, so it also shows lines logged later; the capture must exist before the glyph is
  // requested.
  const std::vector<std::string>& lines = log.lines();
  GlyphAtlas atlas(32);
  const AtlasGlyph& g = atlas.glyph(*font, font->glyphIndex(U'M'), 200);
  EXPECT_EQ(g.width, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("does not fit"), std::string::npos);
}

}  // namespace
}  // namespace engine
