/*
 * Measures a label's text for layout and draws it, both from the same text and style, with empty
 * text taking no room and drawing nothing.
 */
#include "engine/ui/Label.h"

#include <limits>

#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 Label::preferredSize(float maxWidth) const {
  if (text.empty()) return {0, 0};
  float limit = std::numeric_limits<float>::infinity();
  // Without a positive maxWidth, wrapping uses the current width, so widths must be settled first.
  if (style.wrap) limit = maxWidth > 0 ? maxWidth : rectTransform().size().x;
  return TextLayout::shared().measure(text, style, limit);
}

void Label::paint(const PaintContext& ctx) const {
  if (text.empty()) return;
  TextStyle s = style;
  s.color = drawColor(ctx.alpha);
  if (s.color.a <= 0) return;
  s.outlineColor.a *= fade * ctx.alpha;
  ctx.list->addText(rectTransform().rect(), ctx.toScreen, text, s);
}

}  // namespace engine
