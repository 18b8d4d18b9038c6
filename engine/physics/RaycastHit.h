#pragma once
// What a ray cast reports, and the switches that choose what it may meet.

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;

/// The first collider a ray met.
struct RaycastHit {
  Collider* collider = nullptr;  // the collider met (alive at least until the end of the frame)
  Vec3 point{};                  // where the ray met its surface, in world space
  float distance = 0;            // from the ray's origin to `point`, in world units
  Vec3 normal{};                 // unit normal of the face the ray went in through, in world space
};

/// Whether a query meets trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// A layer mask with every layer.
inline constexpr int kAllLayers = ~0;
/// The mask ray casts use unless told otherwise: every layer except the one ray casts ignore.
inline constexpr int kDefaultRaycastLayers = ~(1 << Layer::IgnoreRaycast);
/// The reach of a ray cast without a limit.
inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

}  // namespace engine
