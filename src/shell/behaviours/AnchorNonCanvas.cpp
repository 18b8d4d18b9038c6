/*
 * Moves an object to a fixed distance inside one edge of an orthographic camera's view, once on
 * awake and again when applyAnchor is called.
 */
#include "shell/behaviours/AnchorNonCanvas.h"

#include "engine/core/Transform.h"

namespace Corvel {

void AnchorNonCanvas::awake() { applyAnchor(); }

void AnchorNonCanvas::applyAnchor() {
  engine::Camera* camera = targetCamera.get();
  if (!camera || !camera->orthographic) return;
  // The orthographic size is half the view's height: size 5 at aspect 2 gives 10 by 20, so Left
  // with offset 1 lands 9 left of the camera.
  const float h = 2.0f * camera->orthographicSize;
  const float w = h * camera->aspect();
  const engine::Vec3 c = camera->transform().position();
  engine::Vec3 p = transform().position();
  switch (anchorDirection) {
    case AnchorDirection::Left:
      p.x = c.x - w / 2 + anchorOffset;
      break;
    case AnchorDirection::Right:
      p.x = c.x + w / 2 - anchorOffset;
      break;
    case AnchorDirection::Up:
      p.y = c.y + h / 2 - anchorOffset;
      break;
    case AnchorDirection::Down:
      p.y = c.y - h / 2 + anchorOffset;
      break;
    case AnchorDirection::None:
      return;
  }
  transform().setPosition(p);
}

void AnchorNonCanvas::remapReferences(const engine::ReferenceMap& map) { map.remap(targetCamera); }

}  // namespace Corvel
