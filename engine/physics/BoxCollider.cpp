/*
 * Stores a box's local centre and size, reports changes through shapeChanged(), and computes the
 * oriented world box from the transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::setCenter(Vec3 center) {
  center_ = center;
  shapeChanged();
}

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  shapeChanged();
}

OrientedBox BoxCollider::worldShape() const {
  const Transform& t = transform();
  return OrientedBox::fromPlacement(t.localToWorldMatrix(), t.rotation(), center_, size_);
}

}  // namespace engine
