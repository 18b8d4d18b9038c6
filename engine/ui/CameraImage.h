#pragma once
// An interface image that shows what a camera sees: the camera draws into a render texture the image
// owns, sized to the image's rectangle in screen pixels, and the image draws that texture at its
// place in the interface. Popups above it cover it, clip masks around it cut it, canvas groups fade
// it, like any image. While the image is not drawn (inactive, faded out, wholly clipped or off the
// screen) the camera is not drawn either.

#include <cstdint>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CameraImage : public Graphic {
  ENGINE_COMPONENT(CameraImage)
 public:
  /// Sides of the render texture are kept to this many pixels at most.
  static constexpr int kMaxPixels = 2048;

  CameraImage() = default;
  /// A copy shows no camera and gets a render texture of its own.
  CameraImage(const CameraImage& other);
  CameraImage& operator=(const CameraImage&) = delete;
  ~CameraImage() override;

  /// Makes `camera` draw into this image rather than onto the screen (nullptr lets the last one go
  /// back to drawing nothing: it keeps pointing at a texture nobody shows).
  void setCamera(Camera* camera);
  /// The camera shown, or nullptr.
  Camera* camera() const { return camera_.get(); }
  /// The render texture the camera draws into (made on first use).
  std::uint32_t texture() const;

  /// The render texture size, in whole pixels, for a local rectangle of `size` drawn under the
  /// map `toScreen`: each side's length on the screen, rounded, between 1 and kMaxPixels; a side
  /// with no length on the screen gives 0.
  static Vec2 pixelSizeFor(Vec2 size, const Affine2& toScreen);

 protected:
  void paint(const PaintContext& ctx) const override;
  void onDestroy() override;

 private:
  Handle<Camera> camera_;
  mutable std::uint32_t texture_ = 0;
};

}  // namespace engine
