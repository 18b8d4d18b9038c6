#pragma once
// Every interface icon drawn once into one picture, registered with the renderer as one texture, so
// a screen full of icons is one batch. Built the first time an icon is asked for.

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/ui/art/Icon.h"

namespace engine {

/// A picture in a texture and its size in pixels.
struct Sprite {
  SpriteRef ref;    // the texture region
  Vec2 size{0, 0};  // its size in pixels
};

class IconAtlas {
 public:
  /// Pixels per icon side; icons stay sharp up to about this size on screen.
  static constexpr int kIconPixels = 248;
  /// Room around each icon so that filtering never bleeds a neighbour in.
  static constexpr int kPadding = 4;

  /// The atlas of this process, built and registered on first use.
  static const IconAtlas& shared();
  /// Draws the atlas without registering it (for tools and tests).
  IconAtlas();

  /// Where an icon is.
  Sprite sprite(Icon icon) const;
  /// The whole picture.
  const Image& image() const { return image_; }
  /// The texture id once registered (0 before).
  TextureId texture() const { return texture_; }

 private:
  Image image_;
  std::array<Rect, kIconCount> cells_{};  // in pixels, y down from the top left
  TextureId texture_ = 0;
};

}  // namespace engine
