/*
 * Paints shapes into a float buffer and turns the result into an 8-bit picture. Each fill() blends
 * over what is already there, so the order of calls is the order of layers, first at the bottom.
 * The buffer holds colour premultiplied by alpha; toImage() divides that out again and leaves the
 * buffer unchanged, so painting can go on afterwards.
 */
#include "engine/ui/art/VectorCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Paint::at(Vec2 p) const {
  if (kind == Kind::Solid) return from;
  float t = 0;
  if (kind == Kind::Linear) {
    Vec2 d = end - start;
    float len2 = d.x * d.x + d.y * d.y;
    // The projection of `p` on the gradient line, 0 at `start` and 1 at `end`. A line of no length
    // would divide by zero, so it gives plain `from`.
    t = len2 > 0 ? ((p.x - start.x) * d.x + (p.y - start.y) * d.y) / len2 : 0;
  } else {
    float r = (end - start).length();
    t = r > 0 ? (p - start).length() / r : 0;
  }
  return lerp(from, to, clamp01(t));
}

VectorCanvas::VectorCanvas(int pixels, float units)
    : size_(pixels),
      unitsPerPixel_(units / static_cast<float>(pixels)),
      rgba_(static_cast<size_t>(pixels) * pixels * 4, 0.0f) {}

void VectorCanvas::fill(const Sdf& shape, const Paint& paint) {
  const Rect& b = shape.bounds();
  float k = unitsPerPixel_;
  // Pixel range covering the bounds, one pixel of margin for the soft edge.
  int x0 = std::max(0, static_cast<int>(std::floor(b.x / k)) - 1);
  int x1 = std::min(size_ - 1, static_cast<int>(std::ceil((b.x + b.w) / k)) + 1);
  // Drawing units run upwards and rows run downwards, so the top edge gives the first row. With
  // 100 pixels for 100 units, a shape from y = 10 to 30 covers rows 69 to 91, margin included.
  int y0 = std::max(0, static_cast<int>(std::floor(size_ - (b.y + b.h) / k)) - 1);
  int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(size_ - b.y / k)) + 1);
  // Distances change by at most one unit per unit moved, so one sample in the middle of a block
  // tells whether the whole block lies clear outside or clear inside; only edge blocks need every
  // pixel measured.
  constexpr int kBlock = 8;
  const float reach = kBlock * 0.7072f + 1.0f;  // half the block's diagonal plus the soft edge, in pixels
  for (int by = y0; by <= y1; by += kBlock) {
    for (int bx = x0; bx <= x1; bx += kBlock) {
      int ex = std::min(bx + kBlock, x1 + 1), ey = std::min(by + kBlock, y1 + 1);
      Vec2 mid{(bx + ex) * 0.5f * k, (size_ - (by + ey) * 0.5f) * k};
      float dm = shape(mid) / k;
      // For a full block reach is about 6.66 pixels: a centre farther out than that cannot have a
      // covered pixel in its block.
      if (dm > reach) continue;
      bool inside = dm < -reach;
      for (int py = by; py < ey; ++py) {
        for (int px = bx; px < ex; ++px) {
          Vec2 p{(px + 0.5f) * k, (size_ - py - 0.5f) * k};
          // An edge through the pixel's centre gives 0.5; half a pixel further in gives 1, half a
          // pixel further out gives 0.
          float cover = inside ? 1.0f : std::clamp(0.5f - shape(p) / k, 0.0f, 1.0f);
          if (cover <= 0) continue;
          Color c = paint.at(p);
          float a = c.a * cover;
          float* dst = &rgba_[(static_cast<size_t>(py) * size_ + px) * 4];
          dst[0] = c.r * a + dst[0] * (1 - a);
          dst[1] = c.g * a + dst[1] * (1 - a);
          dst[2] = c.b * a + dst[2] * (1 - a);
          dst[3] = a + dst[3] * (1 - a);
        }
      }
    }
  }
}

void VectorCanvas::fillOutlined(const Sdf& shape, const Paint& paint, Color outline, float width) {
  // The grown shape is filled whole, not as a ring, so a translucent `paint` lets the outline
  // colour show through.
  fill(shape.grown(width), outline);
  fill(shape, paint);
}

Image VectorCanvas::toImage() const {
  Image img;
  img.width = img.height = size_;
  size_t n = static_cast<size_t>(size_) * size_;
  std::vector<float> rgb(n * 3, 0.0f);
  std::vector<float> weight(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    float a = rgba_[i * 4 + 3];
    if (a > 0) {
      for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = rgba_[i * 4 + c] / a;
      weight[i] = 1;
    }
  }
  // Spread colour a few pixels into the transparent surroundings.
  for (int pass = 0; pass < 3; ++pass) {
    // Each pass reads only the previous pass's values. Writing in place would let colour run along
    // the scan direction within a single pass.
    std::vector<float> nextRgb = rgb;
    std::vector<float> nextW = weight;
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        size_t i = static_cast<size_t>(y) * size_ + x;
        if (weight[i] > 0) continue;
        float sum[3] = {0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= size_ || ny >= size_) continue;
            size_t j = static_cast<size_t>(ny) * size_ + nx;
            if (weight[j] <= 0) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgb[j * 3 + c];
            ++count;
          }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) nextRgb[i * 3 + c] = sum[c] / count;
        nextW[i] = 1;
      }
    rgb.swap(nextRgb);
    weight.swap(nextW);
  }
  img.pixels.resize(n * 4);
  for (size_t i = 0; i < n; ++i) {
    for (int c = 0; c < 3; ++c) img.pixels[i * 4 + c] = toByte(rgb[i * 3 + c]);
    // Alpha comes from the untouched buffer, so pixels that only received spread colour stay fully
    // transparent.
    img.pixels[i * 4 + 3] = toByte(rgba_[i * 4 + 3]);
  }
  return img;
}

}  // namespace engine
