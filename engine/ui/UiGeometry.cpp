/*
 * Reduces a rectangle's place on the screen to one 2D affine map and answers the other questions
 * from that map. The toScreen without a canvas looks one up and calls the other; screenToLocal
 * inverts its result and screenBounds sends the rectangle's corners through it, so an empty result
 * passes straight on to their callers.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* UiGeometry::canvasOf(const Transform& t) {
  Canvas* found = nullptr;
  // The climb does not stop at the first match: a higher enabled canvas replaces a nested one, and
  // a disabled one is passed over.
  for (const Transform* p = &t; p; p = p->parent())
    if (Canvas* c = p->gameObject().getComponent<Canvas>(); c && c->enabled()) found = c;
  return found;
}

std::optional<Affine2> UiGeometry::toScreen(const RectTransform& rt, const Canvas& canvas) {
  const Mat4& m = rt.localToWorldMatrix();
  if (canvas.mode == CanvasMode::Screen) {
    // A screen canvas's world space is screen pixels; depth and tilt only flatten.
    return Affine2{m.at(0, 0), m.at(1, 0), m.at(0, 1), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
  }
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Rect r = rt.rect();
  Vec2 c = r.center();
  // The half sizes are divisors below, so the floor keeps the slopes finite for a rectangle with
  // no width or height.
  float hx = std::max(r.w * 0.5f, 1e-3f), hy = std::max(r.h * 0.5f, 1e-3f);
  Vec3 p0 = cam->worldToScreenPoint(m.transformPoint({c.x, c.y, 0}));
  if (p0.z <= cam->nearClip) return std::nullopt;
  Vec3 px = cam->worldToScreenPoint(m.transformPoint({c.x + hx, c.y, 0}));
  Vec3 py = cam->worldToScreenPoint(m.transformPoint({c.x, c.y + hy, 0}));
  // Pixels moved per local unit: if hx is 50 and px lies 100 pixels right of p0, ax.x is 2.
  Vec2 ax{(px.x - p0.x) / hx, (px.y - p0.y) / hx};
  Vec2 ay{(py.x - p0.x) / hy, (py.y - p0.y) / hy};
  return Affine2{ax.x, ax.y, ay.x, ay.y, p0.x - ax.x * c.x - ay.x * c.y, p0.y - ax.y * c.x - ay.y * c.y};
}

std::optional<Affine2> UiGeometry::toScreen(const RectTransform& rt) {
  const Canvas* canvas = canvasOf(rt);
  if (!canvas) return std::nullopt;
  return toScreen(rt, *canvas);
}

std::optional<Vec2> UiGeometry::screenToLocal(const RectTransform& rt, Vec2 screen) {
  auto t = toScreen(rt);
  if (!t) return std::nullopt;
  return t->inverse().apply(screen);
}

Rect UiGeometry::boundsOf(const Rect& r, const Affine2& t) {
  // Under rotation any corner can become an extreme, so two opposite ones would not do.
  Vec2 c[4] = {t.apply({r.x, r.y}), t.apply({r.x + r.w, r.y}), t.apply({r.x, r.y + r.h}),
               t.apply({r.x + r.w, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> UiGeometry::screenBounds(const RectTransform& rt) {
  auto t = toScreen(rt);
  if (!t) return std::nullopt;
  return boundsOf(rt.rect(), *t);
}

}  // namespace engine
