#pragma once
// The base of everything an interface object draws (images, panels, labels). Its colour is
// multiplied by a tint (which buttons and sliders set for their states), its alpha by a separate fade
// factor and by the canvas groups above; graphics that are pointer targets decide which widget a
// press lands on.

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

/// Where and how a graphic is being drawn this frame.
struct PaintContext {
  DrawList* list = nullptr;
  Affine2 toScreen;         // the graphic's own space to screen pixels
  float alpha = 1;          // the product of the canvas groups above
  float pixelsPerUnit = 1;  // screen pixels per unit of the graphic's own space
};

class Graphic : public UiBehaviour {
 public:
  /// The graphic's colour.
  Color color = Color::white();
  /// A multiplier on the colour, owned by the widget that drives the graphic's states.
  Color tint = Color::white();
  /// A separate factor on the alpha, so the colour's own alpha can stay as designed.
  float fade = 1;
  /// Whether presses can land on this graphic (and stop there).
  bool raycastTarget = true;

  /// The colour that is drawn: colour times tint, alpha times fade and `groupAlpha`.
  Color drawColor(float groupAlpha) const;
  /// True when a point of the object's own space lies on the graphic.
  virtual bool containsLocal(Vec2 p) const;

 protected:
  friend class UiPainter;
  /// Adds the graphic's commands to the frame's list.
  virtual void paint(const PaintContext& ctx) const = 0;
};

}  // namespace engine
