/*
 * Measures a grid of equal cells and places its children row by row. sizesAlong reports the sizes
 * the grid asks for, while arrangeAlong takes its shape from cellCounts and positions one axis per
 * call. In the flexible mode the height depends on the current width, so the width must be settled
 * before the vertical axis is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up: 7 children in 3 columns need 3 rows. A divisor of zero or less returns a itself.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

LayoutSizes GridLayoutGroup::sizesAlong(int axis) const {
  int n = static_cast<int>(layoutChildren().size());
  int count = std::max(1, constraintCount);
  LayoutSizes s;
  if (axis == 0) {
    int minCols = 1, prefCols = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
      minCols = prefCols = count;
    } else if (constraint == GridConstraint::FixedRowCount) {
      minCols = prefCols = ceilDiv(n, count);
    } else {
      // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
      // one.
      prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    // Each column brings a gap and the last one is taken off: 3 cells of 100 with gaps of 10 give
    // 330 - 10 = 320, plus padding.
    s.min = paddingTotal(0) + (cellSize.x + spacing.x) * minCols - spacing.x;
    s.preferred = paddingTotal(0) + (cellSize.x + spacing.x) * prefCols - spacing.x;
    return s;
  }
  int rows = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    rows = ceilDiv(n, count);
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = count;
  } else {
    float width = rectTransform().size().x;
    int cols = std::max(1, static_cast<int>(std::floor((width - paddingTotal(0) + spacing.x + 0.001f) /
                                                       std::max(1e-3f, cellSize.x + spacing.x))));
    rows = ceilDiv(n, cols);
  }
  s.min = s.preferred = paddingTotal(1) + (cellSize.y + spacing.y) * rows - spacing.y;
  return s;
}

void GridLayoutGroup::cellCounts(int& columns, int& rows) const {
  int n = static_cast<int>(layoutChildren().size());
  int count = std::max(1, constraintCount);
  Vec2 size = rectTransform().size();
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = count;
    rows = ceilDiv(n, columns);
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = count;
    columns = ceilDiv(n, rows);
  } else {
    // Adding one gap makes the division exact: a width of 320 without padding gives 330 / 110 = 3
    // columns. The extra 0.001 keeps rounding error from losing the last one.
    columns = std::max(1, static_cast<int>(std::floor((size.x - paddingTotal(0) + spacing.x + 0.001f) /
                                                      std::max(1e-3f, cellSize.x + spacing.x))));
    rows = std::max(1, ceilDiv(n, columns));
  }
}

void GridLayoutGroup::arrangeAlong(int axis) {
  auto children = layoutChildren();
  if (children.empty()) return;
  int n = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  cellCounts(columns, rows);
  columns = std::max(1, columns);
  int usedColumns = std::clamp(columns, 1, n);
  // Counts rows that are filled, not asked for: 4 children with 3 fixed rows get 2 columns and
  // fill 2 rows, and the alignment offset uses those 2.
  int usedRows = std::max(1, ceilDiv(n, columns));
  float cell = axis == 0 ? cellSize.x : cellSize.y;
  float gap = axis == 0 ? spacing.x : spacing.y;
  int used = axis == 0 ? usedColumns : usedRows;
  float start = startOffset(axis, used * cell + (used - 1) * gap);
  for (int i = 0; i < n; ++i) {
    int index = axis == 0 ? i % columns : i / columns;
    setChildAlongAxis(*children[static_cast<size_t>(i)], axis, start + (cell + gap) * index, cell);
  }
}

}  // namespace engine
