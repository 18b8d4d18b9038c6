#pragma once
// A flat or textured rectangle in its object's local x-y plane, facing -z (the default camera).
// Sprites are transparent: they are drawn after opaque meshes, ordered by sorting layer, then order
// in layer, then distance from the camera (far first).

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

class SpriteRenderer : public Component {
  ENGINE_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& other) = default;
  ~SpriteRenderer() override;

  /// The picture (texture 0: a flat colour).
  SpriteRef sprite;
  /// Tint and opacity.
  Color color = Color::white();
  /// Size in local units.
  Vec2 size{1, 1};
  /// The point of the rectangle that sits on the transform, in 0..1 of the size.
  Vec2 pivot{0.5f, 0.5f};
  /// Coarse draw order: higher layers draw later (on top).
  int sortingLayer = 0;
  /// Draw order inside a layer.
  int sortingOrder = 0;
  /// Draws the colour as its luminance.
  bool greyscale = false;

  /// Enabled sprites of every world.
  static const ComponentRegistry<SpriteRenderer>& registry() { return list(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static ComponentRegistry<SpriteRenderer>& list();
  RegistrySlot slot_;
};

}  // namespace engine
