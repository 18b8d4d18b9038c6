/*
 * Answers ray casts and reports trigger contacts for the colliders registered with one world,
 * leaving shapes and spatial lookup to the index. Moves only mark a slot, so ray casts and step()
 * both refresh the index before reading it. A step collects the trigger pairs whose sweeps since
 * the last step touch, remembers them in touching_ by registration id, and calls onTriggerEnter()
 * for the new ones in order of contact time. Callbacks run last, once the motion and contact
 * records are settled, because they may move, add or remove colliders.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// The unit vector along `d`, or nothing for a zero (or not finite) direction. Directions that are
// unit already (the usual case) are passed through untouched.
std::optional<Vec3> unitDirection(const Vec3& d) {
  const float lengthSquared = d.lengthSquared();
  if (std::fabs(lengthSquared - 1.0f) < 1e-7f) return d;
  // The negated comparison also turns away NaN, which fails every ordering test. A direction of
  // (0, 0, 2) has squared length 4 and comes out as (0, 0, 1).
  if (!(lengthSquared > 1e-30f) || !std::isfinite(lengthSquared)) return std::nullopt;
  return d / std::sqrt(lengthSquared);
}

}  // namespace

Physics::Physics(World& world) : world_(world) {}

Physics::~Physics() {
  // Colliders that outlive the physics must not call back into it.
  for (const ColliderSlot& s : index_.slots())
    if (s.collider) s.collider->physics_ = nullptr;
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           int layerMask, QueryTriggers triggers) const {
  // Written as a negation so that a NaN distance is rejected along with negative ones; zero and
  // infinity pass.
  if (!(maxDistance >= 0)) return std::nullopt;
  auto unit = unitDirection(direction);
  if (!unit) return std::nullopt;
  index_.refresh();
  return index_.raycast(RayQuery(origin, *unit, maxDistance, {layerMask, triggers}));
}

std::optional<RaycastHit> Physics::raycastWithoutIndex(const Vec3& origin, const Vec3& direction,
                                                       float maxDistance, int layerMask,
                                                       QueryTriggers triggers) const {
  if (!(maxDistance >= 0)) return std::nullopt;
  auto unit = unitDirection(direction);
  if (!unit) return std::nullopt;
  index_.refresh();
  return index_.raycastEveryCollider(RayQuery(origin, *unit, maxDistance, {layerMask, triggers}));
}

void Physics::add(Collider& collider) {
  if (collider.physics_ == this) return;
  assert(!collider.physics_ && "a collider belongs to one world");
  assert(collider.world() == &world_);
  collider.slot_ = index_.add(collider);
  collider.physics_ = this;
}

void Physics::remove(Collider& collider) {
  if (collider.physics_ != this) return;
  // The id has to be read first, since freeing the slot resets it.
  const std::uint32_t id = index_.slot(collider.slot_).id;
  index_.remove(collider.slot_);
  collider.physics_ = nullptr;
  // Either half of a key may hold the id. With its pairs gone, a collider that is enabled again
  // can report the same contact anew.
  std::erase_if(touching_, [id](const auto& entry) {
    return static_cast<std::uint32_t>(entry.first) == id ||
           static_cast<std::uint32_t>(entry.first >> 32) == id;
  });
}

void Physics::markMoved(Collider& collider) {
  if (collider.physics_ == this) index_.markDirty(collider.slot_);
}

// After a jump from x = 0 to x = 100 the slot's previous centre becomes 100, so the jump adds no
// motion to the next sweep.
void Physics::restartMotion(Collider& collider) {
  if (collider.physics_ == this) index_.restartMotion(collider.slot_);
}

std::uint64_t Physics::pairKey(std::uint32_t idA, std::uint32_t idB) {
  const auto [lo, hi] = std::minmax(idA, idB);
  // Sorting the ids makes the key independent of argument order: 7 and 3 give (7 << 32) | 3 either
  // way round.
  return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

void Physics::step() {
  index_.refresh();
  ++stepCount_;
  std::vector<Contact> begun;
  begun.swap(begun_);  // reuse the buffer's capacity from frame to frame
  begun.clear();
  findContacts(begun);
  // Whatever moves from here on (in the callbacks too) is swept from these placements next frame.
  index_.clearMoved();
  // testPair() stamps each touching pair with the current step, so an older stamp means the pair
  // has parted and may begin again later.
  std::erase_if(touching_, [this](const auto& entry) { return entry.second != stepCount_; });
  // A contact at time 0.2 is reported before one at 0.7; equal times keep the order in which they
  // were found.
  std::stable_sort(begun.begin(), begun.end(),
                   [](const Contact& a, const Contact& b) { return a.time < b.time; });
  for (const Contact& c : begun) report(c);
  begun.swap(begun_);
}

void Physics::findContacts(std::vector<Contact>& begun) {
  const std::vector<ColliderSlot>& slots = index_.slots();
  visitMark_.resize(slots.size(), 0);
  for (std::uint32_t t = 0; t < slots.size(); ++t) {
    const ColliderSlot& trigger = slots[t];
    if (!trigger.collider || !trigger.collider->isTrigger() || !(trigger.inGrid || trigger.inLarge)) continue;
    // A new count per trigger invalidates all earlier marks without clearing them. When the
    // counter wraps to 0 the marks are wiped, or stale ones could match and hide a collider.
    if (++visitCount_ == 0) {
      std::fill(visitMark_.begin(), visitMark_.end(), 0);
      visitCount_ = 1;
    }
    // Covers the start and end of the move: a box spanning 9 to 11 whose centre went from 0 to 10
    // gives -1 to 11.
    const Aabb swept =
        trigger.bounds.merged(trigger.bounds.translated(trigger.previousCenter - trigger.shape.center()));
    auto visit = [&](std::uint32_t o) {
      if (o == t || visitMark_[o] == visitCount_) return;
      visitMark_[o] = visitCount_;
      testPair(t, o, begun);
    };
    // Colliders that stood still are found through the grid around the trigger's sweep; a collider
    // that moved may have crossed the sweep from somewhere the grid no longer lists it.
    index_.forEachNear(swept, visit);
    for (std::uint32_t m : index_.movedSlots()) {
      const ColliderSlot& mover = slots[m];
      if (!mover.collider) continue;
      const Aabb moverSwept =
          mover.bounds.merged(mover.bounds.translated(mover.previousCenter - mover.shape.center()));
      if (moverSwept.overlaps(swept)) visit(m);
    }
  }
}

void Physics::testPair(std::uint32_t t, std::uint32_t o, std::vector<Contact>& begun) {
  const ColliderSlot& trigger = index_.slots()[t];
  const ColliderSlot& other = index_.slots()[o];
  if (!other.collider || !(other.inGrid || other.inLarge)) return;
  // A pair of triggers is looked at once, from the one registered first.
  if (other.collider->isTrigger() && other.id < trigger.id) return;
  if (&other.collider->gameObject() == &trigger.collider->gameObject()) return;
  const Vec3 triggerMotion = trigger.shape.center() - trigger.previousCenter;
  const Vec3 otherMotion = other.shape.center() - other.previousCenter;
  const Aabb triggerSwept = trigger.bounds.merged(trigger.bounds.translated(-triggerMotion));
  const Aabb otherSwept = other.bounds.merged(other.bounds.translated(-otherMotion));
  if (!triggerSwept.overlaps(otherSwept)) return;
  auto time = OrientedBox::firstContactTime(trigger.shape, triggerMotion, other.shape, otherMotion);
  if (!time) return;
  const std::uint64_t key = pairKey(trigger.id, other.id);
  // A pair already present only gets its stamp renewed, so a lasting contact is reported once,
  // when it begins.
  auto [it, fresh] = touching_.try_emplace(key, stepCount_);
  it->second = stepCount_;
  if (fresh) begun.push_back({*time, t, trigger.id, o, other.id});
}

bool Physics::stillLive(std::uint32_t slot, std::uint32_t id) const {
  const auto& slots = index_.slots();
  // Slot numbers are reused, so the id tells whether the same registration is still there: a
  // contact noted for id 12 fails once that slot holds id 20.
  return slot < slots.size() && slots[slot].collider && slots[slot].id == id;
}

void Physics::report(const Contact& contact) {
  auto live = [&] {
    return stillLive(contact.triggerSlot, contact.triggerId) && stillLive(contact.otherSlot, contact.otherId);
  };
  if (!live()) return;
  Collider& trigger = *index_.slot(contact.triggerSlot).collider;
  Collider& other = *index_.slot(contact.otherSlot).collider;
  // Callbacks may add or remove components, so each side's list is taken before the first call and
  // every entry is checked before use.
  auto tell = [&](GameObject& receiver, Collider& about) {
    std::vector<Handle<Component>> receivers;
    receivers.reserve(receiver.components().size());
    for (const auto& c : receiver.components()) receivers.emplace_back(c.get());
    for (const Handle<Component>& h : receivers) {
      // Checked before each call because an earlier callback may have disabled or deleted either
      // collider, and `about` is a plain reference.
      if (!live()) return false;
      if (Component* c = h.get()) c->onTriggerEnter(about);
    }
    return true;
  };
  // The trigger's object hears first. The second check covers the last callback, after which the
  // loop does not look again.
  if (!tell(trigger.gameObject(), other) || !live()) return;
  tell(other.gameObject(), trigger);
}

std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                                  QueryTriggers triggers) {
  return World::current().physics().raycast(origin, direction, maxDistance, layerMask, triggers);
}

}  // namespace engine
