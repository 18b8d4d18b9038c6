#pragma once
// An 8-bit RGBA picture in memory, rows from the top.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
  /// Size in pixels.
  int width = 0;
  int height = 0;
  /// width * height * 4 bytes, top row first.
  std::vector<std::uint8_t> pixels;

  /// A picture of the given size filled with one colour.
  static Image filled(int width, int height, Color color);
  /// True when it has no pixels.
  bool empty() const { return width <= 0 || height <= 0; }
  /// The colour at (x, y) counted from the top left.
  Color at(int x, int y) const;
  /// Sets the colour at (x, y) counted from the top left (clamped to 0..1).
  void set(int x, int y, Color c);
};

/// One colour channel in 0..1 as a byte, rounded.
std::uint8_t toByte(float v);

}  // namespace engine
