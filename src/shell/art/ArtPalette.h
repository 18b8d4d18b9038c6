#pragma once
// The colours and finishing touches every icon shares: a dark outline, a top-lit gradient for each
// material and a glossy highlight. Used by the icon drawings.

#include "engine/core/Math.h"
#include "engine/ui/art/Sdf.h"
#include "engine/ui/art/VectorCanvas.h"

/// A material as a light (top) and a dark (bottom) tone.
struct Tone {
  engine::Color light;
  engine::Color dark;
  /// A top-lit gradient over the band y0..y1.
  engine::Paint over(float y0, float y1) const { return engine::Paint::vertical(light, dark, y0, y1); }
};

class ArtPalette {
 public:
  /// The outlines every icon shares: warm and cool, and their width in drawing units.
  static constexpr engine::Color kOutline = engine::Color::hex(0x2b1a10);
  static constexpr engine::Color kOutlineCool = engine::Color::hex(0x152238);
  static constexpr float kOutlineWidth = 5.0f;

  /// The materials, each a light and a dark tone.
  static constexpr Tone kGold{engine::Color::hex(0xffe978), engine::Color::hex(0xf29a00)};
  static constexpr Tone kGoldInset{engine::Color::hex(0xf2a900),
                                   engine::Color::hex(0xffe07a)};  // a face lit from below
  static constexpr Tone kSteel{engine::Color::hex(0xf4f7fb), engine::Color::hex(0x8e9aab)};
  static constexpr Tone kWood{engine::Color::hex(0xc9894a), engine::Color::hex(0x7a431f)};
  static constexpr Tone kWoodLid{engine::Color::hex(0xdd9a55), engine::Color::hex(0x9a5a2a)};
  static constexpr Tone kPurple{engine::Color::hex(0xc77bff), engine::Color::hex(0x5d1fa3)};
  static constexpr Tone kPurpleLid{engine::Color::hex(0xdca2ff), engine::Color::hex(0x7f35cc)};
  static constexpr Tone kWhite{engine::Color::hex(0xffffff), engine::Color::hex(0xd5deea)};
  static constexpr Tone kBlue{engine::Color::hex(0x7fd8ff), engine::Color::hex(0x2563d9)};
  static constexpr Tone kRed{engine::Color::hex(0xff7a6b), engine::Color::hex(0xc8262c)};
  static constexpr Tone kGreen{engine::Color::hex(0x9dff7a), engine::Color::hex(0x1f9e3d)};
  static constexpr Tone kOrange{engine::Color::hex(0xffc25a), engine::Color::hex(0xe46a12)};
  static constexpr Tone kGrey{engine::Color::hex(0xd8dce2), engine::Color::hex(0x7d858f)};
  static constexpr Tone kPink{engine::Color::hex(0xffb3e6), engine::Color::hex(0xe0288f)};

  /// The tone as a top-lit gradient over the height of `shape`.
  static engine::Paint lit(const Tone& t, const engine::Sdf& shape) {
    const engine::Rect& b = shape.bounds();
    return t.over(b.y, b.y + b.h);
  }
  /// A soft white gloss.
  static void shine(engine::VectorCanvas& c, engine::Vec2 at, engine::Vec2 radii, float degrees,
                    float alpha = 0.55f) {
    c.fill(engine::Sdf::ellipse(at, radii).rotated(degrees, at), engine::Color(1, 1, 1, alpha));
  }
  /// A shape with the shared dark outline under it.
  static void outlined(engine::VectorCanvas& c, const engine::Sdf& s, const engine::Paint& p,
                       engine::Color outline = kOutline, float width = kOutlineWidth) {
    c.fillOutlined(s, p, outline, width);
  }
  /// A four-pointed sparkle.
  static void sparkle(engine::VectorCanvas& c, engine::Vec2 at, float size,
                      engine::Color color = engine::Color::white()) {
    float t = size * 0.22f;
    c.fill(engine::Sdf::polygon({{at.x, at.y + size},
                                 {at.x + t, at.y + t},
                                 {at.x + size, at.y},
                                 {at.x + t, at.y - t},
                                 {at.x, at.y - size},
                                 {at.x - t, at.y - t},
                                 {at.x - size, at.y},
                                 {at.x - t, at.y + t}}),
           color);
  }
};
