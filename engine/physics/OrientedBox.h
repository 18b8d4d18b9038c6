#pragma once
// A box collider's shape placed in the world: a centre and three half-edge vectors. The vectors need
// not be orthogonal (a non-uniform scale above a rotation skews a box), and any of them may be zero
// (a flat box).

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

/// Where a ray meets one box.
struct BoxRayHit {
  float distance = 0;  // along the unit ray direction
  Vec3 normal{};       // unit normal of the face the ray went in through
};

/// A box in world space, ready for ray and contact tests.
class OrientedBox {
 public:
  /// A ray starting this close outside or inside a face still counts as starting on it, so that a
  /// ray cast from exactly a face does not flicker between "meets at 0" and "starts inside".
  static constexpr float kSurfaceSlack = 1e-5f;

  OrientedBox() = default;

  /// The box of local `center` and `size` under the world placement `localToWorld`; `worldRotation`
  /// only orients the box's thin directions when a size or scale is zero.
  static OrientedBox fromPlacement(const Mat4& localToWorld, Quat worldRotation, Vec3 center, Vec3 size);

  /// The centre in world space.
  Vec3 center() const { return center_; }
  /// Half-edge vector `i` (0..2) in world space.
  Vec3 halfAxis(int i) const { return halfAxes_[i]; }
  /// False when the box has collapsed onto a line or a point; such a box is never met.
  bool isSolid() const { return solid_; }
  /// True when every face is square to a world axis, so that the box is its own bounds().
  bool isAxisAligned() const { return axisAligned_; }
  /// The smallest axis-aligned box around this one.
  Aabb bounds() const;
  /// The same box moved by `d`.
  OrientedBox translated(Vec3 d) const;

  /// Where a ray from `origin` along the unit `direction` first enters the box within `maxDistance`.
  /// A ray whose origin lies inside the box does not see it (see Physics::raycast); a ray starting on
  /// a face and pointing inwards meets it at distance 0.
  std::optional<BoxRayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

  /// The earliest time in [0, 1] at which `a` and `b` touch while each slides by its motion: `a`
  /// from a.center() - aMotion to a.center(), `b` likewise, both keeping their orientation. Touching
  /// faces count. Nothing when they stay apart during the whole motion.
  static std::optional<float> firstContactTime(const OrientedBox& a, Vec3 aMotion, const OrientedBox& b,
                                               Vec3 bMotion);

 private:
  Vec3 center_{};
  Vec3 halfAxes_[3] = {};
  Vec3 edgeDirs_[3] = {};  // unit edge directions (a thin direction where a half-axis is zero)
  Vec3 normals_[3] = {};   // unit face normals, normals_[i] across the faces spanned by the other two
  float extents_[3] = {};  // half thickness of the box along normals_[i]
  bool solid_ = false;
  bool axisAligned_ = false;
};

}  // namespace engine
