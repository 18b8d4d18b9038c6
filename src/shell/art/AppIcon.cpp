/*
 * Paints the icon pixel by pixel: the distance to a rounded square decides the alpha, the row
 * decides the gradient colour, and a star drawn beforehand at the same size is sampled on top.
 */
#include "shell/art/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BuiltinTextures.h"

using engine::Color;
using engine::Image;

Image drawAppIcon(int size) {
  Image icon = Image::filled(size, size, Color::clear());
  const Color top = Color::hex(0x2ec4b6), bottom = Color::hex(0x1d3b8f);
  float half = size * 0.5f, radius = size * 0.22f, margin = size * 0.04f;
  Image star = engine::BuiltinTextures::drawStar(size, Color::white(), Color::clear());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance outside the rounded square, for a soft one-pixel edge.
      float px = std::fabs(x + 0.5f - half) - (half - margin - radius);
      float py = std::fabs(y + 0.5f - half) - (half - margin - radius);
      // Negative inside, zero on the edge and positive outside, in pixels; the hypot part rounds
      // the corners.
      float outside =
          std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f) - radius;
      float coverage = engine::clamp01(0.5f - outside);
      if (coverage <= 0) continue;
      Color bg = engine::lerp(top, bottom, static_cast<float>(y) / static_cast<float>(size));
      // The star is drawn a little smaller than the square.
      int sx = std::clamp(static_cast<int>((x - half) / 0.72f + half), 0, size - 1);
      // Dividing by 0.72 shrinks the star about the centre. At size 100, row 86 maps to 36 / 0.72
      // + 50 = 100, which the clamp brings back to 99, the last row.
      int sy = std::clamp(static_cast<int>((y - half) / 0.72f + half), 0, size - 1);
      Color s = star.at(sx, sy);
      Color c = engine::lerp(bg, Color::white(), s.a);
      icon.set(x, y, c.withAlpha(coverage));
    }
  return icon;
}
