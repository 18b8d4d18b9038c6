#pragma once
// Sticks an object outside the interface canvas to one edge of an orthographic camera's view.

#include <cstdint>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"

namespace Corvel {

/// When created, moves the object to `anchorOffset` inside the chosen edge of the camera's view.
class AnchorNonCanvas : public engine::Component {
  ENGINE_COMPONENT(AnchorNonCanvas)
 public:
  /// The edge to stick to.
  enum class AnchorDirection : std::int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

  /// The camera whose view edge the object sticks to.
  engine::Handle<engine::Camera> targetCamera;
  /// Distance in from the edge, in world units.
  float anchorOffset = 0;
  /// The edge to stick to.
  AnchorDirection anchorDirection = AnchorDirection::None;

  /// Places the object now; only an orthographic camera is followed.
  void applyAnchor();

 protected:
  /// Places the object once, when it is created.
  void awake() override;
  /// Keeps the camera reference when the camera is cloned with the object.
  void remapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace Corvel
