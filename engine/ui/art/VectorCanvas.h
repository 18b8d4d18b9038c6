#pragma once
// A small painter for the interface art: shapes given as distance functions are filled with flat
// colours or gradients and laid over each other with smooth, anti-aliased edges. Drawing units are a
// square box (100 x 100 by default, y up) mapped onto the picture.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/ui/art/Sdf.h"

namespace engine {

/// How a shape is coloured.
struct Paint {
  enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
  Color from = Color::white();
  Color to = Color::white();
  Vec2 start{0, 0};  // linear: where `from` is; radial: the centre
  Vec2 end{0, 0};    // linear: where `to` is; radial: a point on the circle where `to` is reached

  /// One colour.
  static Paint solid(Color c) { return {Kind::Solid, c, c, {}, {}}; }
  /// A gradient from `top` at y = `y1` down to `bottom` at y = `y0`.
  static Paint vertical(Color top, Color bottom, float y0, float y1) {
    return {Kind::Linear, bottom, top, {0, y0}, {0, y1}};
  }
  /// A gradient along a line.
  static Paint linear(Color a, Color b, Vec2 from, Vec2 to) { return {Kind::Linear, a, b, from, to}; }
  /// A gradient outwards from a centre.
  static Paint radial(Color inner, Color outer, Vec2 centre, float radius) {
    return {Kind::Radial, inner, outer, centre, centre + Vec2{radius, 0}};
  }
  /// The colour at a point.
  Color at(Vec2 p) const;
};

class VectorCanvas {
 public:
  /// A transparent picture of `pixels` x `pixels`, drawn in a box `units` wide.
  explicit VectorCanvas(int pixels, float units = 100);

  /// Lays a shape over the picture.
  void fill(const Sdf& shape, const Paint& paint);
  /// Same with one colour.
  void fill(const Sdf& shape, Color color) { fill(shape, Paint::solid(color)); }
  /// Lays a shape and, under it, its outline `width` units wide in `outline`.
  void fillOutlined(const Sdf& shape, const Paint& paint, Color outline, float width);

  /// The picture, with the colour of transparent pixels spread from their neighbours so that
  /// filtering never darkens the edges.
  Image toImage() const;
  /// Side of the picture in pixels.
  int pixels() const { return size_; }

 private:
  int size_;
  float unitsPerPixel_;
  std::vector<float> rgba_;  // premultiplied, row 0 at the top
};

}  // namespace engine
