#pragma once
// Children in equal cells, filled row by row from the top left. The number of columns is fixed, or
// follows from a fixed number of rows, or (flexible) is as many as fit the group's width.

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// What fixes a grid's shape.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)
 public:
  /// The size every child gets.
  Vec2 cellSize{100, 100};
  /// Gaps between columns (x) and rows (y).
  Vec2 spacing{0, 0};
  /// What fixes the shape.
  GridConstraint constraint = GridConstraint::Flexible;
  /// The fixed number of columns or rows.
  int constraintCount = 2;

  LayoutSizes sizesAlong(int axis) const override;
  void arrangeAlong(int axis) override;
  /// Columns and rows the children are placed in now.
  void cellCounts(int& columns, int& rows) const;
};

}  // namespace engine
