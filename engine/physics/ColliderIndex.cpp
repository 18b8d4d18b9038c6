#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// A collider spanning more cells than this (a huge ground plane, a screen-wide input catcher) is
// tested by every query instead of filling the grid.
constexpr long long kMaxCellsPerCollider = 64;

// The ray's span inside an axis-aligned box, unclipped, and the axis of the face it enters through
// (-1 when the ray runs parallel to every axis it is not outside of).
struct SlabSpan {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int axis = -1;
};

inline bool clipAxis(float lo, float hi, float o, float inv, bool parallel, int axis, SlabSpan& span) {
  if (parallel) return o >= lo && o <= hi;
  float t0 = (lo - o) * inv;
  float t1 = (hi - o) * inv;
  if (t0 > t1) std::swap(t0, t1);
  if (t0 > span.enter) {
    span.enter = t0;
    span.axis = axis;
  }
  span.exit = std::min(span.exit, t1);
  return span.enter <= span.exit;
}

// False when the ray's line misses `box`; otherwise `span` says where it runs inside.
inline bool slabSpan(const Aabb& box, const RayQuery& ray, SlabSpan& span) {
  return clipAxis(box.min.x, box.max.x, ray.origin.x, ray.inverse.x, ray.parallel[0], 0, span) &&
         clipAxis(box.min.y, box.max.y, ray.origin.y, ray.inverse.y, ray.parallel[1], 1, span) &&
         clipAxis(box.min.z, box.max.z, ray.origin.z, ray.inverse.z, ray.parallel[2], 2, span);
}

// The entry of the ray into a box that is its own bounds, by the same rules as OrientedBox::raycast.
std::optional<BoxRayHit> entryThroughBounds(const SlabSpan& span, const RayQuery& ray, float reach) {
  if (span.axis < 0 || span.enter < -OrientedBox::kSurfaceSlack) return std::nullopt;  // starts inside
  const float distance = std::max(span.enter, 0.0f);
  if (distance > reach) return std::nullopt;
  Vec3 normal{};
  normal[span.axis] = ray.direction[span.axis] > 0 ? -1.0f : 1.0f;
  return BoxRayHit{distance, normal};
}

}  // namespace

ColliderIndex::ColliderIndex(float cellSize) : grid_(cellSize) {}

std::uint32_t ColliderIndex::add(Collider& collider) {
  std::uint32_t s;
  if (!freeSlots_.empty()) {
    s = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    s = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    bounds_.emplace_back();
  }
  ColliderSlot& slot = slots_[s];
  slot = ColliderSlot{};
  slot.collider = &collider;
  slot.object = &collider.gameObject();
  slot.id = nextId_++;
  slot.shape = collider.worldShape();
  slot.bounds = slot.shape.bounds();
  bounds_[s] = slot.bounds;
  slot.previousCenter = slot.shape.center();
  place(s);
  ++live_;
  return s;
}

void ColliderIndex::remove(std::uint32_t s) {
  ColliderSlot& slot = slots_[s];
  assert(slot.collider);
  unplace(s);
  if (slot.dirty) std::erase(dirty_, s);
  if (slot.moved) std::erase(moved_, s);
  slot = ColliderSlot{};
  freeSlots_.push_back(s);
  --live_;
}

void ColliderIndex::markDirty(std::uint32_t s) {
  ColliderSlot& slot = slots_[s];
  if (slot.dirty) return;
  slot.dirty = true;
  dirty_.push_back(s);
}

void ColliderIndex::restartMotion(std::uint32_t s) {
  // The shape may still wait for its refresh; bring it up to date first.
  refresh();
  slots_[s].previousCenter = slots_[s].shape.center();
}

void ColliderIndex::refresh() {
  if (dirty_.empty()) return;
  for (std::uint32_t s : dirty_) {
    ColliderSlot& slot = slots_[s];
    if (!slot.collider || !slot.dirty) continue;
    slot.dirty = false;
    slot.shape = slot.collider->worldShape();
    slot.bounds = slot.shape.bounds();
    bounds_[s] = slot.bounds;
    const CellRange cells = grid_.rangeOf(slot.bounds);
    const bool fitsGrid = slot.shape.isSolid() && cells.count() <= kMaxCellsPerCollider;
    const bool sameCells = slot.inGrid && fitsGrid && cells.x0 == slot.cells.x0 &&
                           cells.x1 == slot.cells.x1 && cells.z0 == slot.cells.z0 &&
                           cells.z1 == slot.cells.z1;
    if (sameCells) {
      // Most moves stay within the same cells (a small step, a turn): only the height span may grow.
      grid_.widenHeight(slot.bounds.min.y, slot.bounds.max.y);
    } else {
      unplace(s);
      place(s);
    }
    if (!slot.moved) {
      slot.moved = true;
      moved_.push_back(s);
    }
  }
  dirty_.clear();
}

void ColliderIndex::clearMoved() {
  for (std::uint32_t s : moved_) {
    ColliderSlot& slot = slots_[s];
    slot.moved = false;
    slot.previousCenter = slot.shape.center();
  }
  moved_.clear();
}

void ColliderIndex::place(std::uint32_t s) {
  ColliderSlot& slot = slots_[s];
  if (!slot.shape.isSolid()) return;  // a box collapsed onto a line can never be met
  slot.cells = grid_.rangeOf(slot.bounds);
  if (slot.cells.count() > kMaxCellsPerCollider) {
    slot.inLarge = true;
    large_.push_back(s);
    return;
  }
  slot.inGrid = true;
  grid_.insert(s, slot.cells, slot.bounds.min.y, slot.bounds.max.y);
}

void ColliderIndex::unplace(std::uint32_t s) {
  ColliderSlot& slot = slots_[s];
  if (slot.inGrid) grid_.remove(s, slot.cells);
  if (slot.inLarge) std::erase(large_, s);
  slot.inGrid = false;
  slot.inLarge = false;
}

inline bool ColliderIndex::accepts(const ColliderSlot& slot, const RayFilter& filter) const {
  if (filter.triggers == QueryTriggers::Ignore && slot.collider->isTrigger()) return false;
  // Layers change without notice, so the layer is read at every query.
  const int layer = slot.object->layer();
  if (layer < 0 || layer >= Layer::Count) return false;
  return (filter.layerMask & (1 << layer)) != 0;
}

RayQuery::RayQuery(const Vec3& o, const Vec3& d, float reach, const RayFilter& f)
    : origin(o),
      direction(d),
      maxDistance(reach),
      filter(f),
      inverse{d.x != 0 ? 1 / d.x : 0, d.y != 0 ? 1 / d.y : 0, d.z != 0 ? 1 / d.z : 0},
      parallel{d.x == 0, d.y == 0, d.z == 0} {}

inline void ColliderIndex::consider(std::uint32_t s, const RayQuery& ray,
                                    std::optional<Candidate>& best) const {
  // Only live slots are listed in the grid and passed here.
  const float reach = best ? best->distance : ray.maxDistance;
  // The bounds test is cheap and throws out almost every collider a ray walks past; the bounds sit
  // in their own packed array so that it does not drag whole slots through the cache.
  SlabSpan span;
  if (!slabSpan(bounds_[s], ray, span) || span.exit < 0 || span.enter > reach) return;
  const ColliderSlot& slot = slots_[s];
  if (!accepts(slot, ray.filter)) return;
  // Most board pieces stand square to the world; for them the bounds test already is the answer.
  auto hit = slot.shape.isAxisAligned() ? entryThroughBounds(span, ray, reach)
                                        : slot.shape.raycast(ray.origin, ray.direction, reach);
  if (!hit) return;
  // Equal distances go to the lower slot so that the grid and the plain loop agree exactly.
  if (best && (hit->distance > best->distance || (hit->distance == best->distance && s > best->slot))) return;
  best = Candidate{hit->distance, s, hit->normal};
}

std::optional<RaycastHit> ColliderIndex::toHit(const std::optional<Candidate>& best,
                                               const RayQuery& ray) const {
  if (!best) return std::nullopt;
  return RaycastHit{slots_[best->slot].collider, ray.origin + ray.direction * best->distance, best->distance,
                    best->normal};
}

std::optional<RaycastHit> ColliderIndex::raycast(const RayQuery& ray) const {
  std::optional<Candidate> best;
  for (std::uint32_t s : large_) consider(s, ray, best);
  if (grid_.empty()) return toHit(best, ray);
  // Only the part of the ray over occupied cells needs walking.
  SlabSpan area;
  if (!slabSpan(grid_.occupiedBounds(), ray, area)) return toHit(best, ray);
  const float enter = std::max(area.enter, 0.0f);
  const float exit = std::min(area.exit, best ? best->distance : ray.maxDistance);
  grid_.walkRay(ray.origin, ray.direction, ray.inverse, enter, exit,
                [&](const std::vector<std::uint32_t>* items, float leave) {
                  if (items)
                    for (std::uint32_t s : *items) consider(s, ray, best);
                  // Anything in a later cell is met at or beyond `leave`; a tie still needs a look.
                  return !(best && best->distance < leave);
                });
  return toHit(best, ray);
}

std::optional<RaycastHit> ColliderIndex::raycastEveryCollider(const RayQuery& ray) const {
  std::optional<Candidate> best;
  for (std::uint32_t s = 0; s < slots_.size(); ++s)
    if (slots_[s].inGrid || slots_[s].inLarge) consider(s, ray, best);
  return toHit(best, ray);
}

}  // namespace engine
