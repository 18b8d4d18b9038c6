#pragma once
// Transform setters that replace one component and keep the other two, and child clearing.

#include "engine/core/Transform.h"

namespace Corvel {

/// Static transform helpers.
class TransformX {
 public:
  TransformX() = delete;

  /// Replaces the x of the local scale.
  static void setScaleX(engine::Transform& transform, float x);
  /// Replaces the y of the local scale.
  static void setScaleY(engine::Transform& transform, float y);
  /// Replaces the z of the local scale.
  static void setScaleZ(engine::Transform& transform, float z);
  /// Replaces the x of the local position.
  static void setLocalPositionX(engine::Transform& transform, float x);
  /// Replaces the x of the world position.
  static void setPositionX(engine::Transform& transform, float x);
  /// Requests destruction of every child object, from the last child to the first; the children go
  /// at the end of the frame.
  static void clearAllChildren(engine::Transform& transform);
};

}  // namespace Corvel
