#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Panel::paint(const PaintContext& ctx) const {
  Rect r = rectTransform().rect();
  if (r.w <= 0 || r.h <= 0) return;
  Color k = drawColor(ctx.alpha);  // every layer is tinted and faded alike
  auto shade = [&](Color c) { return Color{c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a}; };
  const PanelStyle& s = style;
  float radius = std::min(s.radius, std::min(r.w, r.h) * 0.5f);
  DrawList& list = *ctx.list;
  if (s.shadow.a > 0)
    list.addRect({r.x + s.shadowOffset.x, r.y + s.shadowOffset.y, r.w, r.h}, ctx.toScreen, shade(s.shadow),
                 radius);
  float lip = s.lip.a > 0 ? std::min(s.lipHeight, r.h * 0.4f) : 0;
  if (lip > 0) list.addRect(r, ctx.toScreen, shade(s.lip), radius);
  Rect body{r.x, r.y + lip, r.w, r.h - lip};
  list.addRect(body, ctx.toScreen, shade(s.fill), std::min(radius, std::min(body.w, body.h) * 0.5f));
  // A round panel's upper part cannot be cut with a rounded rectangle, so round panels are one tone.
  bool round = radius >= std::min(r.w, r.h) * 0.5f - 0.5f;
  if (s.fillTop.a > 0 && !round) {
    // The lighter upper part sits a little inside the body, which also reads as a bevel.
    float in = std::max(s.borderWidth * 0.5f, radius * 0.2f);
    float h = body.h * clamp01(s.topShare) - in;
    Rect top{body.x + in, body.y + body.h - in - h, body.w - 2 * in, h};
    if (top.w > 0 && top.h > 0)
      list.addRect(top, ctx.toScreen, shade(s.fillTop), std::min(radius - in, std::min(top.w, top.h) * 0.5f));
  }
  if (s.gloss.a > 0) {
    float in = s.glossInset;
    float h = std::max(0.0f, body.h * 0.32f - in * 0.5f);
    Rect g{body.x + in + radius * 0.3f, body.y + body.h - in - h, body.w - 2 * in - radius * 0.6f, h};
    if (g.w > 0 && g.h > 0) list.addRect(g, ctx.toScreen, shade(s.gloss), std::min(g.h * 0.5f, radius));
  }
  if (s.border.a > 0 && s.borderWidth > 0)
    list.addRect(r, ctx.toScreen, Color::clear(), radius, s.borderWidth, shade(s.border));
}

}  // namespace engine
