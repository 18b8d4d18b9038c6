/*
 * Keeps one list of enabled cameras for the whole process and converts points between world space
 * and screen pixels. A camera joins the list in onEnable() and leaves it in onDisable(), and both
 * lookups filter that shared list by the current world. The way to the screen runs through the
 * view and projection matrices. The way back builds a ray straight from the transform and the lens
 * settings, so the two must agree on pixelSize(), aspect() and the field of view.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::vector<Camera*>& registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::onEnable() { registry().push_back(this); }
void Camera::onDisable() { std::erase(registry(), this); }

Camera* Camera::main() {
  World* w = World::currentOrNull();
  Camera* first = nullptr;
  // The list is in enabling order, so the fallback is the eligible camera enabled longest ago. A
  // tagged camera wins wherever it stands in the list, even one that draws into a texture.
  for (Camera* c : registry()) {
    if (c->world() != w) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    // A camera drawing into an interface image is nobody's view of the world on the screen.
    if (!first && !c->rendersToTexture()) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  World* w = World::currentOrNull();
  std::vector<Camera*> out;
  for (Camera* c : registry())
    if (c->world() == w) out.push_back(c);
  // The stable sort keeps cameras of equal depth in enabling order, so their drawing order does
  // not flicker.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Vec2 Camera::pixelSize() const {
  if (rendersToTexture()) return targetSize;
  World* w = world();
  return w ? w->screenSize() : Vec2{1080, 1920};
}

float Camera::aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  Vec2 s = pixelSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // Cameras ignore scale.
  return Mat4::trs(t.position(), t.rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic)
    return Mat4::orthographic(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                              orthographicSize, nearClip, farClip);
  return Mat4::perspective(fieldOfView, a, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 view = viewMatrix().transformPoint(world);
  Vec4 clip = projectionMatrix().transform({view.x, view.y, view.z, 1});
  // Replacing a zero w with 1 avoids a division by zero.
  float w = clip.w != 0 ? clip.w : 1.0f;
  Vec2 s = pixelSize();
  // Maps -1..1 to 0..size: x / w = 0.5 on a 1080 pixel width gives 0.75 * 1080 = 810. The z is the
  // view-space distance, the same measure screenToWorldPoint() expects back.
  return {(clip.x / w * 0.5f + 0.5f) * s.x, (clip.y / w * 0.5f + 0.5f) * s.y, view.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Ray r = screenPointToRay({screen.x, screen.y});
  // An orthographic ray starts on the near plane.
  if (orthographic) return r.at(screen.z - nearClip);
  // The distance is measured along the camera's forward axis, not along the ray.
  float cosAngle = dot(r.direction, transform().forward());
  if (cosAngle <= 1e-6f) return r.origin;
  // A ray 60 degrees off the forward axis has a cosine of 0.5, so a depth of 5 needs 10 units
  // along the ray.
  return r.at(screen.z / cosAngle);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  Vec2 s = pixelSize();
  // Reverses the mapping in worldToScreenPoint(): pixel 810 of 1080 becomes 0.5. A side of zero
  // length counts as the centre.
  float nx = s.x > 0 ? screen.x / s.x * 2 - 1 : 0;
  float ny = s.y > 0 ? screen.y / s.y * 2 - 1 : 0;
  const Transform& t = transform();
  float a = aspect();
  if (orthographic) {
    Vec3 origin = t.position() + t.right() * (nx * orthographicSize * a) + t.up() * (ny * orthographicSize);
    return {origin + t.forward() * nearClip, t.forward()};
  }
  // Half the view height at distance 1: 60 degrees gives tan(30°), about 0.577, which the aspect
  // then widens for x.
  float th = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  Vec3 local{nx * th * a, ny * th, 1.0f};
  Vec3 dir = (t.rotation() * local).normalized();
  return {t.position(), dir};
}

}  // namespace engine
