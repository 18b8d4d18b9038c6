/*
 * Draws a picture or flat box and answers hit tests from the same drawnRect(), so the empty part
 * of a progress bar takes no presses. Aspect fitting comes before the fill cut, which therefore
 * shortens the fitted picture and not the full rectangle.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void UiImage::setSprite(const SpriteRef& s, Vec2 size) {
  sprite = s;
  nativeSize = size;
}

Rect UiImage::drawnRect() const {
  Rect r = rectTransform().rect();
  if (preserveAspect && nativeSize.x > 0 && nativeSize.y > 0 && r.w > 0 && r.h > 0) {
    // The smaller ratio makes both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle gives k
    // = 2, a 100 by 100 picture and 50 units free at either side.
    float k = std::min(r.w / nativeSize.x, r.h / nativeSize.y);
    float w = nativeSize.x * k, h = nativeSize.y * k;
    r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
  }
  float f = clamp01(fillAmount);
  if (fill == ImageFill::Horizontal) r.w *= f;
  if (fill == ImageFill::Vertical) r.h *= f;
  return r;
}

bool UiImage::containsLocal(Vec2 p) const { return drawnRect().contains(p); }

void UiImage::paint(const PaintContext& ctx) const {
  Rect r = drawnRect();
  if (r.w <= 0 || r.h <= 0) return;
  Color c = drawColor(ctx.alpha);
  Color oc = outlineColor;
  oc.a *= fade * ctx.alpha;
  if (oc.a > 0) oc = oc * Color{tint.r, tint.g, tint.b, 1};
  // A rounded corner can never be larger than half the shorter side.
  float radius = std::min(cornerRadius, std::min(r.w, r.h) * 0.5f);
  if (sprite.texture == 0) {
    if (c.a <= 0 && (outlineWidth <= 0 || oc.a <= 0)) return;
    ctx.list->addRect(r, ctx.toScreen, c, radius, outlineWidth, oc);
    return;
  }
  SpriteRef s = sprite;
  // A partial fill shows the matching part of the picture rather than squeezing all of it.
  float f = clamp01(fillAmount);
  if (fill == ImageFill::Horizontal) s.uvMax.x = lerp(s.uvMin.x, s.uvMax.x, f);
  // The uvMax.y end stays fixed: with v from 0 to 1 and f = 0.25, the range becomes 0.75 to 1.
  if (fill == ImageFill::Vertical) s.uvMin.y = lerp(s.uvMax.y, s.uvMin.y, f);
  if (c.a > 0) ctx.list->addImage(r, ctx.toScreen, s, c, radius, greyscale);
  if (outlineWidth > 0 && oc.a > 0)
    ctx.list->addRect(r, ctx.toScreen, Color::clear(), radius, outlineWidth, oc);
}

}  // namespace engine
