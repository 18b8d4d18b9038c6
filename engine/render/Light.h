#pragma once
// The directional light: it shines along its object's forward axis. Scenes have at most one that
// counts (the first enabled one); without any, a soft light from above and in front is used.

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

class Light : public Component {
  ENGINE_COMPONENT(Light)
 public:
  Light() = default;
  Light(const Light& other) = default;
  ~Light() override;

  /// Colour of the light.
  Color color = Color::white();
  /// Brightness multiplier.
  float intensity = 1.0f;

  /// The light used for `world` (the first enabled one there), or nullptr.
  static Light* mainFor(const World* world);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static ComponentRegistry<Light>& list();
  RegistrySlot slot_;
};

}  // namespace engine
