#include "engine/render/BuiltinTextures.h"

#include <cmath>

#include "engine/render/TextureRegistry.h"

namespace engine {

namespace {

float smoothstep(float e0, float e1, float x) {
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Signed distance to a five-pointed star of outer radius `r` centred on the origin, point up
// (negative inside); after the well-known folding construction for regular stars.
float starDistance(float px, float py, float r) {
  const float an = kPi / 5.0f;  // half the angle between points
  const float en = kPi / 2.2f;  // controls how deep the notches are
  float acsX = std::cos(an), acsY = std::sin(an);
  float ecsX = std::cos(en), ecsY = std::sin(en);
  // Fold the plane into one wedge of the star.
  float angle = std::atan2(px, py);
  float bn = std::fmod(angle + 2 * kPi, 2 * an) - an;
  float len = std::sqrt(px * px + py * py);
  float qx = len * std::cos(bn), qy = len * std::fabs(std::sin(bn));
  qx -= r * acsX;
  qy -= r * acsY;
  float k = std::clamp(-(qx * ecsX + qy * ecsY), 0.0f, r * acsY / ecsY);
  qx += ecsX * k;
  qy += ecsY * k;
  float d = std::sqrt(qx * qx + qy * qy);
  return qx < 0 ? -d : d;
}

template <class F>
Image paint(int size, F f) {
  Image img = Image::filled(size, size, Color::clear());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Centre of the pixel in -1..1, y up.
      float u = (x + 0.5f) / size * 2 - 1;
      float v = 1 - (y + 0.5f) / size * 2;
      img.set(x, y, f(u, v));
    }
  return img;
}

}  // namespace

Image BuiltinTextures::drawStar(int size, Color fill, Color background) {
  float edge = 2.0f / size;
  return paint(size, [&](float u, float v) {
    float d = starDistance(u, v + 0.06f, 0.92f);
    float inside = 1 - smoothstep(-edge, edge, d);
    return lerp(background, fill, inside);
  });
}

TextureId BuiltinTextures::softDot() {
  static TextureId id = TextureRegistry::create(paint(64, [](float u, float v) {
    float r = std::sqrt(u * u + v * v);
    return Color(1, 1, 1, 1 - smoothstep(0.2f, 1.0f, r));
  }));
  return id;
}

TextureId BuiltinTextures::star() {
  static TextureId id = TextureRegistry::create(drawStar(128, Color::white(), Color::white().withAlpha(0)));
  return id;
}

TextureId BuiltinTextures::shadowDisc() {
  static TextureId id = TextureRegistry::create(paint(64, [](float u, float v) {
    float r = std::sqrt(u * u + v * v);
    return Color(0, 0, 0, 1 - smoothstep(0.0f, 1.0f, r));
  }));
  return id;
}

TextureId BuiltinTextures::checker() {
  // Drawn at 128 pixels so the squares stay crisp under linear filtering.
  static TextureId id = TextureRegistry::create(paint(128, [](float u, float v) {
    int cx = static_cast<int>(std::floor((u + 1) * 4));
    int cy = static_cast<int>(std::floor((v + 1) * 4));
    return ((cx + cy) & 1) ? Color::hex(0xf2f2f2) : Color::hex(0x3a6fd8);
  }));
  return id;
}

}  // namespace engine
