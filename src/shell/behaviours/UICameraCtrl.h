#pragma once
// Sets up an interface camera so that one world unit is one screen pixel.

#include "engine/core/Camera.h"
#include "engine/core/Component.h"

/// When it starts: orthographic size half the screen height and the camera centred on the screen
/// with the origin at the bottom-left corner; then removes itself.
class UICameraCtrl : public engine::Component {
  ENGINE_COMPONENT(UICameraCtrl)
 public:
  /// The interface camera to set up.
  engine::Handle<engine::Camera> mCamera;

 protected:
  /// Frames the camera once and removes this component.
  void start() override;
  /// Keeps the camera reference when the camera is cloned with the object.
  void remapReferences(const engine::ReferenceMap& map) override;
};
