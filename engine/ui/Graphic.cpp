/*
 * Combines a graphic's colour factors for drawing and tests points against its rectangle by
 * default.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor(float groupAlpha) const {
  Color c = color * tint;
  c.a *= fade * groupAlpha;
  return c;
}

bool Graphic::containsLocal(Vec2 p) const { return rectTransform().rect().contains(p); }

}  // namespace engine
