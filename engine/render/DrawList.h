#pragma once
// The interface layer's draw list: flat 2D commands in canvas pixels (origin bottom left, y up),
// drawn in order over the 3D view. Each shape is a local rectangle placed by a 2D affine transform,
// so scaled and rotated widgets need nothing special.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  /// True when the point lies inside or on the edge.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

/// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This map after `inner`: (this * inner)(p) = this(inner(p)).
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  static constexpr Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 rotation(float degrees);
  /// The inverse map (identity when singular).
  Affine2 inverse() const;
};

/// A texture known to the renderer; 0 is a plain white texel.
using TextureId = std::uint32_t;

/// Part of a texture; uv (0, 0) is the top-left corner of the picture, v grows downwards.
struct SpriteRef {
  TextureId texture = 0;
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
  constexpr bool operator==(const SpriteRef&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a text label is set.
struct TextStyle {
  float size = 40;  // font size in canvas pixels
  Color color = Color::white();
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = false;         // break lines at the box width
  bool shrinkToFit = false;  // lower the size (down to minSize) until the text fits the box
  float minSize = 10;
  float lineSpacing = 1.0f;  // multiple of the font's line height
  bool bold = false;
  Color outlineColor = Color::clear();  // drawn when its alpha > 0
  float outlineWidth = 0;
  bool richText = true;  // interpret <size=N> and <color=#rrggbb>
};

/// One drawing command.
struct DrawCommand {
  enum class Type { Rect, Image, Text, PushClip, PopClip } type = Type::Rect;
  Rect local;         // the shape in its own space
  Affine2 transform;  // own space to canvas pixels
  Color color = Color::white();
  float cornerRadius = 0;  // rounded corners (Rect and Image)
  float outlineWidth = 0;  // Rect: an outline of this width in outlineColor
  Color outlineColor = Color::clear();
  SpriteRef sprite;        // Image
  bool greyscale = false;  // Image and Rect
  std::string text;        // Text
  TextStyle textStyle;     // Text
};

class DrawList {
 public:
  /// A filled rectangle, optionally rounded and outlined (nothing when neither fill nor outline shows).
  void addRect(const Rect& r, const Affine2& t, Color color, float cornerRadius = 0, float outlineWidth = 0,
               Color outline = Color::clear());
  /// A textured rectangle tinted by `color` (nothing when the tint is fully transparent).
  void addImage(const Rect& r, const Affine2& t, const SpriteRef& sprite, Color color, float cornerRadius = 0,
                bool greyscale = false);
  /// Text laid out inside `r`.
  void addText(const Rect& r, const Affine2& t, std::string text, const TextStyle& style);
  /// Limits later commands to the canvas-space bounds of `r` under `t` until the matching popClip.
  void pushClip(const Rect& r, const Affine2& t);
  /// Ends the innermost clip.
  void popClip();
  /// Removes every command.
  void clear() { commands_.clear(); }
  /// The commands in drawing order.
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
