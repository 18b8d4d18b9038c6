/*
 * Frames the camera once from the screen size, then destroys only this component, even when the
 * world or camera is missing.
 */
#include "shell/behaviours/UICameraCtrl.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void UICameraCtrl::start() {
  engine::World* w = world();
  engine::Camera* camera = mCamera.get();
  if (w && camera) {
    const int width = static_cast<int>(w->screenSize().x);
    const int height = static_cast<int>(w->screenSize().y);
    // Integer halves: a 1920x1080 screen gives size 540 and position (960, 540, -100).
    camera->orthographicSize = static_cast<float>(height / 2);
    camera->transform().setLocalPosition(
        {static_cast<float>(width / 2), static_cast<float>(height / 2), -100.0f});
  }
  engine::destroy(*this);
}

void UICameraCtrl::remapReferences(const engine::ReferenceMap& map) { map.remap(mCamera); }
