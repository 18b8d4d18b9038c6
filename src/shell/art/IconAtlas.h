#pragma once
// Every interface icon of the game drawn once into one atlas, registered with the renderer as one
// texture, so a screen full of icons is one batch. Built the first time an icon is asked for.

#include "engine/ui/art/SpriteAtlas.h"
#include "shell/art/Icon.h"

class IconAtlas {
 public:
  /// Pixels per icon side; icons stay sharp up to about this size on screen.
  static constexpr int kIconPixels = 248;
  /// Room around each icon so that filtering never bleeds a neighbour in.
  static constexpr int kPadding = 4;

  /// The atlas of this process, built (or waited for, see prepare()) and registered on first use.
  static const IconAtlas& shared();
  /// Starts drawing the shared atlas on a thread of its own, so that it is ready, or nearly, when
  /// the first icon is asked for (the program calls it before it opens its window). Nothing happens
  /// in builds without threads or when the atlas is already under way.
  static void prepare();
  /// Draws the atlas without registering it (for tools and tests).
  IconAtlas();

  /// Where an icon is (no picture for Icon::Count).
  engine::Sprite sprite(Icon icon) const { return atlas_.sprite(static_cast<int>(icon)); }
  /// The whole picture (drawn again if the registry let it go after an upload).
  const engine::Image& image() const;
  /// The texture id once registered (0 before).
  engine::TextureId texture() const { return atlas_.texture(); }
  /// The icons by their names (see iconName), for code that knows no Icon, such as the demos.
  const engine::SpriteAtlas& atlas() const { return atlas_; }

 private:
  engine::SpriteAtlas atlas_;
};

/// Where `icon` is in the shared atlas (no picture for Icon::Count).
engine::Sprite iconSprite(Icon icon);
