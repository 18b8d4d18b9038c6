#pragma once
// Placing the 9:16 portrait canvas in a window of any shape: the largest centred 9:16 rectangle,
// with bars on the other sides, and the mapping of window points into canvas pixels.

#include "engine/core/Math.h"

namespace engine {

/// A rectangle of whole pixels; x, y is the bottom-left corner.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // pixels
  bool operator==(const PixelRect&) const = default;
};

/// The canvas's width over its height.
inline constexpr float kCanvasAspect = 9.0f / 16.0f;

/// The largest centred rectangle of the canvas aspect inside a drawable of `width` x `height` pixels.
PixelRect letterbox(int width, int height, float aspect = kCanvasAspect);

/// A point of the window (window units, origin top left, y down) in canvas pixels (origin bottom
/// left, y up), given the window size, its drawable size in pixels and the canvas rectangle.
Vec2 windowToCanvas(Vec2 windowPoint, int windowW, int windowH, int drawableW, int drawableH,
                    const PixelRect& canvas);

/// The default window size for a usable screen area: the largest multiple of 90 x 160 that fits with
/// room for the window's title bar, e.g. 540 x 960 on a 1920 x 1080 desktop.
PixelRect defaultWindowSize(int usableW, int usableH);

/// A requested window size and the limit it must fit in: the size as asked when it fits, else the
/// largest size of the same shape inside maxW x maxH (each side at least 1).
PixelRect fitWindowSize(int width, int height, int maxW, int maxH);

}  // namespace engine
