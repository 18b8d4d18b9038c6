#pragma once
// The home screens' look in one place: the sky backdrops, the game's title, the page headings and
// the colours of the chapters.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiImage.h"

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

  /// Rows of a sky picture: enough that neighbouring rows differ by less than one colour step.
  static constexpr int SKY_ROWS = 256;

  /// A full-screen backdrop fading smoothly from `top` to `bottom`, behind everything else of
  /// `parent`; it stretches with its parent, so the fade has no edge at any height.
  static engine::UiImage& backdrop(engine::Transform& parent, engine::Color top, engine::Color bottom);
  /// The sky's colour at `depth` from the top (0) to the bottom (1): the top colour holds a little at
  /// the top, then eases into the bottom one.
  static engine::Color skyAt(engine::Color top, engine::Color bottom, float depth);
  /// The game's title with its ribbon, centred at `position` from the middle of `parent`.
  static void titleLogo(engine::Transform& parent, engine::Vec2 position);
  /// A page's heading on a ribbon, under the counters.
  static engine::Label& pageHeading(engine::Transform& page, const std::string& text);
  /// The sky colour of a chapter's preview (1 to 7).
  static engine::Color chapterSky(std::int32_t chapter);
  /// The colour a chapter's name is written in.
  static engine::Color chapterAccent(std::int32_t chapter);
};
