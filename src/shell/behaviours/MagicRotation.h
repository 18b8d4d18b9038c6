#pragma once
// Turns an object continuously in its own space or in world space.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Corvel {

/// Turns by `rotateVector` degrees per second about each axis, in the chosen space.
class MagicRotation : public engine::Component {
  ENGINE_COMPONENT(MagicRotation)
 public:
  /// The space the turn is measured in.
  enum class RotateSpace : std::int32_t { Local = 0, World = 1 };

  /// The space rotateVector is measured in.
  RotateSpace rotateSpace = RotateSpace::Local;
  /// Degrees per second about each axis.
  engine::Vec3 rotateVector{};

 protected:
  /// Turns by rotateVector times the frame's time.
  void update() override;
};

}  // namespace Corvel
