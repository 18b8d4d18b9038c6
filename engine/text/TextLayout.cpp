/*
 * Turns a string, a box and a style into positioned, textured glyph quads. Text becomes styled
 * items, TextBlockBuilder breaks them into lines, and each visible item is then looked up in the
 * glyph atlas and given a rectangle and texture coordinates. Results are cached as if the box
 * stood at the origin and moved to the real box on a copy. The y axis points up: box.y is the
 * bottom edge and baselines go down from the top. The cache and atlas change during layout without
 * a lock, so calls on one object must not overlap.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr std::size_t kCacheLimit = 2048;
constexpr float kFitSlack = 0.01f;  // pixels; rounding must not make exactly fitting text overflow
constexpr int kTabSpaces = 4;
constexpr float kRasterScaleSteps = 64;

// An empty path gives null without a message, which lets a caller leave a font out; a failed load
// is logged and gives null too.
std::unique_ptr<Font> loadLogged(const std::string& path) {
  if (path.empty()) return nullptr;
  std::string error;
  auto font = Font::load(path, error);
  if (!font) logLine("text: " + error);
  return font;
}

// Converts text to one item per character, each with its span's size and colour. With rich text
// off the whole string is a single span, so tags show as typed.
std::vector<TextItem> buildItems(std::string_view text, const TextStyle& style, const Font& font) {
  std::vector<RichSpan> spans;
  if (style.richText)
    spans = RichText::parse(text, style.size, style.color);
  else
    spans.push_back(RichSpan{std::string(text), style.size, style.color});
  std::vector<TextItem> items;
  items.reserve(text.size());
  const int spaceGlyph = font.glyphIndex(U' ');
  for (const RichSpan& span : spans) {
    std::size_t pos = 0;
    while (pos < span.text.size()) {
      const char32_t cp = Utf8::next(span.text, pos);
      TextItem item;
      item.codepoint = cp;
      item.size = span.size;
      item.color = span.color;
      if (cp == U'\n') {
        // A newline has no glyph or advance but keeps its span's size, which sets the height of an
        // empty line.
        item.newline = true;
      } else if (cp == U'\t') {
        item.glyph = spaceGlyph;
        // A tab is a fixed four spaces wide and does not align to columns.
        item.advanceEm = font.advanceEm(spaceGlyph) * kTabSpaces;
        item.space = true;
      } else if (cp < 0x20 || cp == 0x7F) {
        continue;  // other control characters (a '\r' of a CRLF file among them) take no room
      } else {
        item.glyph = font.glyphIndex(cp);
        item.advanceEm = font.advanceEm(item.glyph);
        // U+3000 is the ideographic space. A no-break space is not listed, so lines do not break
        // at it and it counts towards a line's width.
        item.space = cp == U' ' || cp == 0x3000;
      }
      items.push_back(item);
    }
  }
  return items;
}

bool blockFits(const TextBlock& block, const Rect& box) {
  return block.width <= box.w + kFitSlack && block.height <= box.h + kFitSlack;
}

template <typename T>
void appendBytes(std::string& key, const T& value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

// The fixed-length values come first and the text last, so no separator is needed and two
// different inputs cannot build the same key. A new style field that affects the result must be
// added here, or layouts that differ in it would share an entry.
std::string cacheKey(std::string_view text, const Rect& box, const TextStyle& s, float rasterScale) {
  std::string key;
  key.reserve(text.size() + 128);
  for (float v :
       {box.w, box.h, s.size, s.color.r, s.color.g, s.color.b, s.color.a, s.minSize, s.lineSpacing,
        s.outlineColor.r, s.outlineColor.g, s.outlineColor.b, s.outlineColor.a, s.outlineWidth, rasterScale})
    appendBytes(key, v);
  for (int v : {int(s.hAlign), int(s.vAlign), int(s.wrap), int(s.shrinkToFit), int(s.bold), int(s.richText)})
    appendBytes(key, v);
  key.append(text);
  return key;
}

}  // namespace

TextLayout& TextLayout::shared() {
  static TextLayout layout = [] {
    auto regular = FontLocator::defaultFont(FontWeight::Regular);
    auto bold = FontLocator::defaultFont(FontWeight::Bold);
    if (!regular) logLine("text: no DejaVu Sans font found (install fonts-dejavu-core); text is not drawn");
    return TextLayout(regular ? loadLogged(*regular) : nullptr, bold ? loadLogged(*bold) : nullptr);
  }();
  return layout;
}

TextLayout::TextLayout(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

// Defaulted here, where Font.h is included, because unique_ptr needs the complete type to delete a
// Font.
TextLayout::~TextLayout() = default;

std::unique_ptr<TextLayout> TextLayout::fromFiles(const std::string& regularPath,
                                                  const std::string& boldPath) {
  return std::make_unique<TextLayout>(loadLogged(regularPath), loadLogged(boldPath));
}

// Bold falls back to the regular font, but regular does not fall back to bold. The result is null
// when neither choice is loaded, and callers check for that.
const Font* TextLayout::fontFor(bool bold) const {
  if (bold && bold_) return bold_.get();
  return regular_.get();
}

float TextLayout::lineHeight(float size, bool bold) const {
  const Font* font = fontFor(bold);
  return font ? size * font->lineHeightEm() : 0.0f;
}

// Measures at full size: shrinkToFit is not applied, and neither the layout cache nor the atlas is
// touched. maxWidth counts only when the style wraps.
Vec2 TextLayout::measure(std::string_view text, const TextStyle& style, float maxWidth) {
  const Font* font = fontFor(style.bold);
  if (!font) return {};
  const auto items = buildItems(text, style, *font);
  const float limit = style.wrap ? maxWidth : std::numeric_limits<float>::infinity();
  const TextBlock block = TextBlockBuilder::build(items, *font, 1.0f, style.lineSpacing, limit);
  return {block.width, block.height};
}

LaidOutText TextLayout::layout(std::string_view text, const Rect& box, const TextStyle& style,
                               float rasterScale) {
  // Widgets slide and pulse all the time, so the cache keys on what changes the shapes only: the box
  // size (quads are moved to the box afterwards) and the raster density rounded up to a 1/64 step
  // (rounding up keeps glyphs from ever being magnified).
  if (!(rasterScale > 0) || !std::isfinite(rasterScale)) rasterScale = 1;
  // A scale of 1.51 is 96.64 steps, rounded up to 97/64 = 1.515625, while 1.5 is exactly 96 steps
  // and stays. The tolerance absorbs float noise just above a step, and the lower bound of one
  // step keeps the scale above zero.
  rasterScale = std::max(std::ceil(rasterScale * kRasterScaleSteps - 1e-3f), 1.0f) / kRasterScaleSteps;
  const Rect origin{0, 0, box.w, box.h};
  std::string key = cacheKey(text, origin, style, rasterScale);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    // A crude bound: interface text changes rarely, so dropping everything now and then costs little.
    if (cache_.size() >= kCacheLimit) cache_.clear();
    it = cache_.emplace(std::move(key), layoutUncached(text, origin, style, rasterScale)).first;
  }
  // This has to be a copy: shifting the cached entry itself would add the offset again on each
  // later hit. Its texture coordinates stay good because the atlas does not move glyphs.
  LaidOutText result = it->second;
  const Vec2 offset{box.x, box.y};
  for (GlyphQuad& q : result.quads) {
    q.rect.x += offset.x;
    q.rect.y += offset.y;
  }
  for (TextLine& line : result.lines) {
    line.left += offset.x;
    line.baseline += offset.y;
  }
  result.bounds.x += offset.x;
  result.bounds.y += offset.y;
  return result;
}

LaidOutText TextLayout::layoutUncached(std::string_view text, const Rect& box, const TextStyle& style,
                                       float rasterScale) {
  LaidOutText out;
  out.fontSize = style.size;
  const Font* font = fontFor(style.bold);
  // Without a font, or with a size that is zero, negative or NaN, the result has no quads or
  // lines.
  if (!font || !(style.size > 0)) return out;
  const auto items = buildItems(text, style, *font);
  const float limit = style.wrap ? box.w : std::numeric_limits<float>::infinity();

  float scale = 1.0f;
  TextBlock block = TextBlockBuilder::build(items, *font, scale, style.lineSpacing, limit);
  if (style.shrinkToFit && !blockFits(block, box) && style.minSize < style.size) {
    // The largest scale that fits, to a tenth of a pixel of the base size. Wrapping can make fit
    // non-monotonic in rare cases; the search still ends on a scale that was seen to fit, or the minimum.
    float lo = std::max(style.minSize, 0.1f) / style.size, hi = 1.0f;
    TextBlock best = TextBlockBuilder::build(items, *font, lo, style.lineSpacing, limit);
    float bestScale = lo;
    // If even the smallest scale overflows, it is used all the same and the result reports that it
    // does not fit.
    if (blockFits(best, box)) {
      while ((hi - lo) * style.size > 0.1f) {
        const float mid = 0.5f * (lo + hi);
        TextBlock trial = TextBlockBuilder::build(items, *font, mid, style.lineSpacing, limit);
        if (blockFits(trial, box)) {
          lo = mid;
          best = std::move(trial);
          bestScale = mid;
        } else {
          hi = mid;
        }
      }
    }
    scale = bestScale;
    block = std::move(best);
  }
  out.fontSize = style.size * scale;
  out.size = {block.width, block.height};
  out.fits = blockFits(block, box);

  // The block's upper edge, by default the top of the box. For a 40-high block in a 100-high box
  // at y 0, Middle gives 70, so the text spans 30 to 70.
  float top = box.y + box.h;
  if (style.vAlign == VAlign::Middle)
    top = box.y + 0.5f * (box.h + block.height);
  else if (style.vAlign == VAlign::Bottom)
    top = box.y + block.height;
  float blockLeft = box.x;
  if (style.hAlign == HAlign::Center)
    blockLeft = box.x + 0.5f * (box.w - block.width);
  else if (style.hAlign == HAlign::Right)
    blockLeft = box.x + box.w - block.width;
  out.bounds = {blockLeft, top - block.height, block.width, block.height};

  const bool outlined = style.outlineWidth > 0 && style.outlineColor.a > 0;
  // Multiplying the alphas makes the outline fade with the text: 0.8 under text at 0.5 gives 0.4.
  const Color outlineColor = style.outlineColor.withAlpha(style.outlineColor.a * style.color.a);
  std::vector<GlyphQuad> outlineQuads;
  const float texel = 1.0f / float(atlas_.pageSize());

  for (const BlockLine& bl : block.lines) {
    TextLine line;
    line.width = bl.width;
    line.ascent = bl.ascent;
    line.descent = bl.descent;
    line.baseline = top + bl.baseline;
    // Each line is aligned on its own width, without trailing spaces, so centred lines of
    // different lengths each sit in the middle.
    line.left = box.x;
    if (style.hAlign == HAlign::Center)
      line.left = box.x + 0.5f * (box.w - bl.width);
    else if (style.hAlign == HAlign::Right)
      line.left = box.x + box.w - bl.width;
    line.firstQuad = static_cast<int>(out.quads.size());

    float pen = line.left;
    for (int i = bl.begin; i < bl.end; ++i) {
      const TextItem& item = items[i];
      // Uses the same function and line start as the line breaker, so pen positions agree with the
      // measured widths.
      const float advance = TextBlockBuilder::advance(items, i, bl.begin, *font, scale);
      const float size = item.size * scale;
      // What remains after taking off the plain advance is the kerning: with an advance of 9 for a
      // glyph of 10, it is drawn 1 unit left of the pen.
      const float penX = pen + (advance - item.advanceEm * size);  // the kerning moves the glyph, too
      pen += advance;
      if (item.space) continue;
      const int raster = GlyphAtlas::rasterSizeFor(size * rasterScale);
      // Size 20 at raster scale 1 uses bucket 21, so each texel covers 20/21 of a box unit.
      const float k = size / float(raster);  // box units per atlas texel
      const auto makeQuad = [&](const AtlasGlyph& g, Color color, bool isOutline) {
        GlyphQuad q;
        // The rectangle starts at its lower edge, while offsetY is the glyph's top. With offsetY
        // 11, height 14 and k 1 it runs from 3 below the baseline to 11 above.
        q.rect = {penX + g.offsetX * k, line.baseline + (g.offsetY - float(g.height)) * k, g.width * k,
                  g.height * k};
        // Atlas rows run downwards, so uvMin belongs to the top-left corner of the quad, not to
        // the corner at rect.x, rect.y.
        q.uvMin = {g.x * texel, g.y * texel};
        q.uvMax = {(g.x + g.width) * texel, (g.y + g.height) * texel};
        q.color = color;
        q.page = g.page;
        q.outline = isOutline;
        return q;
      };
      const AtlasGlyph& g = atlas_.glyph(*font, item.glyph, raster);
      if (g.width == 0) continue;
      out.quads.push_back(makeQuad(g, item.color, false));
      if (outlined) {
        // The width is in box units and the atlas wants texels: a width of 2 at k = 0.5 is a
        // radius of 4. Thin outlines still get one texel.
        const int radius = std::max(1, static_cast<int>(std::lround(style.outlineWidth / k)));
        const AtlasGlyph& og = atlas_.glyph(*font, item.glyph, raster, radius);
        if (og.width > 0) outlineQuads.push_back(makeQuad(og, outlineColor, true));
      }
    }
    line.quadCount = static_cast<int>(out.quads.size()) - line.firstQuad;
    out.lines.push_back(line);
  }
  // Outlines go in front of all the fills in the list, so drawing in order never puts an outline
  // over a neighbouring letter. The line ranges count fills only and must move by the same number
  // of quads.
  if (!outlineQuads.empty()) {
    const int shift = static_cast<int>(outlineQuads.size());
    for (TextLine& line : out.lines) line.firstQuad += shift;
    out.quads.insert(out.quads.begin(), outlineQuads.begin(), outlineQuads.end());
  }
  return out;
}

}  // namespace engine
