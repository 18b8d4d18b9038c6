#include "shell/art/IconAtlas.h"

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/TextureRegistry.h"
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

namespace {

// The drawing started by prepare(), if any.
std::future<std::unique_ptr<IconAtlas>>& preparedAtlas() {
  static std::future<std::unique_ptr<IconAtlas>> f;
  return f;
}
std::mutex& preparedMutex() {
  static std::mutex m;
  return m;
}
bool& preparedOnce() {
  static bool started = false;
  return started;
}

}  // namespace

void IconAtlas::prepare() {
#if !defined(SLIDEBOUND_THREADS) || SLIDEBOUND_THREADS
  std::lock_guard lock(preparedMutex());
  if (preparedOnce()) return;
  preparedOnce() = true;
  preparedAtlas() = std::async(std::launch::async, [] { return std::make_unique<IconAtlas>(); });
#endif
}

const IconAtlas& IconAtlas::shared() {
  static IconAtlas* atlas = [] {
    // Built once for the whole process and never freed: textures outlive any one world.
    std::unique_ptr<IconAtlas> made;
    {
      std::lock_guard lock(preparedMutex());
      preparedOnce() = true;
      if (preparedAtlas().valid()) made = preparedAtlas().get();
    }
    if (!made) made = std::make_unique<IconAtlas>();
    // Textures are registered on the thread that draws the frames.
    made->atlas_.registerTexture();
    // Drawing the icons again gives the same pixels, so the registry need not keep them once the
    // graphics card has them.
    engine::TextureRegistry::setRemake(made->texture(), [] { return IconAtlas().atlas_.image(); });
    return made.release();
  }();
  return *atlas;
}

const engine::Image& IconAtlas::image() const {
  if (const engine::Image* pixels = engine::TextureRegistry::pixels(texture())) return *pixels;
  return atlas_.image();
}

engine::Sprite iconSprite(Icon icon) { return IconAtlas::shared().sprite(icon); }
