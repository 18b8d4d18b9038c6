#pragma once
// An axis-aligned box in world space, the coarse shape the index and the contact search work with.

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// A closed axis-aligned box from `min` to `max`.
struct Aabb {
  Vec3 min{};
  Vec3 max{};

  /// True when the two boxes share at least one point (touching faces count).
  constexpr bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  /// The smallest box holding both.
  Aabb merged(const Aabb& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
  }
  /// The same box moved by `d`.
  constexpr Aabb translated(Vec3 d) const { return {min + d, max + d}; }
  /// The centre point.
  constexpr Vec3 center() const { return (min + max) * 0.5f; }
};

}  // namespace engine
