#pragma once
// The base of layout groups: they place their active children (in sibling order) inside their own
// rectangle minus padding, and tell their own parent what size they need. The interface lays every
// canvas out once per frame in the layout phase, widths first and then heights (so wrapped text
// knows its width), which is how groups follow children that are added, removed, activated or
// resized; rebuildNow() does it at once for one group's subtree.
//
// A child that a group places gets its anchors moved to the group's top-left corner (on the axes the
// group controls); its pivot stays its own.

#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

/// Where children sit inside a group with room to spare.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// Space kept free inside a group's edges.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiBehaviour {
 public:
  /// Space kept free inside the edges.
  Padding padding;
  /// Where children sit when there is room to spare.
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  /// What the group needs along axis 0 (width) or 1 (height) for its children.
  virtual LayoutSizes sizesAlong(int axis) const = 0;
  /// Places the children along one axis; widths are done before heights.
  virtual void arrangeAlong(int axis) = 0;
  /// Lays out this group's subtree now instead of at the next layout phase.
  void rebuildNow();

 protected:
  /// The children that take part, in sibling order.
  std::vector<RectTransform*> layoutChildren() const;
  /// 0, 0.5 or 1: the share of spare room before the children (x from the left, y from the top).
  float alignmentOn(int axis) const;
  /// Padding before the children on an axis (left or top) and on both sides together.
  float paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
  float paddingTotal(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  }
  /// Where children needing `required` units begin, aligned inside the padded rectangle.
  float startOffset(int axis, float required) const;
  /// Places a child `pos` units from the left (axis 0) or top (axis 1) edge, sized `size`.
  static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  /// Same, keeping the child's size.
  static void setChildAlongAxis(RectTransform& child, int axis, float pos);
};

}  // namespace engine
