#pragma once
// A uniform grid over the horizontal x/z plane that lists, per cell, the items whose bounds reach
// into it. Cells live in a hash table, so items may sit anywhere (objects parked far away cost
// nothing). Rays walk the grid cell by cell in the order they cross them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

/// The cells an item covers, inclusive on both ends.
struct CellRange {
  int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
  /// Number of cells in the range.
  long long count() const {
    return (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(z1) - z0 + 1);
  }
};

/// Buckets of item numbers per x/z cell.
class SpatialGrid {
 public:
  /// A grid of square cells `cellSize` wide, with a cell corner at the world origin.
  explicit SpatialGrid(float cellSize);

  /// Edge length of a cell.
  float cellSize() const { return cellSize_; }
  /// The cells a box reaches into; a box exactly on a cell border reaches both sides.
  CellRange rangeOf(const Aabb& box) const;
  /// Lists `item` in every cell of `range`; `minY`/`maxY` widen the height span rays are clipped to.
  void insert(std::uint32_t item, const CellRange& range, float minY, float maxY);
  /// Takes `item` out of every cell of `range` (the range it was inserted with).
  void remove(std::uint32_t item, const CellRange& range);
  /// Widens the height span rays are clipped to (for an item whose bounds grew in place).
  void widenHeight(float minY, float maxY) {
    if (minY >= minY_ && maxY <= maxY_) return;
    minY_ = std::min(minY_, minY);
    maxY_ = std::max(maxY_, maxY);
    updateBounds();
  }
  /// The items listed in cell (x, z), or nullptr when none ever were.
  const std::vector<std::uint32_t>* cell(int x, int z) const {
    const std::uint64_t key = keyOf(x, z);
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = hashOf(key);; i = (i + 1) & mask) {
      const Slot& s = table_[i];
      if (s.key == key) return &buckets_[s.bucket];
      if (s.key == kEmptyKey) return nullptr;
    }
  }
  /// A box around every cell that ever held an item (it never shrinks), a little taller than the
  /// items' height span so that a ray grazing a top is not clipped away by rounding.
  const Aabb& occupiedBounds() const { return occupiedBounds_; }
  /// True while nothing was ever inserted.
  bool empty() const { return !occupied_; }

  /// Visits the cells that the ray origin + direction * t crosses for t in [tStart, tEnd], nearest
  /// first, passing each cell's items (possibly nullptr) and the t at which the ray leaves the cell.
  /// `inverse` holds 1 / direction per axis, 0 where the direction is 0. The visitor returns false to
  /// stop the walk.
  template <class Visitor>
  void walkRay(const Vec3& origin, const Vec3& direction, const Vec3& inverse, float tStart, float tEnd,
               Visitor&& visit) const;

  /// Visits the item list of every non-empty cell in `range`.
  template <class Visitor>
  void forEachCell(const CellRange& range, Visitor&& visit) const {
    for (int x = range.x0; x <= range.x1; ++x)
      for (int z = range.z0; z <= range.z1; ++z)
        if (const auto* items = cell(x, z); items && !items->empty()) visit(*items);
  }

 private:
  struct Slot {
    std::uint64_t key = kEmptyKey;
    std::uint32_t bucket = 0;
  };
  // Cell indices are clamped to +-kMaxCell, so the key of (INT_MIN, INT_MIN) never names a real cell.
  static constexpr int kMaxCell = 1 << 30;
  static constexpr std::uint64_t kEmptyKey = 0x8000000080000000ULL;
  static std::uint64_t keyOf(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
  }
  // Fibonacci hashing: the top bits of the product spread neighbouring cells over the table.
  std::size_t hashOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> hashShift_);
  }
  int cellIndex(float v) const {
    const float c = v * inverseCellSize_;
    if (!(c > -kMaxCell)) return -kMaxCell;  // also catches NaN
    if (!(c < kMaxCell)) return kMaxCell;
    // Rounding toward zero and correcting negatives is much cheaper than std::floor here.
    const int i = static_cast<int>(c);
    return c < static_cast<float>(i) ? i - 1 : i;
  }
  std::vector<std::uint32_t>& bucketFor(int x, int z);
  void updateBounds();
  void grow();

  float cellSize_;
  float inverseCellSize_;
  std::vector<Slot> table_ = std::vector<Slot>(64);
  int hashShift_ = 64 - 6;  // 64 - log2(table_.size())
  std::vector<std::vector<std::uint32_t>> buckets_;
  bool occupied_ = false;
  int minX_ = 0, maxX_ = -1, minZ_ = 0, maxZ_ = -1;
  float minY_ = 0, maxY_ = 0;
  Aabb occupiedBounds_{};
};

template <class Visitor>
void SpatialGrid::walkRay(const Vec3& origin, const Vec3& direction, const Vec3& inverse, float tStart,
                          float tEnd, Visitor&& visit) const {
  if (!occupied_ || !(tStart <= tEnd)) return;
  const Vec3 p = origin + direction * tStart;
  // Rounding may put the first point a hair outside the occupied cells; the clip guarantees it is in.
  int x = std::clamp(cellIndex(p.x), minX_, maxX_);
  int z = std::clamp(cellIndex(p.z), minZ_, maxZ_);
  if (inverse.x == 0 && inverse.z == 0) {
    visit(cell(x, z), tEnd);  // a vertical ray stays in one column
    return;
  }
  const float inf = std::numeric_limits<float>::infinity();
  const int stepX = direction.x > 0 ? 1 : -1;
  const int stepZ = direction.z > 0 ? 1 : -1;
  const float deltaX = inverse.x != 0 ? cellSize_ * std::fabs(inverse.x) : inf;
  const float deltaZ = inverse.z != 0 ? cellSize_ * std::fabs(inverse.z) : inf;
  // t at which the ray crosses the next cell border on each axis.
  float nextX = inverse.x != 0 ? ((x + (stepX > 0 ? 1 : 0)) * cellSize_ - origin.x) * inverse.x : inf;
  float nextZ = inverse.z != 0 ? ((z + (stepZ > 0 ? 1 : 0)) * cellSize_ - origin.z) * inverse.z : inf;
  for (;;) {
    const float leave = std::min({nextX, nextZ, tEnd});
    if (!visit(cell(x, z), leave)) return;
    if (leave >= tEnd) return;
    if (nextX <= nextZ) {
      x += stepX;
      nextX += deltaX;
      if (x < minX_ || x > maxX_) return;
    } else {
      z += stepZ;
      nextZ += deltaZ;
      if (z < minZ_ || z > maxZ_) return;
    }
  }
}

}  // namespace engine
