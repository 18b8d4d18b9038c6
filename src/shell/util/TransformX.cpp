/*
 * Changes one component of a transform's vector by reading the whole vector, replacing that
 * component and writing it back, and clears a transform's children. Scales are local; setPositionX
 * alone works on the world position.
 */
#include "shell/util/TransformX.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Corvel {

void TransformX::setScaleX(engine::Transform& transform, float x) {
  engine::Vec3 s = transform.localScale();
  s.x = x;
  transform.setLocalScale(s);
}

void TransformX::setScaleY(engine::Transform& transform, float y) {
  engine::Vec3 s = transform.localScale();
  s.y = y;
  transform.setLocalScale(s);
}

void TransformX::setScaleZ(engine::Transform& transform, float z) {
  engine::Vec3 s = transform.localScale();
  s.z = z;
  transform.setLocalScale(s);
}

void TransformX::setLocalPositionX(engine::Transform& transform, float x) {
  engine::Vec3 p = transform.localPosition();
  p.x = x;
  transform.setLocalPosition(p);
}

void TransformX::setPositionX(engine::Transform& transform, float x) {
  engine::Vec3 p = transform.position();
  p.x = x;
  transform.setPosition(p);
}

void TransformX::clearAllChildren(engine::Transform& transform) {
  // Counting down keeps the indices still to visit valid even if a child leaves the list at once.
  for (int i = transform.childCount() - 1; i >= 0; --i) engine::destroy(transform.child(i)->gameObject());
}

}  // namespace Corvel
