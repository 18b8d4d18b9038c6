#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cassert>

namespace engine {

SpatialGrid::SpatialGrid(float cellSize) : cellSize_(cellSize), inverseCellSize_(1.0f / cellSize) {
  assert(cellSize > 0);
}

CellRange SpatialGrid::rangeOf(const Aabb& box) const {
  // A ray point p inside the box has min <= p <= max, and cellIndex() is monotonic, so the cell of
  // p always lies in this range. The bounds are not widened: board cells end exactly on the cell
  // borders, and widening them would list every cell in its neighbours too.
  return {cellIndex(box.min.x), cellIndex(box.min.z), cellIndex(box.max.x), cellIndex(box.max.z)};
}

void SpatialGrid::insert(std::uint32_t item, const CellRange& range, float minY, float maxY) {
  for (int x = range.x0; x <= range.x1; ++x)
    for (int z = range.z0; z <= range.z1; ++z) bucketFor(x, z).push_back(item);
  if (!occupied_) {
    occupied_ = true;
    minX_ = range.x0;
    maxX_ = range.x1;
    minZ_ = range.z0;
    maxZ_ = range.z1;
    minY_ = minY;
    maxY_ = maxY;
    updateBounds();
    return;
  }
  minX_ = std::min(minX_, range.x0);
  maxX_ = std::max(maxX_, range.x1);
  minZ_ = std::min(minZ_, range.z0);
  maxZ_ = std::max(maxZ_, range.z1);
  minY_ = std::min(minY_, minY);
  maxY_ = std::max(maxY_, maxY);
  updateBounds();
}

void SpatialGrid::remove(std::uint32_t item, const CellRange& range) {
  for (int x = range.x0; x <= range.x1; ++x)
    for (int z = range.z0; z <= range.z1; ++z) {
      auto& items = bucketFor(x, z);
      auto it = std::find(items.begin(), items.end(), item);
      assert(it != items.end());
      if (it == items.end()) continue;
      *it = items.back();
      items.pop_back();
    }
}

void SpatialGrid::updateBounds() {
  const float slack = 1e-4f * std::max({1.0f, std::fabs(minY_), std::fabs(maxY_)});
  occupiedBounds_ = {{minX_ * cellSize_, minY_ - slack, minZ_ * cellSize_},
                     {(maxX_ + 1) * cellSize_, maxY_ + slack, (maxZ_ + 1) * cellSize_}};
}

std::vector<std::uint32_t>& SpatialGrid::bucketFor(int x, int z) {
  const std::uint64_t key = keyOf(x, z);
  for (;;) {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = hashOf(key);; i = (i + 1) & mask) {
      Slot& s = table_[i];
      if (s.key == key) return buckets_[s.bucket];
      if (s.key != kEmptyKey) continue;
      // Keep the table at most half full so that probes stay short.
      if ((buckets_.size() + 1) * 2 > table_.size()) break;
      s.key = key;
      s.bucket = static_cast<std::uint32_t>(buckets_.size());
      buckets_.emplace_back();
      return buckets_.back();
    }
    grow();
  }
}

void SpatialGrid::grow() {
  std::vector<Slot> old = std::move(table_);
  table_.assign(old.size() * 2, Slot{});
  --hashShift_;
  const std::size_t mask = table_.size() - 1;
  for (const Slot& s : old) {
    if (s.key == kEmptyKey) continue;
    std::size_t i = hashOf(s.key);
    while (table_[i].key != kEmptyKey) i = (i + 1) & mask;
    table_[i] = s;
  }
}

}  // namespace engine
