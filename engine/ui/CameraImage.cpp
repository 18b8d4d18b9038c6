#include "engine/ui/CameraImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CameraImage::CameraImage(const CameraImage& other) : Graphic(other) {}

CameraImage::~CameraImage() {
  if (texture_) TextureRegistry::release(texture_);
}

void CameraImage::onDestroy() {
  if (texture_) TextureRegistry::release(texture_);
  texture_ = 0;
}

std::uint32_t CameraImage::texture() const {
  if (!texture_) texture_ = TextureRegistry::createRenderTarget();
  return texture_;
}

void CameraImage::setCamera(Camera* camera) {
  camera_.reset(camera);
  if (!camera) return;
  // From now on the camera draws into the image only, and only when the image is drawn.
  camera->targetTexture = texture();
  camera->targetSize = {0, 0};
}

Vec2 CameraImage::pixelSizeFor(Vec2 size, const Affine2& toScreen) {
  auto side = [](float length) {
    if (!(length >= 0.5f)) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<int>(std::lround(length)), 1, kMaxPixels));
  };
  float w = std::fabs(size.x) * std::hypot(toScreen.a, toScreen.b);
  float h = std::fabs(size.y) * std::hypot(toScreen.c, toScreen.d);
  return {side(w), side(h)};
}

void CameraImage::paint(const PaintContext& ctx) const {
  Camera* cam = camera_.get();
  if (!cam) return;
  Rect r = rectTransform().rect();
  Color c = drawColor(ctx.alpha);
  if (c.a <= 0) return;
  Vec2 pixels = pixelSizeFor({r.w, r.h}, ctx.toScreen);
  if (pixels.x < 1 || pixels.y < 1) return;
  // The camera follows the image's size on the screen, so its picture is neither blurred nor wasted.
  cam->targetTexture = texture();
  cam->targetSize = pixels;
  // A render texture's first row is the bottom of its picture.
  SpriteRef s{texture(), {0, 1}, {1, 0}};
  ctx.list->addImage(r, ctx.toScreen, s, c);
}

}  // namespace engine
