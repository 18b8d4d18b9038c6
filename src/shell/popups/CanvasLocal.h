#pragma once
// The canvas of the running scene (the global canvas belongs to no scene): each scene's own canvas
// carries one, and the last to start is the current one.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

/// The scene's own canvas.
class CanvasLocal : public engine::Component {
  ENGINE_COMPONENT(CanvasLocal)
 public:
  CanvasLocal() = default;
  /// Copies the reference.
  CanvasLocal(const CanvasLocal& other) : engine::Component(other), canvas(other.canvas) {}

  /// The canvas of the current scene's CanvasLocal, or nullptr.
  static inline CanvasLocal* instance = nullptr;
  /// The transform of that canvas, or nullptr.
  static inline engine::Transform* instanceTransform = nullptr;

  /// The scene's canvas; the one on the same object when none is given.
  engine::Handle<engine::Canvas> canvas;

 protected:
  /// Becomes the current scene canvas.
  void start() override;
  /// Lets go of `instance` when this is it.
  void onDestroy() override;
  /// Points the canvas at its copy when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
