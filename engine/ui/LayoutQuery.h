#pragma once
// The sizes an object offers to the layout group it is in: from a layout group on it (what its
// children need), a label (its text), an image (its sprite's natural size), overridden by a layout
// element where it sets a value.

#include "engine/ui/LayoutElement.h"

namespace engine {

class RectTransform;

class LayoutQuery {
 public:
  /// The object's sizes along axis 0 (width) or 1 (height).
  static LayoutSizes sizesOf(const RectTransform& rt, int axis);
  /// True when the object takes part in its parent's layout (active and not ignoring layout).
  static bool takesPart(const RectTransform& rt);
};

}  // namespace engine
