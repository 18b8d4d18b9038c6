#pragma once
// The home screens' look in one place: the sky backdrops, the game's title, the page headings and
// the colours of the chapters.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

/// Builders of the home screens' shared parts; static only.
class HomeLook {
 public:
  HomeLook() = delete;

  /// The loader's sky, top and bottom.
  static constexpr engine::Color LOADER_SKY_TOP = engine::Color::hex(0x3a2a7a);
  static constexpr engine::Color LOADER_SKY_BOTTOM = engine::Color::hex(0x1b1140);
  /// The home pages' sky, top and bottom.
  static constexpr engine::Color PAGE_SKY_TOP = engine::Color::hex(0x4a7cc9);
  static constexpr engine::Color PAGE_SKY_BOTTOM = engine::Color::hex(0x23306e);
  /// Height of the page bar along the bottom.
  static constexpr float BAR_HEIGHT = 210;
  /// Height of the strip of counters along the top.
  static constexpr float TOP_STRIP = 150;

  /// A full-screen backdrop fading from `top` to `bottom`, behind everything else of `parent`.
  static engine::Panel& backdrop(engine::Transform& parent, engine::Color top, engine::Color bottom);
  /// The game's title with its ribbon, centred at `position` from the middle of `parent`.
  static void titleLogo(engine::Transform& parent, engine::Vec2 position);
  /// A page's heading on a ribbon, under the counters.
  static engine::Label& pageHeading(engine::Transform& page, const std::string& text);
  /// The sky colour of a chapter's preview (1 to 7).
  static engine::Color chapterSky(std::int32_t chapter);
  /// The colour a chapter's name is written in.
  static engine::Color chapterAccent(std::int32_t chapter);
};
