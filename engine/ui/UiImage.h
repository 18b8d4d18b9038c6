#pragma once
// A picture or a flat colour filling the object's rectangle: optionally with rounded corners, an
// outline, drawn in grey, and partly filled (progress bars). The popup backdrop fades through the
// graphic's separate fade factor while its colour keeps the designed alpha.

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// How much of an image is shown, for bars and meters.
enum class ImageFill { Full, Horizontal, Vertical };

class UiImage : public Graphic {
  ENGINE_COMPONENT(UiImage)
 public:
  /// The texture region to draw; texture 0 draws the flat colour.
  SpriteRef sprite;
  /// The sprite's natural size in design units (0: none); used by preserveAspect and layouts.
  Vec2 nativeSize{0, 0};
  /// Radius of the rounded corners in own units.
  float cornerRadius = 0;
  /// Width of an outline drawn inside the edge (0: none).
  float outlineWidth = 0;
  /// Colour of the outline (its alpha also follows the fade and the canvas groups).
  Color outlineColor = Color::clear();
  /// Draws the picture as its luminance (locked or unavailable things).
  bool greyscale = false;
  /// Keeps the sprite's proportions, centred in the rectangle.
  bool preserveAspect = false;
  /// Which way a partial fill grows (from the left or from the bottom).
  ImageFill fill = ImageFill::Full;
  /// Share of the rectangle shown when filling, 0..1.
  float fillAmount = 1;

  /// Sets the sprite and its natural size.
  void setSprite(const SpriteRef& s, Vec2 size);
  /// The part of the rectangle that is drawn, after aspect and fill.
  Rect drawnRect() const;
  bool containsLocal(Vec2 p) const override;

 protected:
  void paint(const PaintContext& ctx) const override;
};

}  // namespace engine
