/*
 * Turns the eased progress of a tween into a value on its target. captureTweenStart() has to run
 * first, as it stores the ends in the record; applyTweenValue() then blends between them and
 * tweenDistance() measures how far apart they are. Plain values travel as four floats through
 * readTweenValue() and writeTweenValue(), while rotations work on quaternions or Euler angles and
 * set the transform directly. Calls and sequences have no value of their own: their capture
 * succeeds and applying them does nothing.
 */
#include "engine/tween/TweenValues.h"

#include <cmath>

namespace engine {

namespace {

using Values = std::array<float, 4>;

Vec3 asVec3(const Values& v) { return {v[0], v[1], v[2]}; }
Values fromVec3(Vec3 p) { return {p.x, p.y, p.z, 0}; }

int componentCount(TweenKind kind) {
  switch (kind) {
    case TweenKind::Float:
      return 1;
    case TweenKind::Vec2:
      return 2;
    case TweenKind::Color:
      return 4;
    // Vec3, the positions and scale all end up here with three components.
    default:
      return 3;
  }
}

Quat lookAtRotation(const TweenRecord& r, const Transform& t) {
  const Vec3 dir = asVec3(r.to) - t.position();
  // The limit applies to the squared length, so a point nearer than about a millionth of a unit
  // gives no usable direction and the start rotation is kept.
  if (dir.lengthSquared() < 1e-12f) return r.startRot;
  const Quat look = Quat::lookRotation(dir, r.up);
  if (r.constraint == AxisConstraint::None) return look;
  // Keep the start's angles about the other two axes; only the constrained one turns.
  const int axis = r.constraint == AxisConstraint::X ? 0 : (r.constraint == AxisConstraint::Y ? 1 : 2);
  Vec3 angles = r.startRot.eulerAngles();
  // With the Y constraint, start angles (10, 20, 30) and look angles (40, 50, 0) give (10, 50,
  // 30).
  angles[axis] = look.eulerAngles()[axis];
  return Quat::euler(angles);
}

float exactLerp(float a, float b, float e) {
  // Pinned ends so that a finished tween sits exactly on its end value.
  if (e == 1.0f) return b;
  if (e == 0.0f) return a;
  // The fraction is not clamped, so an ease that overshoots passes the end: from 0 to 10 at 1.1
  // gives 11.
  return a + (b - a) * e;
}

}  // namespace

bool readTweenValue(const TweenRecord& r, Values& out) {
  // Cleared first, so components the kind does not use read as 0, and so does everything after a
  // failed read.
  out = {};
  switch (r.kind) {
    case TweenKind::Float:
      // get_if gives null when the record holds accessors of another type, so a mismatch reads as
      // a failure instead of throwing; the getter itself may also be empty.
      if (auto* a = std::get_if<FloatAccess>(&r.access); a && a->get) {
        out[0] = a->get();
        return true;
      }
      return false;
    case TweenKind::Vec2:
      if (auto* a = std::get_if<Vec2Access>(&r.access); a && a->get) {
        const Vec2 v = a->get();
        out = {v.x, v.y, 0, 0};
        return true;
      }
      return false;
    case TweenKind::Vec3:
      if (auto* a = std::get_if<Vec3Access>(&r.access); a && a->get) {
        out = fromVec3(a->get());
        return true;
      }
      return false;
    case TweenKind::Color:
      if (auto* a = std::get_if<ColorAccess>(&r.access); a && a->get) {
        const Color c = a->get();
        out = {c.r, c.g, c.b, c.a};
        return true;
      }
      return false;
    case TweenKind::Position:
    case TweenKind::LocalPosition:
    case TweenKind::Scale: {
      const Transform* t = r.transform.get();
      if (!t) return false;
      out = fromVec3(r.kind == TweenKind::Position        ? t->position()
                     : r.kind == TweenKind::LocalPosition ? t->localPosition()
                                                          : t->localScale());
      return true;
    }
    default:
      return false;
  }
}

void writeTweenValue(TweenRecord& r, const Values& v) {
  switch (r.kind) {
    case TweenKind::Float:
      if (auto* a = std::get_if<FloatAccess>(&r.access); a && a->set) a->set(v[0]);
      return;
    case TweenKind::Vec2:
      if (auto* a = std::get_if<Vec2Access>(&r.access); a && a->set) a->set(Vec2{v[0], v[1]});
      return;
    case TweenKind::Vec3:
      if (auto* a = std::get_if<Vec3Access>(&r.access); a && a->set) a->set(asVec3(v));
      return;
    case TweenKind::Color:
      if (auto* a = std::get_if<ColorAccess>(&r.access); a && a->set) a->set(Color{v[0], v[1], v[2], v[3]});
      return;
    case TweenKind::Position:
    case TweenKind::LocalPosition:
    case TweenKind::Scale: {
      Transform* t = r.transform.get();
      if (!t) return;
      Vec3 value = asVec3(v);
      if (r.axis >= 0) {
        // Another tween may be moving the other axes at the same time: leave them as they are now.
        // (Built from components: writing one float into a vector by index stalls the next read.)
        const Vec3 p = r.kind == TweenKind::Position        ? t->position()
                       : r.kind == TweenKind::LocalPosition ? t->localPosition()
                                                            : t->localScale();
        // A y tween writing 5 to a transform now at (1, 2, 3) sets (1, 5, 3).
        value =
            r.axis == 0 ? Vec3{v[0], p.y, p.z} : (r.axis == 1 ? Vec3{p.x, v[1], p.z} : Vec3{p.x, p.y, v[2]});
      }
      if (r.kind == TweenKind::Position)
        t->setPosition(value);
      else if (r.kind == TweenKind::LocalPosition)
        t->setLocalPosition(value);
      else
        t->setLocalScale(value);
      return;
    }
    default:
      return;
  }
}

bool captureTweenStart(TweenRecord& r) {
  switch (r.kind) {
    case TweenKind::Call:
    case TweenKind::Sequence:
      return true;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      const Transform* t = r.transform.get();
      if (!t) return false;
      const Quat q = r.kind == TweenKind::Rotation ? t->rotation() : t->localRotation();
      const Vec3 to = asVec3(r.to);
      r.startRot = q;
      if (r.rotateMode == RotateMode::Fast) {
        // A relative turn is added to the Euler angles, not to the quaternion: from (0, 30, 0) by
        // (0, 90, 0) it ends at (0, 120, 0).
        r.endRot = Quat::euler(r.relative ? q.eulerAngles() + to : to);
      } else if (r.rotateMode == RotateMode::FastBeyond360) {
        // The ends stay as plain angles because a quaternion cannot tell 0 from 360 degrees, and a
        // full turn would shrink to no movement.
        const Vec3 s = q.eulerAngles();
        r.start = fromVec3(s);
        r.end = fromVec3(r.relative ? s + to : to);
      }
      // The axis-add modes keep their turn in `to`.
      return true;
    }
    case TweenKind::LookAt: {
      const Transform* t = r.transform.get();
      if (!t) return false;
      r.startRot = t->rotation();
      // The aim is worked out once, from the position at this moment; a transform that moves
      // during the tween is not aimed again.
      r.endRot = lookAtRotation(r, *t);
      return true;
    }
    default: {
      Values present;
      // Read even when from() has fixed the ends, because a failure here is what reports a target
      // that is gone.
      if (!readTweenValue(r, present)) return false;
      if (r.fromSet) {
        // from() fixed both ends when it was called.
        r.start = r.from;
        return true;
      }
      r.start = present;
      if (r.axis >= 0) {
        const auto a = static_cast<std::size_t>(r.axis);
        // The other axes get equal ends, so they add no change per loop. The goal sits in to[0]
        // whichever axis is meant: a y tween from (1, 2, 3) to 8 ends at (1, 8, 3).
        r.end = present;
        r.end[a] = r.relative ? present[a] + r.to[0] : r.to[0];
      } else {
        for (int i = 0; i < componentCount(r.kind); ++i) {
          const auto k = static_cast<std::size_t>(i);
          r.end[k] = r.relative ? present[k] + r.to[k] : r.to[k];
        }
      }
      return true;
    }
  }
}

void applyTweenValue(TweenRecord& r, float e, int loop) {
  const float steps = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
  switch (r.kind) {
    case TweenKind::Call:
    case TweenKind::Sequence:
      return;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
    case TweenKind::LookAt: {
      Transform* t = r.transform.get();
      if (!t) return;
      Quat q;
      // A look-at fills only the two quaternions, and its `to` holds a point; any other mode would
      // read that point as angles.
      const RotateMode mode = r.kind == TweenKind::LookAt ? RotateMode::Fast : r.rotateMode;
      switch (mode) {
        case RotateMode::Fast:
          q = e == 1.0f ? r.endRot : (e == 0.0f ? r.startRot : slerp(r.startRot, r.endRot, e));
          break;
        case RotateMode::FastBeyond360: {
          const Vec3 s = asVec3(r.start);
          const Vec3 change = asVec3(r.end) - s;
          // Whole loops add whole changes: with a start of 0, a change of 360, a fraction of 0.25
          // and one step, the angle is 450.
          q = Quat::euler(s + change * (e + steps));
          break;
        }
        case RotateMode::WorldAxisAdd:
          // The order of the factors picks the axes: with the turn on the left it goes about fixed
          // axes, and on the right, as in the next case, about the transform's own.
          q = Quat::euler(asVec3(r.to) * (e + steps)) * r.startRot;
          break;
        case RotateMode::LocalAxisAdd:
          q = r.startRot * Quat::euler(asVec3(r.to) * (e + steps));
          break;
      }
      if (r.kind == TweenKind::LocalRotation)
        t->setLocalRotation(q);
      else
        t->setRotation(q);
      return;
    }
    default: {
      Values v{};
      // The blend is pinned first and the loop steps are added after: from 0 to 10, Incremental
      // loop index 2 at 0.5 gives 5 + 20 = 25.
      for (std::size_t i = 0; i < 4; ++i)
        v[i] = exactLerp(r.start[i], r.end[i], e) + (r.end[i] - r.start[i]) * steps;
      writeTweenValue(r, v);
      return;
    }
  }
}

float tweenDistance(const TweenRecord& r) {
  switch (r.kind) {
    case TweenKind::Call:
    case TweenKind::Sequence:
      return 0;
    case TweenKind::LookAt:
      return angleBetween(r.startRot, r.endRot);
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
      if (r.rotateMode == RotateMode::Fast) return angleBetween(r.startRot, r.endRot);
      // Measured on the angles so that full turns count: from 0 to 720 the distance is 720, where
      // the angle between the two rotations would be 0.
      if (r.rotateMode == RotateMode::FastBeyond360) return (asVec3(r.end) - asVec3(r.start)).length();
      // The axis-add modes have no stored end, so the length of the turn itself is used: (30, 40,
      // 0) gives 50.
      return asVec3(r.to).length();
    default: {
      if (r.axis >= 0) {
        const auto a = static_cast<std::size_t>(r.axis);
        return std::fabs(r.end[a] - r.start[a]);
      }
      // Straight-line distance over the components the kind uses: a Vec2 from (0, 0) to (3, 4)
      // travels 5.
      float sum = 0;
      for (int i = 0; i < componentCount(r.kind); ++i) {
        const auto k = static_cast<std::size_t>(i);
        sum += (r.end[k] - r.start[k]) * (r.end[k] - r.start[k]);
      }
      return std::sqrt(sum);
    }
  }
}

}  // namespace engine
