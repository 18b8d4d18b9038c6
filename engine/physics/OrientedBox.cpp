#include "engine/physics/OrientedBox.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kTinyLengthSquared = 1e-20f;

Vec3 absVec(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Half the length of the box's shadow on `axis` (scaled by the axis length).
float projectedRadius(const Vec3 (&halfAxes)[3], Vec3 axis) {
  return std::fabs(dot(halfAxes[0], axis)) + std::fabs(dot(halfAxes[1], axis)) +
         std::fabs(dot(halfAxes[2], axis));
}

}  // namespace

OrientedBox OrientedBox::fromPlacement(const Mat4& localToWorld, Quat worldRotation, Vec3 center, Vec3 size) {
  OrientedBox box;
  box.center_ = localToWorld.transformPoint(center);
  const Vec3 half = absVec(size) * 0.5f;
  const Vec3 unit[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
  int thin = 0;
  for (int i = 0; i < 3; ++i) {
    box.halfAxes_[i] = localToWorld.transformVector(unit[i] * half[i]);
    if (box.halfAxes_[i].lengthSquared() > kTinyLengthSquared) {
      box.edgeDirs_[i] = box.halfAxes_[i].normalized();
    } else {
      // A flat box still needs a direction across its flat side to build its face normals from.
      box.halfAxes_[i] = Vec3::zero();
      box.edgeDirs_[i] = (worldRotation * unit[i]).normalized();
      ++thin;
    }
  }
  box.solid_ = thin <= 1;
  for (int i = 0; i < 3 && box.solid_; ++i) {
    Vec3 n = cross(box.edgeDirs_[(i + 1) % 3], box.edgeDirs_[(i + 2) % 3]);
    if (n.lengthSquared() < 1e-12f) {
      box.solid_ = false;  // two edges collapsed onto one line
      break;
    }
    box.normals_[i] = n.normalized();
    box.extents_[i] = std::fabs(dot(box.halfAxes_[i], box.normals_[i]));
  }
  if (box.solid_) {
    // Square to the world when each normal has a single non-zero component, up to rotation noise.
    auto offAxis = [](Vec3 n) {
      const Vec3 a = absVec(n);
      return a.x + a.y + a.z - std::max({a.x, a.y, a.z});
    };
    box.axisAligned_ = true;
    for (const Vec3& n : box.normals_) box.axisAligned_ = box.axisAligned_ && offAxis(n) < 1e-6f;
  }
  return box;
}

Aabb OrientedBox::bounds() const {
  const Vec3 r = absVec(halfAxes_[0]) + absVec(halfAxes_[1]) + absVec(halfAxes_[2]);
  return {center_ - r, center_ + r};
}

OrientedBox OrientedBox::translated(Vec3 d) const {
  OrientedBox b = *this;
  b.center_ += d;
  return b;
}

std::optional<BoxRayHit> OrientedBox::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  if (!solid_) return std::nullopt;
  const Vec3 rel = origin - center_;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  Vec3 enterNormal{};
  for (int i = 0; i < 3; ++i) {
    const float offset = dot(rel, normals_[i]);
    const float speed = dot(direction, normals_[i]);
    const float h = extents_[i];
    if (std::fabs(speed) < 1e-12f) {
      // Parallel to this pair of faces: either always between them or never.
      if (offset < -h || offset > h) return std::nullopt;
      continue;
    }
    // Moving along +normal the ray comes in through the face whose outward normal is -normal. The
    // sign decides it rather than comparing the two times, which are equal for a flat box.
    const bool alongNormal = speed > 0;
    const float tNear = ((alongNormal ? -h : h) - offset) / speed;
    const float tFar = ((alongNormal ? h : -h) - offset) / speed;
    const Vec3 n = alongNormal ? -normals_[i] : normals_[i];
    if (tNear > enter) {
      enter = tNear;
      enterNormal = n;
    }
    exit = std::min(exit, tFar);
    if (enter > exit) return std::nullopt;
  }
  if (exit < 0) return std::nullopt;                // the box lies behind the origin
  if (enter < -kSurfaceSlack) return std::nullopt;  // the origin lies inside the box
  const float distance = std::max(enter, 0.0f);
  if (distance > maxDistance) return std::nullopt;
  return BoxRayHit{distance, enterNormal};
}

std::optional<float> OrientedBox::firstContactTime(const OrientedBox& a, Vec3 aMotion, const OrientedBox& b,
                                                   Vec3 bMotion) {
  if (!a.solid_ || !b.solid_) return std::nullopt;
  // Work in a's frame: b starts at its old offset and slides by the relative motion.
  const Vec3 startOffset = (b.center_ - bMotion) - (a.center_ - aMotion);
  const Vec3 relMotion = bMotion - aMotion;
  float first = 0;
  float last = 1;
  // Two convex boxes are apart exactly when one of these axes separates them: the face normals of
  // each and the cross products of their edges. Along each axis the touching times form one
  // interval, so intersecting the intervals gives the exact contact time for a straight slide.
  auto clipAxis = [&](Vec3 axis) {
    const float r = projectedRadius(a.halfAxes_, axis) + projectedRadius(b.halfAxes_, axis);
    const float p = dot(startOffset, axis);
    const float v = dot(relMotion, axis);
    if (std::fabs(v) < 1e-12f) {
      if (std::fabs(p) > r) last = -1;
      return;
    }
    float t0 = (-r - p) / v;
    float t1 = (r - p) / v;
    if (t0 > t1) std::swap(t0, t1);
    first = std::max(first, t0);
    last = std::min(last, t1);
  };
  for (int i = 0; i < 3 && first <= last; ++i) clipAxis(a.normals_[i]);
  for (int i = 0; i < 3 && first <= last; ++i) clipAxis(b.normals_[i]);
  for (int i = 0; i < 3 && first <= last; ++i)
    for (int j = 0; j < 3 && first <= last; ++j) {
      Vec3 axis = cross(a.edgeDirs_[i], b.edgeDirs_[j]);
      // Parallel edges give no new axis; the face normals already cover that case.
      if (axis.lengthSquared() > 1e-10f) clipAxis(axis);
    }
  if (first > last) return std::nullopt;
  return first;
}

}  // namespace engine
