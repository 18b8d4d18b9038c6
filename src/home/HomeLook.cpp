#include "home/HomeLook.h"

#include <array>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"

namespace {

using engine::Color;
using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};

// One picture per pair of colours, made on first use and kept for the process: the home scene is
// built again on every visit and should not register a new texture each time.
engine::SpriteRef skySprite(engine::Color top, engine::Color bottom) {
  using Key = std::tuple<float, float, float, float, float, float, float, float>;
  static std::map<Key, engine::TextureId> made;
  const Key key{top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a};
  auto it = made.find(key);
  if (it == made.end()) {
    engine::Image image = engine::Image::filled(1, HomeLook::SKY_ROWS, bottom);
    for (int y = 0; y < HomeLook::SKY_ROWS; ++y)
      image.set(0, y, HomeLook::skyAt(top, bottom, static_cast<float>(y) / (HomeLook::SKY_ROWS - 1)));
    it = made.emplace(key, engine::TextureRegistry::create(std::move(image))).first;
  }
  // Sample from the middle of the first row to the middle of the last, so the ends are the colours.
  constexpr float halfRow = 0.5f / HomeLook::SKY_ROWS;
  return engine::SpriteRef{it->second, {0.5f, halfRow}, {0.5f, 1 - halfRow}};
}

}  // namespace

engine::Color HomeLook::skyAt(engine::Color top, engine::Color bottom, float depth) {
  // The upper tenth keeps the top colour (the counters sit there); below it a smoothstep.
  const float t = engine::clamp01((depth - 0.1f) / 0.9f);
  return engine::lerp(top, bottom, t * t * (3 - 2 * t));
}

engine::UiImage& HomeLook::backdrop(engine::Transform& parent, engine::Color top, engine::Color bottom) {
  engine::GameObject& go = engine::UiFactory::createStretched(parent, "backdrop");
  auto& image = go.addComponent<engine::UiImage>();
  image.sprite = skySprite(top, bottom);
  image.raycastTarget = false;
  go.transform().setAsFirstSibling();
  return image;
}

void HomeLook::titleLogo(engine::Transform& parent, engine::Vec2 position) {
  engine::Panel& ribbon = engine::WidgetKit::panel(parent, "titleRibbon", engine::UiSkin::ribbon(),
                                                   {kMiddle, position, {860, 190}});
  ribbon.raycastTarget = false;
  engine::TextStyle big = engine::UiSkin::caption(124);
  engine::WidgetKit::label(ribbon.transform(), "title", "Slidebound", big, {kMiddle, {0, 8}, {840, 170}});
  engine::TextStyle small = engine::UiSkin::caption(48);
  small.color = Color::hex(0xffe28a);
  engine::WidgetKit::label(parent, "subtitle", "Swipe. Slide. Strike.", small,
                           {kMiddle, {position.x, position.y - 170}, {860, 70}});
}

engine::Label& HomeLook::pageHeading(engine::Transform& page, const std::string& text) {
  engine::Panel& ribbon = engine::WidgetKit::panel(page, "heading", engine::UiSkin::ribbon(),
                                                   {{0.5f, 1}, {0, -TOP_STRIP - 40}, {640, 130}});
  ribbon.raycastTarget = false;
  engine::TextStyle style = engine::UiSkin::caption(68);
  return engine::WidgetKit::label(ribbon.transform(), "textHeading", text, style,
                                  {kMiddle, {0, 6}, {620, 110}});
}

engine::Color HomeLook::chapterSky(std::int32_t chapter) {
  static constexpr std::array<Color, 7> skies = {
      Color::hex(0x5aa4e6), Color::hex(0x64c3a8), Color::hex(0xe0a35a), Color::hex(0x8f7ad8),
      Color::hex(0x4f6fa8), Color::hex(0xc65d5d), Color::hex(0x3c3f58)};
  const int i = chapter >= 1 && chapter <= 7 ? chapter - 1 : 6;
  return skies[static_cast<std::size_t>(i)];
}

engine::Color HomeLook::chapterAccent(std::int32_t chapter) {
  return engine::lerp(chapterSky(chapter), Color::white(), 0.55f);
}
