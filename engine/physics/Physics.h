#pragma once
// The world's physics: ray casts against the live colliders, and trigger contacts.
//
// Ray casts return the first collider met along the ray. A ray whose origin lies inside a collider
// does not see that collider at all; it meets what lies beyond. The board needs this: the hero and
// the enemies cast their wall probes sideways from inside their own cell, through their own
// collider, and must find the wall ahead rather than themselves. A ray that starts on a face and
// points into the box meets it at distance 0. Distances are inclusive: a collider exactly
// `maxDistance` away is met.
//
// Trigger contacts run once per frame, in the physics phase. A contact is a pair of colliders of
// which at least one is a trigger, on different objects. Each collider's shape slides in a straight
// line from where it stood at the previous contact step to where it stands now, keeping its current
// orientation, so a fast arrow cannot tunnel through a thin wall between two frames. When a pair
// starts touching (touching faces count), onTriggerEnter() runs on every component of the trigger's
// object with the other collider, then on every component of the other object with the trigger
// (components that are switched off hear it too, so that they can switch themselves on). New
// contacts of one step are reported in the order they happened along the motion. A pair that keeps
// touching is not reported again; after the two separate, touching again reports again. A collider
// that is disabled, deactivated or destroyed drops all its contacts. Callbacks may move, disable or
// destroy anything: a contact whose collider has left the physics in the meantime is not reported
// further. A destroy request takes effect at the end of the frame, so until then the collider still
// meets rays and reports contacts. Colliders on one object never touch each other.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class World;
class Collider;

/// Ray casts and trigger contacts over the colliders of one world.
class Physics {
 public:
  /// The physics of `world`; the world runs step() once per frame.
  explicit Physics(World& world);
  /// Detaches the colliders still registered, so that they never call back.
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// The first collider that the ray from `origin` along `direction` (any length but zero) meets
  /// within `maxDistance`, skipping layers outside `layerMask` and, when asked, triggers.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = kUnlimitedDistance,
                                    int layerMask = kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  /// The same query answered by testing every collider without the spatial index; the answer is
  /// identical. Kept for checking and measuring the index.
  std::optional<RaycastHit> raycastWithoutIndex(const Vec3& origin, const Vec3& direction,
                                                float maxDistance = kUnlimitedDistance,
                                                int layerMask = kDefaultRaycastLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide) const;

  /// Finds the trigger contacts that began since the last step and reports them.
  void step();

  /// Number of colliders taking part (enabled, on active objects).
  std::size_t colliderCount() const { return index_.size(); }

 private:
  friend class Collider;
  struct Contact {
    float time;  // fraction of the frame's motion at which the pair first touched
    std::uint32_t triggerSlot, triggerId, otherSlot, otherId;
  };

  void add(Collider& collider);
  void remove(Collider& collider);
  void markMoved(Collider& collider);
  void restartMotion(Collider& collider);
  void findContacts(std::vector<Contact>& begun);
  void testPair(std::uint32_t triggerSlot, std::uint32_t otherSlot, std::vector<Contact>& begun);
  bool stillLive(std::uint32_t slot, std::uint32_t id) const;
  void report(const Contact& contact);
  static std::uint64_t pairKey(std::uint32_t idA, std::uint32_t idB);

  World& world_;                 // the world whose colliders these are
  mutable ColliderIndex index_;  // queries bring moved colliders up to date first
  // Touching pairs (by collider id) and the step that last saw each touching.
  std::unordered_map<std::uint64_t, std::uint64_t> touching_;
  std::uint64_t stepCount_ = 0;
  std::vector<std::uint32_t> visitMark_;  // per slot: the trigger visit that last looked at it
  std::uint32_t visitCount_ = 0;
  std::vector<Contact> begun_;
};

/// Ray cast in the current world's physics (see Physics::raycast).
std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                  float maxDistance = kUnlimitedDistance,
                                  int layerMask = kDefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);

}  // namespace engine
