#pragma once
// Shorthands for building interface trees in code: canvases and objects that carry a rectangle.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;
class World;

class UiFactory {
 public:
  /// A root object with a canvas (screen canvases fill the window). `keepAcrossScenes` makes it a
  /// global canvas that survives scene loads.
  static Canvas& createCanvas(World& world, std::string name, int sortingOrder = 0,
                              CanvasMode mode = CanvasMode::Screen, bool keepAcrossScenes = false);
  /// A new interface object (with a RectTransform) under `parent`, laid out at once.
  static GameObject& createObject(Transform& parent, std::string name);
  /// Same, placed with the anchor and pivot at `anchor` of the parent, at `position`, sized `size`.
  static GameObject& createObject(Transform& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
  /// Same, filling the parent.
  static GameObject& createStretched(Transform& parent, std::string name);
  /// The rectangle of an interface object (asserts that it has one).
  static RectTransform& rectOf(GameObject& object);
};

}  // namespace engine
