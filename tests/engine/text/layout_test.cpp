/*
 * Checks where text layout puts lines and glyph quads, and how it wraps, shrinks, colours and
 * rasterises them. Each test makes its own layout object, often takes an expected width from
 * measure or a line height from lineHeight, and compares it with the lines, quads, bounds and fits
 * flag that layout returns. Y grows upwards: a box's top edge is y + h, and later lines have
 * smaller baselines. Quads refer to glyph bitmaps by atlas page and uv rectangle, which some tests
 * follow back to the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "TestFonts.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

using engine::testing::makeTestLayout;

// Pins alignment to the top left and the colour to white, so tests can reason from the box's
// corner; fields not set here keep the defaults of TextStyle.
TextStyle plainStyle(float size = 40) {
  TextStyle s;
  s.size = size;
  s.color = Color::white();
  s.hAlign = HAlign::Left;
  s.vAlign = VAlign::Top;
  return s;
}

// Left edge of the leftmost quad. Without quads the result stays at 1e9, which makes a position
// check fail instead of passing unnoticed.
float minQuadX(const LaidOutText& t) {
  float m = 1e9f;
  for (const GlyphQuad& q : t.quads) m = std::min(m, q.rect.x);
  return m;
}

struct HCase {
  HAlign align;
  float expectedLeftFraction;  // of the free width
};

void PrintTo(const HCase& c, std::ostream* os) {
  *os << (c.align == HAlign::Left ? "Left" : c.align == HAlign::Center ? "Center" : "Right");
}

class TextHorizontalAlignment : public ::testing::TestWithParam<HCase> {};

TEST_P(TextHorizontalAlignment, LineStartsWhereItsAlignmentPutsIt) {
  auto layout = makeTestLayout();
  const Rect box{100, 200, 800, 300};
  TextStyle s = plainStyle();
  s.hAlign = GetParam().align;
  const float width = layout->measure("Hello there", s).x;
  // Guards the test itself: a measured width near zero would make the alignment checks below
  // almost meaningless.
  ASSERT_GT(width, 100);
  const LaidOutText t = layout->layout("Hello there", box, s);
  ASSERT_EQ(t.lines.size(), 1u);
  // Free width is what the line leaves over. With a 200 wide line in this 800 wide box it is 600,
  // so a centred line starts at 100 + 0.5 * 600 = 400.
  const float expectedLeft = box.x + GetParam().expectedLeftFraction * (box.w - width);
  EXPECT_NEAR(t.lines[0].left, expectedLeft, 1e-3f);
  EXPECT_NEAR(t.bounds.x, expectedLeft, 1e-3f);
  EXPECT_NEAR(t.bounds.w, width, 1e-3f);
  // The glyphs move with the line: the first ink sits just right of the line's start.
  EXPECT_NEAR(minQuadX(t), expectedLeft, 0.2f * s.size);
}

INSTANTIATE_TEST_SUITE_P(Aligns, TextHorizontalAlignment,
                         ::testing::Values(HCase{HAlign::Left, 0}, HCase{HAlign::Center, 0.5f},
                                           HCase{HAlign::Right, 1}));

struct VCase {
  VAlign align;
  float expectedTopFraction;  // top of the block below the box top, as a fraction of the free height
};

void PrintTo(const VCase& c, std::ostream* os) {
  *os << (c.align == VAlign::Top ? "Top" : c.align == VAlign::Middle ? "Middle" : "Bottom");
}

class TextVerticalAlignment : public ::testing::TestWithParam<VCase> {};

TEST_P(TextVerticalAlignment, BlockSitsWhereItsAlignmentPutsIt) {
  auto layout = makeTestLayout();
  const Rect box{0, 100, 1000, 600};
  TextStyle s = plainStyle();
  s.vAlign = GetParam().align;
  const LaidOutText t = layout->layout("one\ntwo", box, s);
  ASSERT_EQ(t.lines.size(), 2u);
  // Measured down from the box's top edge at 100 + 600 = 700. A block 100 high leaves 500 free, so
  // in the middle its top lies at 700 - 250 = 450.
  const float top = box.y + box.h - GetParam().expectedTopFraction * (box.h - t.size.y);
  EXPECT_NEAR(t.bounds.y + t.bounds.h, top, 1e-3f);
  EXPECT_NEAR(t.lines[0].baseline, top - t.lines[0].ascent, 1e-3f);
  // The block ends at the last line's descent, with no extra spacing below it.
  EXPECT_NEAR(t.lines[1].baseline - t.lines[1].descent, t.bounds.y, 1e-3f);
  // Ink is allowed 2 units outside the block, since glyph bitmap boxes round outwards to whole
  // texels.
  for (const GlyphQuad& q : t.quads) {
    EXPECT_LE(q.rect.y + q.rect.h, top + 2);
    EXPECT_GE(q.rect.y, t.bounds.y - 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Aligns, TextVerticalAlignment,
                         ::testing::Values(VCase{VAlign::Top, 0}, VCase{VAlign::Middle, 0.5f},
                                           VCase{VAlign::Bottom, 1}));

TEST(TextWrapping, BreaksAtTheLastSpaceThatFits) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle();
  s.wrap = true;
  // One unit of slack lets the two words fit despite rounding, while a third word is still far too
  // wide.
  const float fitsTwoWords = layout->measure("aaa bbb", s).x + 1;
  const LaidOutText t = layout->layout("aaa bbb ccc", {0, 0, fitsTwoWords, 500}, s);
  ASSERT_EQ(t.lines.size(), 2u);
  // Spaces produce no quads, so "aaa bbb" counts six.
  EXPECT_EQ(t.lines[0].quadCount, 6);
  EXPECT_EQ(t.lines[1].quadCount, 3);
  // The space at the break is swallowed: the second line starts at the box edge like the first.
  EXPECT_NEAR(t.lines[1].left, 0, 1e-4f);
  EXPECT_NEAR(t.lines[1].width, layout->measure("ccc", s).x, 1e-3f);
}

TEST(TextWrapping, EveryLineFitsTheWidth) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(36);
  s.wrap = true;
  const std::string text = "The quick brown fox jumps over the lazy dog while the slow green turtle watches";
  for (float width : {160.f, 240.f, 400.f, 650.f, 900.f}) {
    const LaidOutText t = layout->layout(text, {0, 0, width, 2000}, s);
    // At 900 the text may or may not fit on one line; at the smaller widths it has to wrap, or the
    // width check below would prove little.
    EXPECT_GE(t.lines.size(), width < 900 ? 2u : 1u) << width;
    for (const TextLine& line : t.lines) EXPECT_LE(line.width, width + 1e-3f) << width;
    EXPECT_TRUE(t.fits);
  }
}

TEST(TextWrapping, WordWiderThanTheLineIsCut) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle();
  s.wrap = true;
  // Room for five letters and half a unit more, too little for a sixth, so twelve letters split
  // into 5, 5 and 2.
  const float width = layout->measure("mmmmm", s).x + 0.5f;
  const LaidOutText t = layout->layout("mmmmmmmmmmmm", {0, 0, width, 500}, s);
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(t.lines[0].quadCount, 5);
  EXPECT_EQ(t.lines[1].quadCount, 5);
  EXPECT_EQ(t.lines[2].quadCount, 2);
  for (const TextLine& line : t.lines) EXPECT_LE(line.width, width);
}

// The empty line between the two newlines is kept as a line without quads and takes its full
// height, which puts the first and third baselines two line heights apart.
TEST(TextWrapping, NewlinesBreakEvenWithoutWrapping) {
  auto layout = makeTestLayout();
  const TextStyle s = plainStyle();
  const LaidOutText t = layout->layout("a\n\nb", {0, 0, 1000, 1000}, s);
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(t.lines[1].quadCount, 0);
  EXPECT_NEAR(t.lines[0].baseline - t.lines[2].baseline, 2 * layout->lineHeight(s.size), 1e-3f);
}

// With wrapping off, the line is neither cut nor squeezed: the reported size is the real width
// beyond the box, and fits is what tells the caller.
TEST(TextWrapping, WithoutWrappingALongLineOverflows) {
  auto layout = makeTestLayout();
  const LaidOutText t = layout->layout("a long line of text that cannot fit", {0, 0, 200, 500}, plainStyle());
  EXPECT_EQ(t.lines.size(), 1u);
  EXPECT_GT(t.size.x, 200);
  EXPECT_FALSE(t.fits);
}

class TextLineSpacing : public ::testing::TestWithParam<float> {};

TEST_P(TextLineSpacing, BaselinesAreSpacingTimesLineHeightApart) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(50);
  s.lineSpacing = GetParam();
  const LaidOutText t = layout->layout("one\ntwo\nthree", {0, 0, 1000, 1000}, s);
  ASSERT_EQ(t.lines.size(), 3u);
  const float expected = GetParam() * layout->lineHeight(50);
  EXPECT_NEAR(t.lines[0].baseline - t.lines[1].baseline, expected, 1e-3f);
  EXPECT_NEAR(t.lines[1].baseline - t.lines[2].baseline, expected, 1e-3f);
  // Spacing applies only between baselines. Three lines have two gaps, with the first ascent above
  // and the last descent below left unscaled, so a spacing of 2.0 does not pad the block's outer
  // edges.
  EXPECT_NEAR(t.size.y, t.lines[0].ascent + 2 * expected + t.lines[2].descent, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Spacings, TextLineSpacing, ::testing::Values(0.8f, 1.0f, 1.5f, 2.0f));

// The cases differ in what limits them: a single line is limited by width, a stack of short lines
// by height, and wrapped text by both, since its line count changes with the size.
struct ShrinkCase {
  const char* text;
  Rect box;
  bool wrap;
};

void PrintTo(const ShrinkCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" in " << c.box.w << "x" << c.box.h << (c.wrap ? " wrapped" : "");
}

class TextShrinkToFit : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(TextShrinkToFit, PicksTheLargestSizeThatFits) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(80);
  s.wrap = GetParam().wrap;
  s.shrinkToFit = true;
  s.minSize = 8;
  const Rect box = GetParam().box;
  const LaidOutText t = layout->layout(GetParam().text, box, s);
  EXPECT_TRUE(t.fits);
  // Strictly below the starting size, so a case that needs no shrinking fails here instead of
  // passing without testing anything.
  EXPECT_LT(t.fontSize, 80);
  EXPECT_GE(t.fontSize, 8);
  EXPECT_LE(t.size.x, box.w + 0.01f);
  EXPECT_LE(t.size.y, box.h + 0.01f);
  // Half a pixel larger would not fit, so the text was not shrunk further than it needed.
  TextStyle larger = s;
  larger.size = t.fontSize + 0.5f;
  // Only the wrap width goes into measure, so the height has to be compared separately. Without
  // wrapping, the line breaks stay the same and the text merely grows; with wrapping, it may also
  // gain lines.
  const Vec2 big = layout->measure(GetParam().text, larger, box.w);
  // Exceeding one dimension is enough, because the limiting side differs between the cases.
  EXPECT_TRUE(big.x > box.w || big.y > box.h) << t.fontSize;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextShrinkToFit,
    ::testing::Values(ShrinkCase{"Shrink to fit this long line", {0, 0, 400, 120}, false},
                      ShrinkCase{"Tall\nstack\nof\nlines", {0, 0, 1000, 150}, false},
                      ShrinkCase{
                          "Wrapped words shrink until every line fits the box", {0, 0, 300, 200}, true}));

// The minimum size is a floor that wins over fitting: the text stays at 20 and overflows rather
// than becoming unreadably small.
TEST(TextShrinkToFitLimits, StopsAtTheMinimumSizeAndReportsOverflow) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(80);
  s.shrinkToFit = true;
  s.minSize = 20;
  const LaidOutText t = layout->layout("far too much text for this tiny box", {0, 0, 50, 20}, s);
  EXPECT_FLOAT_EQ(t.fontSize, 20);
  EXPECT_FALSE(t.fits);
}

// Shrinking only goes downwards. The box has plenty of room, yet the style's size remains the
// upper limit.
TEST(TextShrinkToFitLimits, TextThatFitsKeepsItsSize) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(40);
  s.shrinkToFit = true;
  const LaidOutText t = layout->layout("short", {0, 0, 1000, 200}, s);
  EXPECT_FLOAT_EQ(t.fontSize, 40);
}

TEST(TextShrinkToFitLimits, TagSizesShrinkInProportion) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(40);
  s.shrinkToFit = true;
  s.minSize = 4;
  const LaidOutText t = layout->layout("<size=80>H</size>H", {0, 0, 60, 400}, s);
  // The text must really have shrunk, otherwise the ratio below would say nothing about shrinking.
  ASSERT_LT(t.fontSize, 40);
  ASSERT_EQ(t.quads.size(), 2u);
  // Tag sizes are scaled by the same factor as the base: if 40 shrinks to 20, the tagged 80
  // becomes 40 and the first H stays twice as tall. The tolerance covers bitmap boxes rounding to
  // whole texels.
  EXPECT_NEAR(t.quads[0].rect.h / t.quads[1].rect.h, 2.0f, 0.25f);
}

TEST(TextQuads, ColourTagsColourTheirGlyphs) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle();
  s.color = Color(1, 1, 1, 0.5f);
  const LaidOutText t = layout->layout("a<color=#ff0000>b</color>c", {0, 0, 1000, 200}, s);
  ASSERT_EQ(t.quads.size(), 3u);
  EXPECT_EQ(t.quads[0].color, s.color);
  // The tag supplies red, green and blue only; the alpha of 0.5 still comes from the style, so
  // translucent text stays translucent inside a tag.
  EXPECT_EQ(t.quads[1].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(t.quads[2].color, s.color);
}

TEST(TextQuads, RichTextOffShowsTagsAsTyped) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle();
  s.richText = false;
  // Every typed character draws: 9 for the opening tag, 1 for the x and 7 for the closing tag make
  // 17.
  EXPECT_EQ(layout->layout("<size=80>x</size>", {0, 0, 2000, 200}, s).quads.size(), 17u);
}

TEST(TextQuads, QuadsPointAtTheirGlyphsInTheAtlas) {
  auto layout = makeTestLayout();
  const LaidOutText t = layout->layout("Glyphs: Qj@", {0, 0, 1000, 200}, plainStyle(60));
  ASSERT_EQ(t.quads.size(), 10u);  // the space draws nothing
  for (const GlyphQuad& q : t.quads) {
    ASSERT_LT(q.page, static_cast<int>(layout->atlas().pages().size()));
    const AtlasPage& page = layout->atlas().pages()[q.page];
    ASSERT_LT(q.uvMin.x, q.uvMax.x);
    ASSERT_LT(q.uvMin.y, q.uvMax.y);
    ASSERT_GE(q.uvMin.x, 0);
    ASSERT_LE(q.uvMax.y, 1);
    // Turns the uv range back into whole texel positions; rounding removes the float error that
    // would otherwise cut off or add a row or column.
    const int x0 = std::lround(q.uvMin.x * page.width), x1 = std::lround(q.uvMax.x * page.width);
    const int y0 = std::lround(q.uvMin.y * page.height), y1 = std::lround(q.uvMax.y * page.height);
    int inked = 0;
    // Pixels are stored row by row, one value per texel. Counting the ones above 128 shows that
    // the rectangle covers a drawn glyph and not an empty patch of the page.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) inked += page.pixels[y * page.width + x] > 128;
    EXPECT_GT(inked, 10);
  }
}

// Glyphs are never magnified and are minified by at most one size bucket (~8%), which is what keeps
// text crisp at every size the interface uses.
class TextCrispness : public ::testing::TestWithParam<float> {};

// Compares the texels a glyph has in the atlas with the screen pixels it covers, which is its
// layout height times the raster scale. A ratio below 1 would mean magnifying.
TEST_P(TextCrispness, AtlasTexelsMatchScreenPixels) {
  auto layout = makeTestLayout();
  for (float rasterScale : {0.5f, 1.0f, 2.0f}) {
    const float size = GetParam();
    const LaidOutText t = layout->layout("Ag", {0, 0, 2000, 2000}, plainStyle(size), rasterScale);
    ASSERT_EQ(t.quads.size(), 2u);
    for (const GlyphQuad& q : t.quads) {
      const float texels = (q.uvMax.y - q.uvMin.y) * layout->atlas().pageSize();
      const float screenPixels = q.rect.h * rasterScale;
      EXPECT_GE(texels / screenPixels, 1.0f - 1e-4f) << size << " x" << rasterScale;
      // The last term allows for boxes rounded to whole texels, which matters most for small text:
      // at size 20 and scale 0.5 it adds 0.1, at size 160 and scale 2 only about 0.003.
      EXPECT_LE(texels / screenPixels, 1.09f + 1.0f / (size * rasterScale)) << size << " x" << rasterScale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextCrispness, ::testing::Values(20.f, 27.f, 40.f, 55.f, 80.f, 113.f, 160.f));

TEST(TextQuads, RasterScaleChangesResolutionNotPlacement) {
  auto layout = makeTestLayout();
  const TextStyle s = plainStyle(40);
  const LaidOutText a = layout->layout("Place", {10, 20, 500, 100}, s, 1.0f);
  const LaidOutText b = layout->layout("Place", {10, 20, 500, 100}, s, 2.5f);
  ASSERT_EQ(a.quads.size(), b.quads.size());
  for (std::size_t i = 0; i < a.quads.size(); ++i) {
    // Glyph boxes agree to about a texel of the coarser raster (bitmap boxes round outwards).
    EXPECT_NEAR(a.quads[i].rect.x, b.quads[i].rect.x, 1.5f);
    EXPECT_NEAR(a.quads[i].rect.y + a.quads[i].rect.h, b.quads[i].rect.y + b.quads[i].rect.h, 1.5f);
    // Both results come from the same atlas, so their uv spans can be compared. The scale is 2.5
    // times as large; asking for more than 2 leaves room for size buckets and rounding.
    EXPECT_GT(b.quads[i].uvMax.y - b.quads[i].uvMin.y, 2 * (a.quads[i].uvMax.y - a.quads[i].uvMin.y));
  }
  // The text size comes out exactly equal, so the raster scale must not leak into the measured
  // size.
  EXPECT_EQ(a.size, b.size);
}

TEST(TextQuads, MovingTheBoxMovesEverythingByTheSameAmount) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(44);
  s.wrap = true;
  s.hAlign = HAlign::Center;
  s.vAlign = VAlign::Middle;
  const std::string text = "Two lines <color=#ff8800>of</color> centred text";
  const LaidOutText a = layout->layout(text, {0, 0, 300, 400}, s);
  // The offset is fractional in x and negative in y, so snapping to whole units or mishandling the
  // sign would show.
  const LaidOutText b = layout->layout(text, {123.5f, -40, 300, 400}, s);
  ASSERT_EQ(a.quads.size(), b.quads.size());
  ASSERT_EQ(a.lines.size(), 2u);
  for (std::size_t i = 0; i < a.quads.size(); ++i) {
    EXPECT_NEAR(b.quads[i].rect.x - a.quads[i].rect.x, 123.5f, 1e-3f);
    EXPECT_NEAR(b.quads[i].rect.y - a.quads[i].rect.y, -40, 1e-3f);
    // Moving the box must not select other bitmaps, so each glyph keeps its place in the atlas.
    EXPECT_EQ(b.quads[i].uvMin, a.quads[i].uvMin);
  }
  EXPECT_NEAR(b.lines[1].baseline - a.lines[1].baseline, -40, 1e-3f);
  EXPECT_NEAR(b.lines[1].left - a.lines[1].left, 123.5f, 1e-3f);
  EXPECT_NEAR(b.bounds.x - a.bounds.x, 123.5f, 1e-3f);
  // The cached answer is the one a fresh layout gives.
  layout->clearCache();
  // Same arguments as for b, hence exact equality here instead of a tolerance.
  const LaidOutText c = layout->layout(text, {123.5f, -40, 300, 400}, s);
  ASSERT_EQ(c.quads.size(), b.quads.size());
  for (std::size_t i = 0; i < c.quads.size(); ++i) EXPECT_EQ(c.quads[i].rect, b.quads[i].rect);
}

// Two letters give four quads: outlines at 0 and 1, their fills at 2 and 3. Drawing them in order
// therefore puts every fill over every outline, even where a letter's outline reaches into its
// neighbour.
TEST(TextQuads, OutlineQuadsComeFirstAndSurroundTheirGlyphs) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(48);
  s.outlineWidth = 4;
  s.outlineColor = Color(0, 0, 0, 0.8f);
  s.color = Color(1, 1, 1, 0.5f);
  const LaidOutText t = layout->layout("Ok", {0, 0, 500, 100}, s);
  ASSERT_EQ(t.quads.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    const GlyphQuad& outline = t.quads[i];
    const GlyphQuad& fill = t.quads[i + 2];
    EXPECT_TRUE(outline.outline);
    EXPECT_FALSE(fill.outline);
    // The outline fades with the text: its own alpha of 0.8 times the text's 0.5 gives 0.4.
    EXPECT_EQ(outline.color, Color(0, 0, 0, 0.4f));
    EXPECT_NEAR(outline.rect.x, fill.rect.x - 4, 0.5f);
    // An outline of 4 adds its width on both sides, so the quad is 8 wider and starts 4 further
    // left.
    EXPECT_NEAR(outline.rect.w, fill.rect.w + 8, 1.0f);
  }
  // A line's first quad is its first fill, past all the outlines.
  EXPECT_EQ(t.lines[0].firstQuad, 2);
}

TEST(TextMetrics, KerningTightensPairs) {
  auto layout = makeTestLayout();
  const TextStyle s = plainStyle(100);
  // The extra unit keeps plain rounding from passing as kerning.
  EXPECT_LT(layout->measure("AV", s).x, layout->measure("A", s).x + layout->measure("V", s).x - 1);
}

TEST(TextMetrics, BoldIsWiderThanRegular) {
  auto layout = makeTestLayout();
  TextStyle s = plainStyle(60);
  const float regular = layout->measure("Bold words", s).x;
  s.bold = true;
  EXPECT_GT(layout->measure("Bold words", s).x, regular * 1.05f);
}

// Empty text has zero height too, not the height of one blank line.
TEST(TextMetrics, EmptyTextHasNoSizeAndNoQuads) {
  auto layout = makeTestLayout();
  const LaidOutText t = layout->layout("", {0, 0, 100, 100}, plainStyle());
  EXPECT_TRUE(t.quads.empty());
  EXPECT_EQ(t.size, Vec2(0, 0));
  EXPECT_TRUE(t.fits);
}

TEST(TextMetrics, BrokenUtf8DrawsReplacementGlyphs) {
  auto layout = makeTestLayout();
  // The stray \xff and the cut-off \xc3 each become one replacement glyph, next to the a.
  const LaidOutText t = layout->layout("a\xff\xc3", {0, 0, 500, 100}, plainStyle());
  EXPECT_EQ(t.quads.size(), 3u);
}

// Null for both fonts is an allowed state: layout and measure give empty results, and hasFont lets
// a caller find out beforehand.
TEST(TextMetrics, LayoutWithoutFontsIsEmpty) {
  TextLayout none(nullptr, nullptr);
  EXPECT_FALSE(none.hasFont());
  EXPECT_TRUE(none.layout("text", {0, 0, 100, 100}, plainStyle()).quads.empty());
  EXPECT_EQ(none.measure("text", plainStyle()), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
