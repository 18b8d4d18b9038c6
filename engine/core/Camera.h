#pragma once
// A camera: projection settings and the conversions between screen and world. Screen coordinates
// are pixels of the canvas area with the origin at the bottom left and y up.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A ray in world space.
struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  /// The point `distance` along the ray.
  Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color backgroundColor = Color::hex(0x314d79);
  float depth = 0;           // cameras draw in increasing depth
  bool clearColor = true;    // false: draw over what earlier cameras drew (depth only)
  int cullingMask = ~0;      // layers this camera draws
  float aspectOverride = 0;  // 0: the screen's aspect
  /// The render texture the camera draws into instead of the screen (0: the screen). Such a camera
  /// is drawn only in frames where an interface image shows that texture.
  std::uint32_t targetTexture = 0;
  /// Size in pixels of the target texture; the camera draws nothing while either side is 0.
  Vec2 targetSize{0, 0};

  /// True when the camera draws into a render texture rather than the screen.
  bool rendersToTexture() const { return targetTexture != 0; }

  /// The camera tagged "MainCamera" (or else the first enabled one that draws to the screen) in the
  /// current world.
  static Camera* main();
  /// Every enabled camera in the current world, by increasing depth.
  static std::vector<Camera*> allCameras();

  /// Width over height of what the camera sees.
  float aspect() const;
  /// Size in pixels of what the camera renders to: its target texture, or else the screen.
  Vec2 pixelSize() const;
  /// World to camera space (the camera looks along +z).
  Mat4 viewMatrix() const;
  /// Camera to clip space.
  Mat4 projectionMatrix() const;
  /// World to clip space.
  Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
  /// A world point to screen pixels; z is the distance in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
  /// Screen pixels (x, y) and a distance in front of the camera (z) to a world point.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  /// The ray from the camera through a screen point.
  Ray screenPointToRay(Vec2 screen) const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
