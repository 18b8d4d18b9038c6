#pragma once
// Text layout for the interface and world-space labels: rich text is parsed, broken into lines, aligned
// in a box and turned into glyph quads that point into the shared glyph atlas. Quads are in the box's own
// space (the same space as DrawCommand::local, y up); the caller applies its transform.
// Layouts are cached (by text, box size and style), so laying out the same label every frame is cheap.
// Not thread-safe: use it from the frame's thread only.
//
// Outline quads use outlineColor with its alpha times the text colour's alpha, so fading the text
// fades its outline too.
//
// Glyphs are rasterised as 8-bit coverage at the requested pixel size rounded up into a size bucket
// (steps of about 8%), so a glyph is only ever minified a little when drawn and stays crisp from small
// print up to headline sizes, with no distance-field shader.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

class Font;

/// One textured quad of laid-out text.
struct GlyphQuad {
  Rect rect;         // in the box's space, y up
  Vec2 uvMin{0, 0};  // page coordinates (0..1) of the rect's top-left corner; v grows down the page
  Vec2 uvMax{0, 0};  // page coordinates of the rect's bottom-right corner (uvMax.v > uvMin.v)
  Color color = Color::white();
  int page = 0;          // index into the atlas pages
  bool outline = false;  // an outline quad, drawn before (under) the fill quads
};

/// One laid-out line.
struct TextLine {
  float width = 0;     // advance width without trailing spaces
  float left = 0;      // x of the line's start after alignment
  float baseline = 0;  // y of the baseline in the box's space
  float ascent = 0;    // above the baseline
  float descent = 0;   // below the baseline (positive)
  int firstQuad = 0;   // the line's fill quads are [firstQuad, firstQuad + quadCount)
  int quadCount = 0;
};

/// The result of laying out one text in a box.
struct LaidOutText {
  std::vector<GlyphQuad> quads;  // outline quads first (when outlined), then fill quads in reading order
  std::vector<TextLine> lines;
  float fontSize = 0;  // the base size used (lower than requested after shrink-to-fit)
  Vec2 size{0, 0};     // width of the widest line and height of the block
  Rect bounds;         // the block as placed in the box (the advance box, not the ink)
  bool fits = true;    // false when the block is wider or taller than the box
};

class TextLayout {
 public:
  /// The process-wide layout with the system fonts (DejaVu Sans and DejaVu Sans Bold through
  /// fontconfig), created on first use. Without any font it still works but produces no quads.
  static TextLayout& shared();

  /// A layout over the given fonts (bold may be null: bold text then uses the regular font).
  TextLayout(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold);
  /// A layout over the font files at these paths; a missing or broken file is logged once.
  static std::unique_ptr<TextLayout> fromFiles(const std::string& regularPath, const std::string& boldPath);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  /// Lays `text` out inside `box` with `style`; quads, lines and bounds are in the box's space.
  /// `rasterScale` is the number of screen pixels per box unit at which the text will be shown (the
  /// canvas scale times any widget scale, rounded up to a 1/64 step); glyphs are rasterised for that
  /// density, positions are not affected by it.
  LaidOutText layout(std::string_view text, const Rect& box, const TextStyle& style,
                     float rasterScale = 1.0f);
  /// The natural size of `text` at `style.size` (no shrinking), wrapping at `maxWidth` when style.wrap.
  Vec2 measure(std::string_view text, const TextStyle& style,
               float maxWidth = std::numeric_limits<float>::infinity());
  /// The distance between baselines of single-spaced lines at `size`.
  float lineHeight(float size, bool bold = false) const;

  /// The glyph pages the quads refer to; upload a page again whenever its version changes.
  const GlyphAtlas& atlas() const { return atlas_; }
  /// True when a regular font was loaded.
  bool hasFont() const { return regular_ != nullptr; }
  /// Forgets cached layouts (the atlas is kept, so earlier quads stay valid).
  void clearCache() { cache_.clear(); }

 private:
  const Font* fontFor(bool bold) const;
  LaidOutText layoutUncached(std::string_view text, const Rect& box, const TextStyle& style,
                             float rasterScale);

  std::unique_ptr<Font> regular_;
  std::unique_ptr<Font> bold_;
  GlyphAtlas atlas_;
  std::unordered_map<std::string, LaidOutText> cache_;
};

}  // namespace engine
