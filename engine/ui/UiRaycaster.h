#pragma once
// Finds the graphic a press lands on: the last drawn one under the point that is a pointer target,
// skipping inactive objects, disabled graphics, fully transparent groups, groups that let the pointer
// through and whatever a clip mask hides.

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

class UiRaycaster {
 public:
  /// The top-most graphic of `canvas` under the screen point, or nullptr.
  static Graphic* raycast(const Canvas& canvas, Vec2 screen);

 private:
  static Graphic* hitNode(const Transform& t, const Canvas& canvas, Vec2 screen, float alpha);
};

}  // namespace engine
