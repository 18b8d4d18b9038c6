#pragma once
// The registry of live colliders and the spatial index over them. Each registered collider owns a
// slot holding its world shape; a collider that moves is only marked, and its slot (and its grid
// cells) are brought up to date by refresh(), which every query runs first.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class Collider;
class GameObject;

/// What a ray cast may meet.
struct RayFilter {
  int layerMask = kDefaultRaycastLayers;
  QueryTriggers triggers = QueryTriggers::Collide;
};

/// A ray cast as the index runs it, with what every collider test needs worked out once.
struct RayQuery {
  /// The query along the unit `direction` from `origin`.
  RayQuery(const Vec3& origin, const Vec3& direction, float maxDistance, const RayFilter& filter);
  Vec3 origin;
  Vec3 direction;
  float maxDistance;
  RayFilter filter;
  Vec3 inverse;      // 1 / direction per axis, 0 where the ray runs parallel to the axis
  bool parallel[3];  // direction[i] == 0
};

/// One registered collider as the index sees it.
struct ColliderSlot {
  Collider* collider = nullptr;  // nullptr: the slot is free
  GameObject* object = nullptr;  // the collider's object (a component never changes object)
  std::uint32_t id = 0;          // unique per registration, never reused
  Aabb bounds{};                 // world bounds of `shape`
  OrientedBox shape{};
  Vec3 previousCenter{};  // where the shape's centre was at the last contact step
  CellRange cells{};
  bool inGrid = false;   // listed in the grid cells `cells`
  bool inLarge = false;  // too big for the grid: on the list every query tests
  bool dirty = false;    // the transform moved since the slot was last refreshed
  bool moved = false;    // the shape changed since the last contact step
};

/// Slots of the live colliders and a uniform x/z grid over them.
class ColliderIndex {
 public:
  /// Half a board cell: a board cell's box then fills 3 x 3 grid cells, and a probe down through a
  /// board cell's centre finds that one box alone in its grid cell.
  static constexpr float kDefaultCellSize = 2.5f;

  /// An index whose grid cells are `cellSize` wide.
  explicit ColliderIndex(float cellSize = kDefaultCellSize);

  /// Registers a collider and returns its slot number.
  std::uint32_t add(Collider& collider);
  /// Frees a slot; its number may be handed out again, its id never.
  void remove(std::uint32_t slot);
  /// Notes that the collider in `slot` moved or changed shape.
  void markDirty(std::uint32_t slot);
  /// Starts the slot's next contact sweep from where its shape stands now.
  void restartMotion(std::uint32_t slot);
  /// Brings every marked slot up to date with its transform.
  void refresh();

  /// The first collider along the ray, using the grid.
  std::optional<RaycastHit> raycast(const RayQuery& ray) const;
  /// The same answer found by testing every collider; for checking and measuring the grid.
  std::optional<RaycastHit> raycastEveryCollider(const RayQuery& ray) const;
  /// Calls `visit(slotNumber)` for every slot whose bounds may overlap `box` (a slot may come twice).
  template <class Visitor>
  void forEachNear(const Aabb& box, Visitor&& visit) const;

  /// Every slot, free ones included (their collider is nullptr).
  const std::vector<ColliderSlot>& slots() const { return slots_; }
  /// The slot with number `slot`.
  ColliderSlot& slot(std::uint32_t slot) { return slots_[slot]; }
  /// Slots whose shape changed since clearMoved().
  const std::vector<std::uint32_t>& movedSlots() const { return moved_; }
  /// Makes every slot's current centre the start of its next sweep and forgets the moves.
  void clearMoved();
  /// Number of live colliders.
  std::size_t size() const { return live_; }

 private:
  struct Candidate {
    float distance;
    std::uint32_t slot;
    Vec3 normal;
  };
  void place(std::uint32_t slot);
  void unplace(std::uint32_t slot);
  bool accepts(const ColliderSlot& s, const RayFilter& filter) const;
  void consider(std::uint32_t slot, const RayQuery& ray, std::optional<Candidate>& best) const;
  std::optional<RaycastHit> toHit(const std::optional<Candidate>& best, const RayQuery& ray) const;

  SpatialGrid grid_;
  std::vector<ColliderSlot> slots_;
  std::vector<Aabb> bounds_;  // slots_[i].bounds, packed for the ray tests
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> large_;  // slots too big for the grid
  std::vector<std::uint32_t> dirty_;
  std::vector<std::uint32_t> moved_;
  std::uint32_t nextId_ = 1;
  std::size_t live_ = 0;
};

template <class Visitor>
void ColliderIndex::forEachNear(const Aabb& box, Visitor&& visit) const {
  for (std::uint32_t s : large_) visit(s);
  const CellRange range = grid_.rangeOf(box);
  // A huge query box (an object teleported across the world) is cheaper as a plain loop.
  if (range.count() > static_cast<long long>(slots_.size())) {
    for (std::uint32_t s = 0; s < slots_.size(); ++s)
      if (slots_[s].collider && slots_[s].inGrid) visit(s);
    return;
  }
  grid_.forEachCell(range, [&](const std::vector<std::uint32_t>& items) {
    for (std::uint32_t s : items) visit(s);
  });
}

}  // namespace engine
