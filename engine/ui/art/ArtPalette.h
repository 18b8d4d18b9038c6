#pragma once
// The colours and finishing touches every icon shares: a dark outline, a top-lit gradient for each
// material and a glossy highlight. Used by the icon drawings.

#include "engine/core/Math.h"
#include "engine/ui/art/Sdf.h"
#include "engine/ui/art/VectorCanvas.h"

namespace engine {

/// A material as a light (top) and a dark (bottom) tone.
struct Tone {
  Color light;
  Color dark;
  /// A top-lit gradient over the band y0..y1.
  Paint over(float y0, float y1) const { return Paint::vertical(light, dark, y0, y1); }
};

class ArtPalette {
 public:
  /// The outlines every icon shares: warm and cool, and their width in drawing units.
  static constexpr Color kOutline = Color::hex(0x2b1a10);
  static constexpr Color kOutlineCool = Color::hex(0x152238);
  static constexpr float kOutlineWidth = 5.0f;

  /// The materials, each a light and a dark tone.
  static constexpr Tone kGold{Color::hex(0xffe978), Color::hex(0xf29a00)};
  static constexpr Tone kGoldInset{Color::hex(0xf2a900), Color::hex(0xffe07a)};  // a face lit from below
  static constexpr Tone kSteel{Color::hex(0xf4f7fb), Color::hex(0x8e9aab)};
  static constexpr Tone kWood{Color::hex(0xc9894a), Color::hex(0x7a431f)};
  static constexpr Tone kWoodLid{Color::hex(0xdd9a55), Color::hex(0x9a5a2a)};
  static constexpr Tone kPurple{Color::hex(0xc77bff), Color::hex(0x5d1fa3)};
  static constexpr Tone kPurpleLid{Color::hex(0xdca2ff), Color::hex(0x7f35cc)};
  static constexpr Tone kWhite{Color::hex(0xffffff), Color::hex(0xd5deea)};
  static constexpr Tone kBlue{Color::hex(0x7fd8ff), Color::hex(0x2563d9)};
  static constexpr Tone kRed{Color::hex(0xff7a6b), Color::hex(0xc8262c)};
  static constexpr Tone kGreen{Color::hex(0x9dff7a), Color::hex(0x1f9e3d)};
  static constexpr Tone kOrange{Color::hex(0xffc25a), Color::hex(0xe46a12)};
  static constexpr Tone kGrey{Color::hex(0xd8dce2), Color::hex(0x7d858f)};
  static constexpr Tone kPink{Color::hex(0xffb3e6), Color::hex(0xe0288f)};

  /// The tone as a top-lit gradient over the height of `shape`.
  static Paint lit(const Tone& t, const Sdf& shape) {
    const Rect& b = shape.bounds();
    return t.over(b.y, b.y + b.h);
  }
  /// A soft white gloss.
  static void shine(VectorCanvas& c, Vec2 at, Vec2 radii, float degrees, float alpha = 0.55f) {
    c.fill(Sdf::ellipse(at, radii).rotated(degrees, at), Color(1, 1, 1, alpha));
  }
  /// A shape with the shared dark outline under it.
  static void outlined(VectorCanvas& c, const Sdf& s, const Paint& p, Color outline = kOutline,
                       float width = kOutlineWidth) {
    c.fillOutlined(s, p, outline, width);
  }
  /// A four-pointed sparkle.
  static void sparkle(VectorCanvas& c, Vec2 at, float size, Color color = Color::white()) {
    float t = size * 0.22f;
    c.fill(Sdf::polygon({{at.x, at.y + size},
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

}  // namespace engine
