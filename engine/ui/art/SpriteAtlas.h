#pragma once
// Square pictures drawn once into one image and registered with the renderer as one texture, so
// that a screen full of them is one batch. Each picture has a name, for code that only knows names.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture in a texture and its size in pixels; no texture means no picture.
struct Sprite {
  SpriteRef ref;    // the texture region
  Vec2 size{0, 0};  // its size in pixels
};

class SpriteAtlas {
 public:
  /// Draws picture `index` as a square `pixels` wide.
  using Painter = std::function<Image(int index, int pixels)>;
  /// How the pictures are laid out.
  struct Layout {
    int pixels = 256;  // per picture side
    int padding = 4;   // room around each picture, so that filtering never bleeds a neighbour in
    int columns = 8;
  };

  /// An atlas without pictures.
  SpriteAtlas() = default;
  /// Draws one picture per name with `paint`, in rows of `layout.columns`, without registering them.
  /// The pictures are drawn on several threads at once (where the build has threads), so `paint`
  /// must be safe to call from them.
  SpriteAtlas(std::vector<std::string> names, const Layout& layout, const Painter& paint);
  /// The atlas of pictures drawn before (into an image of imageWidth() x imageHeight()), without
  /// registering it; none when the image is not of that size.
  static std::optional<SpriteAtlas> fromImage(std::vector<std::string> names, const Layout& layout,
                                              Image image);
  /// The width in pixels of the image of `count` pictures laid out as `layout`.
  static int imageWidth(int count, const Layout& layout);
  /// The height in pixels of the image of `count` pictures laid out as `layout`.
  static int imageHeight(int count, const Layout& layout);

  /// Registers the image as a texture (once; later calls change nothing); the registry keeps it.
  void registerTexture();

  /// Number of pictures.
  int count() const { return static_cast<int>(names_.size()); }
  /// Where picture `index` is (no picture for an index out of range).
  Sprite sprite(int index) const;
  /// Where the picture called `name` is (no picture for an unknown name).
  Sprite find(std::string_view name) const;
  /// The whole image (the registered texture's once registered).
  const Image& image() const;
  /// The texture id once registered (0 before).
  TextureId texture() const { return texture_; }

 private:
  // Sizes the image and places the cells for the names held.
  void layOut(const Layout& layout);

  std::vector<std::string> names_;
  std::vector<Rect> cells_;  // in pixels, y down from the top left
  Image image_;              // until registered
  int width_ = 0, height_ = 0;
  TextureId texture_ = 0;
};

}  // namespace engine
