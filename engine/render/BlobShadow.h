#pragma once
// A soft dark disc on the ground under its object: the cheap shadow characters stand on.

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

class BlobShadow : public Component {
  ENGINE_COMPONENT(BlobShadow)
 public:
  BlobShadow() = default;
  BlobShadow(const BlobShadow& other) = default;
  ~BlobShadow() override;

  /// Radius of the disc in world units.
  float radius = 0.5f;
  /// Darkness at the centre, 0..1.
  float opacity = 0.35f;
  /// World height of the ground the disc lies on.
  float groundHeight = 0;
  /// The disc shrinks and fades as the object rises this far above the ground.
  float fadeHeight = 3;

  /// Enabled shadows of every world.
  static const ComponentRegistry<BlobShadow>& registry() { return list(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static ComponentRegistry<BlobShadow>& list();
  RegistrySlot slot_;
};

}  // namespace engine
