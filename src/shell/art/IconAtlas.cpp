#include "shell/art/IconAtlas.h"

#include <string>
#include <vector>

#include "shell/art/IconPainter.h"

namespace {

std::vector<std::string> iconNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kIconCount; ++i) names.emplace_back(iconName(static_cast<Icon>(i)));
  return names;
}

}  // namespace

IconAtlas::IconAtlas()
    : atlas_(iconNames(), {kIconPixels, kPadding, 8},
             [](int i, int pixels) { return IconPainter::draw(static_cast<Icon>(i), pixels); }) {}

const IconAtlas& IconAtlas::shared() {
  static IconAtlas* atlas = [] {
    // Built once for the whole process and never freed: textures outlive any one world.
    static IconAtlas a;
    a.atlas_.registerTexture();
    return &a;
  }();
  return *atlas;
}

engine::Sprite iconSprite(Icon icon) { return IconAtlas::shared().sprite(icon); }
