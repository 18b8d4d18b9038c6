#pragma once
// Text placed in the scene: laid out in a box in its object's local x-y plane (facing -z, like a
// sprite) or turned to face the camera. Sizes are in local units; glyphs are rasterised for the size
// the text appears on screen.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

class WorldText : public Component {
  ENGINE_COMPONENT(WorldText)
 public:
  WorldText() = default;
  WorldText(const WorldText& other) = default;
  ~WorldText() override;

  /// The text, with <size=N> and <color=#rrggbb> tags when style.richText.
  std::string text;
  /// How it is set; style.size is in local units.
  TextStyle style = defaultStyle();
  /// The box the text is laid out in, in local units (centred on the object by default).
  Rect box{-2, -0.5f, 4, 1};
  /// Turns the text to face the camera.
  bool faceCamera = false;
  /// Draw order like a sprite's.
  int sortingLayer = 0;
  int sortingOrder = 0;  // order inside the layer

  /// The style world text starts with: half a unit high, centred.
  static TextStyle defaultStyle();

  /// Enabled texts of every world.
  static const ComponentRegistry<WorldText>& registry() { return list(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static ComponentRegistry<WorldText>& list();
  RegistrySlot slot_;
};

}  // namespace engine
