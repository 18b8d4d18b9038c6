#pragma once
// Shapes as signed distance functions, for drawing the interface art: negative inside, positive
// outside, in the units of the drawing (a 100 x 100 box, y up). Each shape knows a box it lies in,
// so painting only visits the pixels it can touch. Shapes combine (union, cut-out), grow or shrink
// (which rounds their corners and makes outlines) and turn about a point.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Sdf {
 public:
  /// A distance function.
  using Fn = std::function<float(Vec2)>;
  /// A shape from its distance function and a box it lies in.
  Sdf(Fn distance, Rect bounds) : fn_(std::move(distance)), bounds_(bounds) {}

  /// The signed distance from `p` to the shape's edge.
  float operator()(Vec2 p) const { return fn_(p); }
  /// A box the shape lies in (grown shapes included).
  const Rect& bounds() const { return bounds_; }

  /// A disc.
  static Sdf circle(Vec2 centre, float radius);
  /// An ellipse (distance approximate away from the edge, exact enough for edges and outlines).
  static Sdf ellipse(Vec2 centre, Vec2 radii);
  /// An axis-aligned box with rounded corners.
  static Sdf roundedBox(Vec2 centre, Vec2 halfSize, float radius);
  /// A closed polygon (any winding, may be concave).
  static Sdf polygon(std::vector<Vec2> points);
  /// A thick line with round ends.
  static Sdf capsule(Vec2 a, Vec2 b, float radius);
  /// Part of a ring: centre, radius, thickness, from `startDeg` counter-clockwise to `endDeg`,
  /// with round ends.
  static Sdf arc(Vec2 centre, float radius, float thickness, float startDeg, float endDeg);
  /// A five-pointed star, one point up.
  static Sdf star(Vec2 centre, float outer, float inner, float rotationDeg = 0);

  /// Both shapes.
  Sdf unite(const Sdf& other) const;
  /// This shape with `other` cut out of it.
  Sdf subtract(const Sdf& other) const;
  /// Only where both shapes are.
  Sdf intersect(const Sdf& other) const;
  /// The shape grown by `amount` (shrunk when negative); growing rounds corners.
  Sdf grown(float amount) const;
  /// Only the rim: a band `width` wide centred on the edge.
  Sdf rim(float width) const;
  /// The shape turned by `degrees` counter-clockwise about `pivot`.
  Sdf rotated(float degrees, Vec2 pivot) const;
  /// The shape moved by `offset`.
  Sdf moved(Vec2 offset) const;

 private:
  Fn fn_;
  Rect bounds_;
};

}  // namespace engine
