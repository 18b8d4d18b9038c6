#pragma once
// Line breaking and vertical metrics of a run of styled characters, shared by layout and measurement.
// Sizes are the characters' em sizes times a common scale, so shrink-to-fit can try many scales
// without building the characters again.

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;

/// One character to set.
struct TextItem {
  char32_t codepoint = 0;
  int glyph = 0;
  float advanceEm = 0;  // advance at one em
  float size = 0;       // em size in pixels before scaling
  Color color = Color::white();
  bool space = false;    // a break opportunity that is not drawn at a line's end
  bool newline = false;  // a forced break
};

/// A line: items [begin, end) (the forced break, if any, is not included).
struct BlockLine {
  int begin = 0, end = 0;
  float width = 0;     // without trailing spaces
  float ascent = 0;    // largest ascent on the line
  float descent = 0;   // largest descent (positive)
  float gap = 0;       // largest extra line gap
  float baseline = 0;  // relative to the block's top, negative downwards
};

/// Lines and the block's extent.
struct TextBlock {
  std::vector<BlockLine> lines;
  float width = 0;   // widest line
  float height = 0;  // first ascent to last descent
};

class TextBlockBuilder {
 public:
  /// Breaks `items` into lines no wider than `maxWidth` (at spaces, or inside a word that is wider
  /// than the line on its own) and stacks them `lineSpacing` apart, with every size times `scale`.
  static TextBlock build(const std::vector<TextItem>& items, const Font& font, float scale, float lineSpacing,
                         float maxWidth = std::numeric_limits<float>::infinity());
  /// The advance of item `i` including its kerning with item `i - 1` when both are on the line that
  /// starts at `lineBegin`.
  static float advance(const std::vector<TextItem>& items, int i, int lineBegin, const Font& font,
                       float scale);
};

}  // namespace engine
