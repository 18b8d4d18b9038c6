/*
 * Builds shapes as functions that give a signed distance for a point, each paired with a box that
 * limits the painting. The factories make the basic shapes, and the combining methods wrap the
 * functions of existing shapes in a new one, so evaluating a point runs down through the nested
 * calls. The wrapped functions are copied, so a result does not need the shapes it was made from
 * to stay alive.
 */
#include "engine/ui/art/Sdf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Rect unionOf(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect grow(const Rect& r, float d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

Vec2 rotate(Vec2 p, float rad) {
  float c = std::cos(rad), s = std::sin(rad);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

Sdf Sdf::circle(Vec2 c, float r) {
  return {[c, r](Vec2 p) { return (p - c).length() - r; }, {c.x - r, c.y - r, 2 * r, 2 * r}};
}

Sdf Sdf::ellipse(Vec2 c, Vec2 radii) {
  // Dividing by the radii turns the ellipse into a unit circle, and the smaller radius scales the
  // result back to drawing units. With radii 20 and 10, a point 11 above the centre gives (1.1 -
  // 1) * 10 = 1.
  float k = std::min(radii.x, radii.y);
  return {[c, radii, k](Vec2 p) {
            Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
            return (q.length() - 1.0f) * k;
          },
          {c.x - radii.x, c.y - radii.y, 2 * radii.x, 2 * radii.y}};
}

Sdf Sdf::roundedBox(Vec2 c, Vec2 half, float radius) {
  radius = std::min(radius, std::min(half.x, half.y));
  return {[c, half, radius](Vec2 p) {
            // q is measured from the centre of the corner's circle. For half (10, 5) and radius 2,
            // a point 12 to the right has q = (4, -3) and gets 4 - 2 = 2, while the centre has q =
            // (-8, -3) and gets -3 - 2 = -5.
            Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          {c.x - half.x, c.y - half.y, 2 * half.x, 2 * half.y}};
}

Sdf Sdf::polygon(std::vector<Vec2> v) {
  // Needs at least one point, as v[0] is read here and in the distance function.
  float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
  for (Vec2 p : v) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {[v](Vec2 p) {
            float d = dot2(p - v[0], p - v[0]);
            float s = 1;
            // j trails i and starts at the last point, which brings in the closing edge.
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
              Vec2 e = v[j] - v[i];
              Vec2 w = p - v[i];
              float t = std::clamp(dot2(w, e) / dot2(e, e), 0.0f, 1.0f);
              Vec2 b = w - e * t;
              d = std::min(d, dot2(b, b));
              // Crossing count for the inside test (even-odd).
              bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              // The sign flips when the edge spans p's height and p lies on a given side of it.
              // The >= and < treat a corner exactly at that height as below p, so an outline
              // passing through the corner is counted once.
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
          },
          {x0, y0, x1 - x0, y1 - y0}};
}

Sdf Sdf::capsule(Vec2 a, Vec2 b, float r) {
  float x0 = std::min(a.x, b.x) - r, y0 = std::min(a.y, b.y) - r;
  float x1 = std::max(a.x, b.x) + r, y1 = std::max(a.y, b.y) + r;
  return {[a, b, r](Vec2 p) {
            Vec2 pa = p - a, ba = b - a;
            // The floor keeps a line with a == b from dividing by zero; h is then 0 and the shape
            // is a disc.
            float h = std::clamp(dot2(pa, ba) / std::max(1e-9f, dot2(ba, ba)), 0.0f, 1.0f);
            return (pa - ba * h).length() - r;
          },
          {x0, y0, x1 - x0, y1 - y0}};
}

Sdf Sdf::arc(Vec2 c, float radius, float thickness, float startDeg, float endDeg) {
  float a0 = startDeg * kDeg2Rad, a1 = endDeg * kDeg2Rad;
  float half = thickness * 0.5f;
  Vec2 e0 = c + Vec2{std::cos(a0), std::sin(a0)} * radius;
  Vec2 e1 = c + Vec2{std::cos(a1), std::sin(a1)} * radius;
  float span = a1 - a0;
  float R = radius + half;
  return {[c, radius, half, a0, span, e0, e1](Vec2 p) {
            Vec2 d = p - c;
            // Measured from the arc's start and wrapped into one turn, so an arc may cross 0
            // degrees: from 300 to 420, a point at 30 gives 30 - 300 + 360 = 90, within the span
            // of 120. endDeg must not be below startDeg, or the span is negative and just the two
            // end caps are left.
            float ang = std::atan2(d.y, d.x) - a0;
            ang = std::fmod(ang, 2 * kPi);
            if (ang < 0) ang += 2 * kPi;
            if (ang <= span) return std::fabs(d.length() - radius) - half;
            return std::min((p - e0).length(), (p - e1).length()) - half;
          },
          {c.x - R, c.y - R, 2 * R, 2 * R}};
}

Sdf Sdf::star(Vec2 c, float outer, float inner, float rotationDeg) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = (90.0f + rotationDeg + i * 36.0f) * kDeg2Rad;
    float r = i % 2 == 0 ? outer : inner;
    pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  return polygon(std::move(pts));
}

Sdf Sdf::unite(const Sdf& o) const {
  Fn a = fn_, b = o.fn_;
  return {[a, b](Vec2 p) { return std::min(a(p), b(p)); }, unionOf(bounds_, o.bounds_)};
}

Sdf Sdf::subtract(const Sdf& o) const {
  Fn a = fn_, b = o.fn_;
  return {[a, b](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

Sdf Sdf::intersect(const Sdf& o) const {
  Fn a = fn_, b = o.fn_;
  return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, bounds_};
}

Sdf Sdf::grown(float amount) const {
  Fn a = fn_;
  // A negative amount leaves the box as it is, since a shrunk shape still lies in it.
  return {[a, amount](Vec2 p) { return a(p) - amount; }, grow(bounds_, std::max(amount, 0.0f))};
}

Sdf Sdf::rim(float width) const {
  Fn a = fn_;
  float h = width * 0.5f;
  // The absolute value measures from the edge on both sides: with width 4, a point 1 inside gives
  // 1 - 2 = -1 and is in the band.
  return {[a, h](Vec2 p) { return std::fabs(a(p)) - h; }, grow(bounds_, h)};
}

Sdf Sdf::rotated(float degrees, Vec2 pivot) const {
  Fn a = fn_;
  float rad = degrees * kDeg2Rad;
  // The turned bounds: the box around the turned corners.
  Vec2 corners[4] = {{bounds_.x, bounds_.y},
                     {bounds_.x + bounds_.w, bounds_.y},
                     {bounds_.x, bounds_.y + bounds_.h},
                     {bounds_.x + bounds_.w, bounds_.y + bounds_.h}};
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 q : corners) {
    Vec2 r = pivot + rotate(q - pivot, rad);
    x0 = std::min(x0, r.x);
    x1 = std::max(x1, r.x);
    y0 = std::min(y0, r.y);
    y1 = std::max(y1, r.y);
  }
  // Turns the point back instead of turning the shape, hence -rad.
  return {[a, rad, pivot](Vec2 p) { return a(pivot + rotate(p - pivot, -rad)); }, {x0, y0, x1 - x0, y1 - y0}};
}

Sdf Sdf::moved(Vec2 offset) const {
  Fn a = fn_;
  return {[a, offset](Vec2 p) { return a(p - offset); },
          {bounds_.x + offset.x, bounds_.y + offset.y, bounds_.w, bounds_.h}};
}

}  // namespace engine
