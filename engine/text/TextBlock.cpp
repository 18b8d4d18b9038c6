#include "engine/text/TextBlock.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {

float TextBlockBuilder::advance(const std::vector<TextItem>& items, int i, int lineBegin, const Font& font,
                                float scale) {
  const TextItem& item = items[i];
  float a = item.advanceEm * item.size * scale;
  // Kerning only between neighbours of the same size: a pair that changes size has no designed spacing.
  if (i > lineBegin && items[i - 1].size == item.size && !items[i - 1].newline)
    a += font.kerningEm(items[i - 1].glyph, item.glyph) * item.size * scale;
  return a;
}

TextBlock TextBlockBuilder::build(const std::vector<TextItem>& items, const Font& font, float scale,
                                  float lineSpacing, float maxWidth) {
  TextBlock block;
  const int n = static_cast<int>(items.size());
  // The size an empty line takes: the size in effect where it stands.
  const auto sizeAt = [&](int i) {
    if (n == 0) return 0.0f;
    return items[std::clamp(i, 0, n - 1)].size * scale;
  };
  const auto finish = [&](int begin, int end, int sizeIndex) {
    BlockLine line;
    line.begin = begin;
    line.end = end;
    float pen = 0;
    float inkEnd = 0;
    float biggest = 0;
    for (int i = begin; i < end; ++i) {
      pen += advance(items, i, begin, font, scale);
      if (!items[i].space) inkEnd = pen;
      biggest = std::max(biggest, items[i].size * scale);
    }
    if (begin == end) biggest = sizeAt(sizeIndex);
    line.width = inkEnd;
    line.ascent = biggest * font.ascentEm();
    line.descent = biggest * font.descentEm();
    line.gap = biggest * std::max(0.0f, font.lineHeightEm() - font.ascentEm() - font.descentEm());
    block.lines.push_back(line);
  };

  if (n == 0) return block;
  const bool wrapping = maxWidth < std::numeric_limits<float>::infinity();
  int begin = 0;
  float pen = 0;  // width of [begin, i) on the current line, spaces included
  int i = 0;
  while (i <= n) {
    if (i == n || items[i].newline) {
      finish(begin, i, i == n ? i - 1 : i);
      if (i == n) break;
      begin = ++i;
      pen = 0;
      continue;
    }
    const float step = advance(items, i, begin, font, scale);
    if (wrapping && !items[i].space && pen + step > maxWidth && i > begin) {
      int lastSpace = -1;
      for (int k = i - 1; k >= begin; --k)
        if (items[k].space) {
          lastSpace = k;
          break;
        }
      // Break at the last space if the line has a word before it; otherwise the word is too long for
      // any line and is cut before this character.
      bool wordBefore = false;
      for (int k = begin; k < lastSpace && !wordBefore; ++k) wordBefore = !items[k].space;
      const int end = (lastSpace >= 0 && wordBefore) ? lastSpace : i;
      finish(begin, end, end);
      begin = end;
      // A soft break swallows the spaces at it, so the next line starts with ink.
      while (begin < i && items[begin].space) ++begin;
      pen = 0;
      for (int k = begin; k < i; ++k) pen += advance(items, k, begin, font, scale);
      continue;  // item i again, now on the new line
    }
    pen += step;
    ++i;
  }

  float baseline = 0;
  for (std::size_t k = 0; k < block.lines.size(); ++k) {
    BlockLine& line = block.lines[k];
    if (k == 0)
      baseline = -line.ascent;
    else {
      const BlockLine& prev = block.lines[k - 1];
      baseline -= lineSpacing * (prev.descent + prev.gap + line.ascent);
    }
    line.baseline = baseline;
    block.width = std::max(block.width, line.width);
  }
  if (!block.lines.empty()) block.height = -block.lines.back().baseline + block.lines.back().descent;
  return block;
}

}  // namespace engine
