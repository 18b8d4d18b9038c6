#include "home/DragToRotate.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

DragToRotate::DragToRotate(const DragToRotate& other)
    : engine::UiBehaviour(other),
      rotateTarget(other.rotateTarget),
      rotateRate(other.rotateRate),
      previewImage(other.previewImage) {}

void DragToRotate::turnBy(float degrees) {
  if (engine::Transform* t = rotateTarget.get()) t->rotate({0, degrees, 0}, engine::Space::Self);
}

std::optional<float> DragToRotate::worldXAt(engine::Vec2 screen) const {
  const engine::CameraImage* image = previewImage.get();
  const engine::Transform* target = rotateTarget.get();
  if (!image || !target) return std::nullopt;
  const engine::Camera* camera = image->camera();
  if (!camera) return std::nullopt;
  const std::optional<engine::Vec2> local = engine::UiGeometry::screenToLocal(image->rectTransform(), screen);
  if (!local) return std::nullopt;
  const engine::Rect r = image->rectTransform().rect();
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  // The image shows the camera's whole picture: a point of the image is the same share of the
  // camera's pixels.
  const engine::Vec2 pixels = camera->pixelSize();
  const engine::Vec2 at{(local->x - r.x) / r.w * pixels.x, (local->y - r.y) / r.h * pixels.y};
  const engine::Ray ray = camera->screenPointToRay(at);
  // The upright plane through the target whose normal is the camera's level forward direction.
  engine::Vec3 normal = camera->transform().forward();
  normal.y = 0;
  if (normal.length() < 1e-4f) return std::nullopt;
  normal = normal.normalized();
  const float along = engine::dot(ray.direction, normal);
  if (std::fabs(along) < 1e-5f) return std::nullopt;
  const float distance = engine::dot(target->position() - ray.origin, normal) / along;
  if (distance <= 0) return std::nullopt;
  return ray.at(distance).x;
}

void DragToRotate::dragBegan(const engine::PointerEvent& e) {
  const std::optional<float> x = worldXAt(e.position);
  dragging_ = x.has_value();
  if (x) startX = *x;
}

void DragToRotate::dragged(const engine::PointerEvent& e) {
  const std::optional<float> x = worldXAt(e.position);
  if (!x) return;
  // A drag that began where no ray could be cast starts counting from its first measured point.
  if (!dragging_) {
    dragging_ = true;
    startX = *x;
    return;
  }
  turnBy(rotateRate * (*x - startX));
  startX = *x;
}

void DragToRotate::scrolled(const engine::PointerEvent& e) { turnBy(e.delta.y * WHEEL_STEP_DEGREES); }

void DragToRotate::remapReferences(const engine::ReferenceMap& map) {
  map.remap(rotateTarget);
  map.remap(previewImage);
}
