#pragma once
// A picture that always faces the camera (stars over a board, markers), centred on its object.
// Its size follows the object's scale; it sorts with the sprites.

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

class BillboardRenderer : public Component {
  ENGINE_COMPONENT(BillboardRenderer)
 public:
  BillboardRenderer() = default;
  BillboardRenderer(const BillboardRenderer& other) = default;
  ~BillboardRenderer() override;

  /// The picture (texture 0: a flat colour).
  SpriteRef sprite;
  /// Tint and opacity.
  Color color = Color::white();
  /// Width and height in world units before the object's scale.
  Vec2 size{1, 1};
  /// Turns about the world's vertical axis only, staying upright.
  bool upright = false;
  /// Spin in the picture plane, degrees.
  float rotation = 0;
  /// Draw order like a sprite's.
  int sortingLayer = 0;
  int sortingOrder = 0;  // order inside the layer

  /// Enabled billboards of every world.
  static const ComponentRegistry<BillboardRenderer>& registry() { return list(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static ComponentRegistry<BillboardRenderer>& list();
  RegistrySlot slot_;
};

}  // namespace engine
