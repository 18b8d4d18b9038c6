#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect letterbox(int width, int height, float aspect) {
  if (width <= 0 || height <= 0) return {};
  int w = width, h = height;
  if (static_cast<float>(width) > static_cast<float>(height) * aspect) {
    w = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
  } else {
    h = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / aspect)));
  }
  return {(width - w) / 2, (height - h) / 2, w, h};
}

Vec2 windowToCanvas(Vec2 p, int windowW, int windowH, int drawableW, int drawableH, const PixelRect& canvas) {
  // High-DPI windows have more drawable pixels than window units.
  float sx = windowW > 0 ? static_cast<float>(drawableW) / windowW : 1.0f;
  float sy = windowH > 0 ? static_cast<float>(drawableH) / windowH : 1.0f;
  float dx = p.x * sx;
  float dy = static_cast<float>(drawableH) - p.y * sy;
  return {dx - static_cast<float>(canvas.x), dy - static_cast<float>(canvas.y)};
}

PixelRect fitWindowSize(int width, int height, int maxW, int maxH) {
  if (width <= maxW && height <= maxH) return {0, 0, width, height};
  // The tighter side sets the scale; the other follows so the window keeps its shape.
  const double scale = std::min(static_cast<double>(maxW) / width, static_cast<double>(maxH) / height);
  const int w = std::clamp(static_cast<int>(width * scale), 1, maxW);
  const int h = std::clamp(static_cast<int>(height * scale), 1, maxH);
  return {0, 0, w, h};
}

PixelRect defaultWindowSize(int usableW, int usableH) {
  // Room for a title bar and a panel, so the whole window shows.
  constexpr int kDecoration = 64;
  int n = std::min((usableH - kDecoration) / 160, usableW / 90);
  if (n >= 1) return {0, 0, 90 * n, 160 * n};
  PixelRect fit = letterbox(std::max(1, usableW), std::max(1, usableH - kDecoration));
  return {0, 0, std::max(90, fit.w), std::max(160, fit.h)};
}

}  // namespace engine
