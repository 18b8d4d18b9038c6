#pragma once
// Scene-wide lighting that is not a light of its own: the ambient colour and the light used when a
// scene has no Light component.

#include "engine/core/Math.h"

namespace engine {

/// The scene-wide lighting settings.
struct RenderSettings {
  /// Light that reaches every surface from everywhere.
  Color ambient = Color::hex(0x8a93a8);
  /// Direction the default light shines along (world space).
  Vec3 defaultLightDirection = Vec3{0.35f, -1.0f, 0.55f}.normalized();
  /// Colour of the default light.
  Color defaultLightColor = Color::hex(0xfff4e0);
  /// Brightness of the default light.
  float defaultLightIntensity = 0.75f;

  /// The settings in use (one set for the program).
  static RenderSettings& current();
};

}  // namespace engine
