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

// Entry and exit of the ray in `box`, clipped to [0, maxDistance]; nothing when it misses.
std::optional<std::pair<float, float>> clipToBox(const Aabb& box, Vec3 origin, Vec3 direction,
                                                 float maxDistance) {
  float enter = 0;
  float exit = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const float o = origin[i];
    const float d = direction[i];
    if (d == 0) {
      if (o < box.min[i] || o > box.max[i]) return std::nullopt;
      continue;
    }
    float t0 = (box.min[i] - o) / d;
    float t1 = (box.max[i] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return std::nullopt;
  }
  return std::pair{enter, exit};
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
  }
  ColliderSlot& slot = slots_[s];
  slot = ColliderSlot{};
  slot.collider = &collider;
  slot.id = nextId_++;
  slot.shape = collider.worldShape();
  slot.bounds = slot.shape.bounds();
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
    const CellRange cells = grid_.rangeOf(slot.bounds);
    const bool fitsGrid = slot.shape.isSolid() && cells.count() <= kMaxCellsPerCollider;
    const bool sameCells = slot.inGrid && fitsGrid && cells.x0 == slot.cells.x0 && cells.x1 == slot.cells.x1 &&
                           cells.z0 == slot.cells.z0 && cells.z1 == slot.cells.z1;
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

bool ColliderIndex::accepts(const ColliderSlot& slot, const RayFilter& filter) const {
  const Collider& c = *slot.collider;
  if (filter.triggers == QueryTriggers::Ignore && c.isTrigger()) return false;
  const int layer = c.gameObject().layer();
  if (layer < 0 || layer >= Layer::Count) return false;
  return (filter.layerMask & (1 << layer)) != 0;
}

void ColliderIndex::consider(std::uint32_t s, const Ray& ray, std::optional<Candidate>& best) const {
  const ColliderSlot& slot = slots_[s];
  if (!slot.collider) return;
  const float reach = best ? best->distance : ray.maxDistance;
  // The bounds test is cheap and throws out almost every collider a ray walks past.
  auto span = clipToBox(slot.bounds, ray.origin, ray.direction, reach);
  if (!span) return;
  if (!accepts(slot, ray.filter)) return;
  auto hit = slot.shape.raycast(ray.origin, ray.direction, reach);
  if (!hit) return;
  // Equal distances go to the lower slot so that the grid and the plain loop agree exactly.
  if (best && (hit->distance > best->distance || (hit->distance == best->distance && s > best->slot))) return;
  best = Candidate{hit->distance, s, hit->normal};
}

std::optional<RaycastHit> ColliderIndex::toHit(const std::optional<Candidate>& best, const Ray& ray) const {
  if (!best) return std::nullopt;
  return RaycastHit{slots_[best->slot].collider, ray.origin + ray.direction * best->distance, best->distance,
                    best->normal};
}

std::optional<RaycastHit> ColliderIndex::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                 const RayFilter& filter) const {
  const Ray ray{origin, direction, maxDistance, filter};
  std::optional<Candidate> best;
  for (std::uint32_t s : large_) consider(s, ray, best);
  if (grid_.empty()) return toHit(best, ray);
  Aabb area = grid_.occupiedBounds();
  // The height span is exact; widen it a little so a ray grazing the top is not clipped by rounding.
  const float slack = 1e-4f * std::max({1.0f, std::fabs(area.min.y), std::fabs(area.max.y)});
  area.min.y -= slack;
  area.max.y += slack;
  auto span = clipToBox(area, origin, direction, best ? best->distance : maxDistance);
  if (!span) return toHit(best, ray);
  grid_.walkRay(origin, direction, span->first, span->second,
                [&](const std::vector<std::uint32_t>* items, float leave) {
                  if (items)
                    for (std::uint32_t s : *items) consider(s, ray, best);
                  // Anything in a later cell is met at or beyond `leave`; a tie still needs a look.
                  return !(best && best->distance < leave);
                });
  return toHit(best, ray);
}

std::optional<RaycastHit> ColliderIndex::raycastEveryCollider(Vec3 origin, Vec3 direction, float maxDistance,
                                                              const RayFilter& filter) const {
  const Ray ray{origin, direction, maxDistance, filter};
  std::optional<Candidate> best;
  for (std::uint32_t s = 0; s < slots_.size(); ++s)
    if (slots_[s].inGrid || slots_[s].inLarge) consider(s, ray, best);
  return toHit(best, ray);
}

}  // namespace engine
