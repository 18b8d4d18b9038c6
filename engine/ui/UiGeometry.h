#pragma once
// Where interface objects are on the screen: the map from an object's own space to screen pixels
// (exact for screen canvases, the camera's projection linearised at the object for world canvases)
// and back.

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

class UiGeometry {
 public:
  /// The root canvas of the tree `t` belongs to, or nullptr when it is on none.
  static Canvas* canvasOf(const Transform& t);
  /// The map from `rt`'s own space to screen pixels when drawn on `canvas`; none for a world canvas
  /// without a camera or an object behind the camera.
  static std::optional<Affine2> toScreen(const RectTransform& rt, const Canvas& canvas);
  /// Same, finding the canvas; none when `rt` is on no canvas.
  static std::optional<Affine2> toScreen(const RectTransform& rt);
  /// A screen point in `rt`'s own space; none when `rt` cannot be placed on the screen.
  static std::optional<Vec2> screenToLocal(const RectTransform& rt, Vec2 screen);
  /// The axis-aligned screen bounds of `rt`'s rectangle; none as above.
  static std::optional<Rect> screenBounds(const RectTransform& rt);
  /// The bounds of a local rectangle under an affine map.
  static Rect boundsOf(const Rect& r, const Affine2& t);
};

}  // namespace engine
