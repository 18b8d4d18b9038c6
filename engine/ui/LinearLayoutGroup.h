#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart. Along the flow each child
// gets its preferred size plus a share of any room left (by its flexible size); across it, the
// padded size of the group. A group that controls its children's size sets it; otherwise children
// keep their size and are aligned inside the space they were given.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  /// Gap between neighbouring children.
  float spacing = 0;
  /// The group sets its children's widths.
  bool controlChildWidth = false;
  /// The group sets its children's heights.
  bool controlChildHeight = false;
  /// Every child is flexible in width (takes a share of the spare room).
  bool forceExpandWidth = false;
  /// Every child is flexible in height.
  bool forceExpandHeight = false;
  /// Places the last child first.
  bool reverseArrangement = false;

  LayoutSizes sizesAlong(int axis) const override;
  void arrangeAlong(int axis) override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutSizes childSizes(const RectTransform& child, int axis) const;
  bool controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
  bool expands(int axis) const { return axis == 0 ? forceExpandWidth : forceExpandHeight; }

  bool vertical_;
};

}  // namespace engine
