/*
 * Records 2D drawing as a flat list of commands, and supplies the rotation and inverse of the maps
 * that place them. Commands are appended in call order, with invisible fills and pictures left
 * out, so a clip governs what is added between its push and its pop.
 */
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

Affine2 Affine2::rotation(float degrees) {
  float r = degrees * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::inverse() const {
  float det = a * d - b * c;
  // A map that squashes the plane to a line or a point has no inverse; returning early avoids
  // dividing by almost zero.
  if (std::fabs(det) < 1e-20f) return {};
  float id = 1.0f / det;
  Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
  // The shift is undone through the inverted linear part: scale 2 with tx 6 gives a = 0.5 and tx =
  // -3, so 10 maps back to 2.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

void DrawList::addRect(const Rect& r, const Affine2& t, Color color, float cornerRadius, float outlineWidth,
                       Color outline) {
  // A fill and outline with nothing to show change no pixel (a clear panel that only catches taps).
  if (color.a <= 0 && (outlineWidth <= 0 || outline.a <= 0)) return;
  DrawCommand c;
  c.type = DrawCommand::Type::Rect;
  c.local = r;
  c.transform = t;
  c.color = color;
  c.cornerRadius = cornerRadius;
  c.outlineWidth = outlineWidth;
  c.outlineColor = outline;
  commands_.push_back(std::move(c));
}

void DrawList::addImage(const Rect& r, const Affine2& t, const SpriteRef& sprite, Color color,
                        float cornerRadius, bool greyscale) {
  // The tint multiplies the picture: at alpha 0 nothing shows.
  if (color.a <= 0) return;
  DrawCommand c;
  c.type = DrawCommand::Type::Image;
  c.local = r;
  c.transform = t;
  c.color = color;
  c.sprite = sprite;
  c.cornerRadius = cornerRadius;
  c.greyscale = greyscale;
  commands_.push_back(std::move(c));
}

void DrawList::addText(const Rect& r, const Affine2& t, std::string text, const TextStyle& style) {
  DrawCommand c;
  c.type = DrawCommand::Type::Text;
  c.local = r;
  c.transform = t;
  c.text = std::move(text);
  c.textStyle = style;
  c.color = style.color;
  commands_.push_back(std::move(c));
}

void DrawList::pushClip(const Rect& r, const Affine2& t) {
  DrawCommand c;
  c.type = DrawCommand::Type::PushClip;
  c.local = r;
  c.transform = t;
  commands_.push_back(std::move(c));
}

void DrawList::popClip() {
  DrawCommand c;
  c.type = DrawCommand::Type::PopClip;
  commands_.push_back(std::move(c));
}

}  // namespace engine
