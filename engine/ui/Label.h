#pragma once
// A text label laid out inside the object's rectangle: size, alignment, wrapping, shrink-to-fit and
// the inline <size=N> and <color=#rrggbb> tags. The drawn colour is the graphic's colour (the style's
// own colour is not used), so tints and fades work as for images. Labels do not take presses unless
// told to.

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Label : public Graphic {
  ENGINE_COMPONENT(Label)
 public:
  /// An empty label that lets presses through.
  Label() { raycastTarget = false; }

  /// The text, with its tags.
  std::string text;
  /// How the text is set (size in own units).
  TextStyle style;

  /// Replaces the text.
  void setText(std::string t) { text = std::move(t); }
  /// The size the text takes at its style's size: on one line, or wrapped at `maxWidth` when the
  /// style wraps (the rectangle's width when `maxWidth` is not positive).
  Vec2 preferredSize(float maxWidth = 0) const;

 protected:
  void paint(const PaintContext& ctx) const override;
};

}  // namespace engine
